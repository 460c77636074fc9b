#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "hud/tickets/DestinationCardInstantiationData.h"

namespace Corvanta {

class DestinationCardProvider;
class GameSpeedManager;
class IBoardHud;
class SFXController;

/// Shows a completed ticket on a postcard, which is stamped, may turn to its picture and greeting, and
/// flies to the player's panel. Each biome's picture is the sprite "Postcard_" and its name.
class PostcardView : public Component {
public:
    void Construct(GameState& gameState, SFXController& sfx, DestinationCardMapProvider& maps, IBoardHud& hud,
                   GameSpeedManager& gameSpeed, DestinationCardProvider& tickets);

    /// Only the final one of a series turns over. It fails for a biome that has no picture.
    Task<bool> ShowPostcard(const DestinationCardRawData* ticket, PlayerIdType localPlayer, bool isFinal,
                            bool wasCompletedOnDraw);
    /// For developers: that ticket of the table, in both ways.
    Task<> ShowPostcardAtIndex(int index);

    static std::string GetCountryCompletionSfx(const std::vector<int>& points, int countryIndex);

protected:
    void ReadFields(const Fields& fields) override;

private:
    SceneObject CreatePostcard(const DestinationCardRawData& ticket) const;
    void Stamp(DestinationCardView& card, PlayerIdType localPlayer) const;
    Sequence TurnToPicture(SceneObject postcard, const std::string& cityName, float pause) const;

    GameState* m_GameState = nullptr;
    SFXController* m_SfxController = nullptr;
    DestinationCardMapProvider* m_DestinationCardMapProvider = nullptr;
    IBoardHud* m_Hud = nullptr;
    GameSpeedManager* m_GameSpeedManager = nullptr;
    DestinationCardProvider* m_DestinationCardProvider = nullptr;

    Template m_PostcardTemplate;
    // The postcard is drawn at its own size in the screen's units, so in the middle it is at most a little
    // larger than that; it leaves its panel from nothing and shrinks back into it.
    float m_MoveToMiddleDuration = 1, m_RotationDuration = 2, m_EndInterval = 0.5f, m_FinalScale = 1;
    Ease m_PostcardRevealEase = Ease::InOutCubic;
};

} // namespace Corvanta
