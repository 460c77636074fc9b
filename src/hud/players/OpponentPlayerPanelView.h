#pragma once

#include "hud/players/PlayerPanelCardMoveView.h"
#include "hud/players/PlayerPanelView.h"
#include "ui/navigation/SelectedUIHighlighter.h"

namespace Corvanta {

/// A panel in the list at the left. It opens while it is its player's turn, and takes the cards they draw.
class OpponentPlayerPanelView : public PlayerPanelView, public IShowsOwnSelection {
public:
    /// `isShow` tells whether it is this player's turn.
    void TogglePanel(bool isShow, bool isShowPlayerInfo);

    void ClearAllCards();
    void AnimateHideCards() { m_PanelAnimator->Play("OpponentHideCards"); }
    void HideCardsInstant() { ClearAllCards(); }

    PlayerPanelCardMoveView& GetAvailableTrainCardPosition() const;
    PlayerPanelCardMoveView& GetAvailableDestinationCardPosition() const;
    void CreateInstantTrainCard(const GameState& state, TrainColourType colour, bool isFaceDown) {
        GetAvailableTrainCardPosition().CreateInstantTrainCard(state, colour, isFaceDown);
    }
    void CreateInstantDestinationCard() {
        GetAvailableDestinationCardPosition().CreateInstantDestinationCard();
    }

    /// Empty if the panel holds no ticket.
    SceneObject GetNextDestinationCardToDiscard(SceneObject newParent);

protected:
    void ReadFields(const Fields& fields) override;
    void OnAnimationEvent(std::string message) override;

private:
    std::vector<Weak<PlayerPanelCardMoveView>> m_TrainPlayerPanelCards, m_DestinationPlayerPanelCards;
    float m_MinOpponentPanelWidth = 0, m_OpponentPanelWithInfoWidth = 0, m_MaxOpponentPanelWidth = 0;
    float m_AvatarUpPosition = 0, m_AvatarDownPosition = 0, m_SlideTime = 0.3f;
    float m_PanelBackgroundImageWithInfoWidth = 0, m_PanelBackgroundImageWithoutInfoWidth = 0;
    Tween m_Toggling;
};

} // namespace Corvanta
