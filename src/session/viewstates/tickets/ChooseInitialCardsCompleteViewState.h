#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class BoardView;
class DestinationCardsDeckView;
class DestinationCardsHandView;
class HudView;
class ToastManager;

/// Everybody has chosen: the returned tickets go back under the deck (or out of the game, on maps that burn
/// them), the opponents' dealt cards leave their panels, and after a pause the first turn begins.
class ChooseInitialCardsCompleteViewState : public GameViewState {
public:
    static constexpr TimeSpan kPauseBeforeFirstTurn = TimeSpan::FromMilliseconds(1000);
    static constexpr float kReturnEndDelay = 0.1f;

    ChooseInitialCardsCompleteViewState() : GameViewState(GameViewStateType::ChooseInitialCardsComplete) {}
    void Construct(DestinationCardsDeckView& destinationCardsDeckView, HudView& hudView,
                   ToastManager& toastManager, DestinationCardsHandView& destinationCardsHandUI,
                   BoardView& boardView);

    void OnEnter() override;

private:
    Task<> PlayEndOfChoice();
    Task<> ReturnTickets(std::vector<std::pair<int, PlayerIdType>> returns);
    Task<> BurnTickets(std::vector<std::pair<int, PlayerIdType>> returns);
    void CloseCardView();
    void OnDiscardCompleteCB();

    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    HudView* m_HudView = nullptr;
    ToastManager* m_ToastManager = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandUI = nullptr;
    BoardView* m_BoardView = nullptr;
};

} // namespace Corvanta
