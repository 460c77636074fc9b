/*
 * Loads five required sprites from the component's fields, and puts whichever sprite a caller
 * passes on the Image of its own object.
 */
#include "hud/players/CrossPlayIcon.h"

namespace Corvanta {

CORVANTA_COMPONENT(CrossPlayIcon)

void CrossPlayIcon::ReadFields(const Fields& fields) {
    fields.Require("botIcon", BotIcon);
    fields.Require("psIcon", PSIcon);
    fields.Require("xboxIcon", XboxIcon);
    fields.Require("crossplayIcon", CrossplayIcon);
    fields.Require("genericIcon", GenericIcon);
}

void CrossPlayIcon::SetPlatformIcon(const Sprite& icon) {
    if (icon)
        Weak(Object().GetComponent<Image>())->SetSprite(icon);
}

} // namespace Corvanta
