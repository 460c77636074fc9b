#pragma once

#include "session/viewstates/GameViewState.h"
#include "session/viewstates/tickets/TicketSelection.h"

namespace Corvanta {

class CorvantaAnalytics;
class CorvantaInputManager;
class DestinationCardsDeckView;
class HandView;
class PassAndPlayView;
class ToastManager;
class TurnTimerManager;
struct InputContext;

/// The player who drew tickets keeps at least one of them. Their device offers the drawn tickets in the
/// drawer; in a timed game every device counts the player's time down and, when it runs out, keeps the
/// ticket worth least for them.
class ChooseDestinationTicketsViewState : public GameViewState {
public:
    ChooseDestinationTicketsViewState() : GameViewState(GameViewStateType::ChooseDestinationTickets) {}
    void Construct(TicketSelection& selection, TurnTimerManager& turnTimerManager, ToastManager& toastManager,
                   DestinationCardsDeckView& destinationCardsDeckView, HandView& handView,
                   CorvantaAnalytics& analytics, PassAndPlayView& passAndPlayView,
                   CorvantaInputManager* input);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    /// Of the current player's drawn tickets, the first of those worth fewest points.
    static std::string LowestPointTicket(const GameState& state);

private:
    Task<> HandOverThenInitialise();
    Task<> Initialise();
    void OfferDrawnTickets();
    void ShowChoiceControls();
    void OnTicketSelectedCB(const std::string& ticketId, bool isSelected);
    Task<> OnConfirmButtonCB();
    void TakeLowestPointCard();
    void HandleCancelAction(const InputContext&);

    const int m_RequiredCardCount = 1;
    TicketSelection* m_Selection = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    ToastManager* m_ToastManager = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    HandView* m_HandView = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    PassAndPlayView* m_PassAndPlayView = nullptr;
    CorvantaInputManager* m_Input = nullptr;
};

} // namespace Corvanta
