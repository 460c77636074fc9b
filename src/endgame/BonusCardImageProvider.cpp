#include "endgame/BonusCardImageProvider.h"

#include "core/data/Lists.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(BonusCardImageProvider)

void BonusCardImageProvider::ReadFields(const Fields& fields) {
    fields.Require("longestRoute", LongestRouteTicketSprites);
    fields.Require("globetrotter", GlobetrotterTicketSprites);
    fields.Require("explorer", ExplorerTicketSprites);
}

void BonusCardImageProvider::ThemedSprite::ReadFields(const Fields& fields) {
    fields.Require("theme", ThemeId);
    fields.Require("sprite", Picture);
}

Sprite BonusCardImageProvider::GetSpriteForTheme(std::string_view theme,
                                                 const std::vector<ThemedSprite>& sprites) {
    const ThemedSprite* own =
        FindIf(sprites, [&](const ThemedSprite& each) { return each.ThemeId == theme; });
    return (own ? *own : sprites.at(0)).Picture;
}

} // namespace Corvanta
