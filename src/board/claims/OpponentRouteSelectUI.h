#pragma once

#include "hud/cards/TrainCardView.h"

namespace Corvanta {

class ScreenPositioningService;

/// The card with which another player tries a tunnel, held over that tunnel.
class OpponentRouteSelectUI : public Component {
public:
    void Construct(ScreenPositioningService& positioning, GameState& gameState);

    void ShowOpponentRouteClaimCard(TrainColourType colour, int count, TrainColourType extraColour,
                                    int extraCount, Vector3 point);
    void UpdatePosition(Vector3 point);
    void HideOpponentRouteClaimCard();

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override { UpdatePosition(m_Point); }

private:
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    GameState* m_GameState = nullptr;
    Template m_TrainCardViewTemplate;
    Vector2 m_CardOffset{0, -180};

    Weak<TrainCardView> m_OpponentRouteClaimCardView;
    Vector3 m_Point{};
};

} // namespace Corvanta
