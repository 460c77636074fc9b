#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// The pictures of the bonus tickets. A theme that has none of its own gets the first.
class BonusCardImageProvider : public Component {
public:
    Sprite GetLongestRouteTicketSprite(std::string_view theme) const {
        return GetSpriteForTheme(theme, LongestRouteTicketSprites);
    }
    Sprite GetGlobetrotterTicketSprite(std::string_view theme) const {
        return GetSpriteForTheme(theme, GlobetrotterTicketSprites);
    }
    Sprite GetExplorerTicketSprite(std::string_view theme) const {
        return GetSpriteForTheme(theme, ExplorerTicketSprites);
    }

protected:
    void ReadFields(const Fields& fields) override;

private:
    struct ThemedSprite {
        std::string ThemeId;
        Sprite Picture;

        void ReadFields(const Fields& fields);
    };

    static Sprite GetSpriteForTheme(std::string_view theme, const std::vector<ThemedSprite>& sprites);

    std::vector<ThemedSprite> LongestRouteTicketSprites, GlobetrotterTicketSprites, ExplorerTicketSprites;
};

} // namespace Corvanta
