#pragma once

#include "session/timers/ForcedMoveRetry.h"
#include "session/viewstates/GameViewState.h"
#include "session/viewstates/tickets/TicketSelection.h"

#include <map>

namespace Corvanta {

class CompanionAppView;
class CorvantaInputManager;
class DestinationCardsDeckView;
class GameIntroView;
class HandView;
class InGameFTUE;
class OpponentForceMove;
class PassAndPlayView;
class ToastManager;
class TurnTimerManager;
struct InputContext;

/// Every seat at once keeps some of its dealt tickets. The local seat chooses in the drawer; in a timed game
/// a seat whose time has run out keeps what it was dealt; a pass-and-play device goes from person to person.
class ChooseInitialCardsViewState : public GameViewState {
public:
    ChooseInitialCardsViewState() : GameViewState(GameViewStateType::ChooseInitialCards) {}
    void Construct(TicketSelection& selection, TurnTimerManager& turnTimerManager, ToastManager& toastManager,
                   OpponentForceMove& opponentForceMove, InGameFTUE& inGameFtue,
                   DestinationCardsDeckView& destinationCardsDeckView, HandView& handView,
                   GameIntroView& gameIntroView, PassAndPlayView& passAndPlayView,
                   CompanionAppView& companionAppView, CorvantaInputManager* input);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;
    void ShowGameStateUpdate() override;

private:
    void Initialise();
    void ShowKeptTickets(const PlayerGameState& local);
    void OfferDealtTickets(const PlayerGameState& local);
    Task<> SwitchLocalPlayerForPnP();
    void SetUpPlayerTurnStartChecks();
    Task<> CheckPlayersForceMove();
    Task<> ForceOpponent(PlayerIdType seat);
    Task<> ForcePickDestinationCards();
    void OnTicketSelectedCB(const std::string& ticketId, bool isSelected);
    Task<> OnConfirmButtonCB();
    void HandleCancelAction(const InputContext&);
    void CloseChoice();

    int m_RequiredCardCount = 0;
    std::map<PlayerIdType, bool> m_PlayerTimeoutChecked; ///< A forced choice has been started for the seat.
    ForcedMoveRetry m_Retry;
    bool m_IsSwitchingPlayer = false;

    TicketSelection* m_Selection = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    ToastManager* m_ToastManager = nullptr;
    OpponentForceMove* m_OpponentForceMove = nullptr;
    InGameFTUE* m_InGameFTUE = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    HandView* m_HandView = nullptr;
    GameIntroView* m_GameIntroView = nullptr;
    PassAndPlayView* m_PassAndPlayView = nullptr;
    CompanionAppView* m_CompanionAppView = nullptr;
    CorvantaInputManager* m_Input = nullptr;
};

} // namespace Corvanta
