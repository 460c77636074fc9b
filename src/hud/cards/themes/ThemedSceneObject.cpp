/*
 * Shows or hides an object by comparing its theme name with the current theme's Id, then gives it
 * that theme's card back, as a material property or as an image sprite.
 */
#include "hud/cards/themes/ThemedSceneObject.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "hud/cards/themes/Theme.h"

namespace Corvanta {

CORVANTA_COMPONENT(ThemedSceneObject)

void ThemedSceneObject::ReadFields(const Fields& fields) {
    fields.Read("themeName", m_ThemeName);
    fields.Read("themedObjType", m_ThemedObjType);
}

void ThemedSceneObject::UpdateObjectState(const Theme* theme) {
    if (!theme || theme->Id.empty())
        return;
    // Visibility is settled before the picture is checked, so a theme without a card back still
    // switches objects.
    Object().SetActive(theme->Id == m_ThemeName);
    if (!theme->CardBackTexture)
        return;

    if (m_ThemedObjType == ThemedObjType::DoubleSidedCardMaterial && Object().HasProperty("backTexture"))
        Object().SetProperty("backTexture", theme->CardBackTexture.Name());
    if (auto* image = Object().GetComponent<Image>();
        image && m_ThemedObjType == ThemedObjType::CardBackSprite)
        image->SetSprite(theme->CardBackTexture);
}

} // namespace Corvanta
