#include "session/viewstates/tickets/ChooseDestinationTicketsViewState.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/libs/analytics/AnalyticsEvent.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/pins/MapPinManager.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/commands/moves/ChooseDestinationTicketsCommand.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/TurnTimerManager.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

constexpr float kUntilClosed = 10000000;

void ChooseDestinationTicketsViewState::Construct(
    TicketSelection& selection, TurnTimerManager& turnTimerManager, ToastManager& toastManager,
    DestinationCardsDeckView& destinationCardsDeckView, HandView& handView, CorvantaAnalytics& analytics,
    PassAndPlayView& passAndPlayView, CorvantaInputManager* input) {
    m_Selection = &selection;
    m_TurnTimerManager = &turnTimerManager;
    m_ToastManager = &toastManager;
    m_DestinationCardsDeckView = &destinationCardsDeckView;
    m_HandView = &handView;
    m_Analytics = &analytics;
    m_PassAndPlayView = &passAndPlayView;
    m_Input = input;
}

void ChooseDestinationTicketsViewState::OnEnter() {
    GameViewState::OnEnter();
    if (m_GameManager->LobbyData()->IsPassAndPlay())
        HandOverThenInitialise();
    else
        Initialise();
}

Task<> ChooseDestinationTicketsViewState::HandOverThenInitialise() {
    co_await m_PassAndPlayView->SwitchPlayer(m_GameState->CurrentPlayer());
    co_await Initialise();
}

Task<> ChooseDestinationTicketsViewState::Initialise() {
    // Every device shows the player's countdown, and any of them may choose for the player.
    if (m_TurnTimerManager->IsTimedGame()) {
        m_TurnTimerManager->ResetTurnTimer();
        m_TurnTimerManager->SetTurnTimerData(GameViewStateType::ChooseDestinationTickets,
                                             m_GameState->CurrentPlayer(),
                                             WhileAlive(this, [this] { TakeLowestPointCard(); }));
    }
    if (m_GameState->ActingPlayerId != LocalPlayerId())
        co_return;

    DestinationCardsHandView& drawer = m_Selection->Drawer;
    m_Selection->Hud.SetHudButtonsInteractable(false);
    drawer.OnSelectionCardClicked.RemoveAll(this);
    drawer.OnSelectionCardClicked.Add(this, &ChooseDestinationTicketsViewState::OnTicketSelectedCB);
    OfferDrawnTickets();
    const std::vector<std::string> drawn = m_GameState->Player(LocalPlayerId()).DrawnDestinationCardIds;
    co_await m_DestinationCardsDeckView->LocalPlayerDrawFromDeck(drawer.GetDiscardedCardViews(drawn));

    ShowChoiceControls();
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_CHOOSE_TICKETS_SINGULAR, {}, {}, kUntilClosed);
    if (ScriptingDefineChecker::IsVlwUseController() && m_Input)
        m_Input->RegisterActionCallback(QVTInputAction::Core_Cancel, this,
                                        &ChooseDestinationTicketsViewState::HandleCancelAction);
}

void ChooseDestinationTicketsViewState::OfferDrawnTickets() {
    DestinationCardsHandView& drawer = m_Selection->Drawer;
    drawer.SetViewMode(ViewModeType::SelectingTickets);
    drawer.ShowCards(true, false, false, {}, true);
    const std::vector<std::string>& drawn = m_GameState->Player(LocalPlayerId()).DrawnDestinationCardIds;
    drawer.AddSelectionCards(m_GameState->GetDestinationCardDataByIds(drawn), m_RequiredCardCount);
}

void ChooseDestinationTicketsViewState::ShowChoiceControls() {
    HudView& hud = m_Selection->Hud;
    hud.ShowConfirmPanel(true, WhileAlive(this, [this] { OnConfirmButtonCB(); }));
    // A ticket selected while the drawn ones flew in already counts, and so does an offer made again.
    hud.SetConfirmButtonInteractable(Count(m_Selection->Drawer.GetSelectedDestinationIds()) >=
                                     m_RequiredCardCount);
    hud.ShowAllOpponentStats(true, LocalPlayerId());
    m_Selection->Drawer.RefreshInputNavigation();
}

void ChooseDestinationTicketsViewState::OnTicketSelectedCB(const std::string& ticketId, bool isSelected) {
    m_Selection->OnTicketToggled(ticketId, isSelected, m_RequiredCardCount);
}

Task<> ChooseDestinationTicketsViewState::OnConfirmButtonCB() {
    DestinationCardsHandView& drawer = m_Selection->Drawer;
    const std::vector<std::string> selected = drawer.GetSelectedDestinationIds();
    const std::size_t eventsBefore = m_GameState->GameCommandsHistory().size();
    const auto command = std::make_shared<ChooseDestinationTicketsCommand>(LocalPlayerId(), selected);
    const Task<bool> submission = m_GameManager->SubmitGameCommand(command, true);

    m_Selection->Hud.ShowConfirmPanel(false);
    drawer.SetViewMode(ViewModeType::ReadOnly);
    drawer.ShowCards(false, false, false, {}, true);
    if (m_GameState->ActingPlayerId == LocalPlayerId()) {
        const TimeSpan taken = m_GameState->UtcNowWithServerOffset() - m_GameState->GetTurnStartTimestamp();
        m_Analytics->LogEvent(AnalyticsEvent("TurnComplete")
                                  .AddParameter("TimeTaken", taken.ToString())
                                  .AddParameter("TurnTimerSetting", m_GameState->TimerMode()));
    }
    m_IsBusy = false;

    // Were the choice lost, an untimed game would wait for it for ever: offer it again.
    if (co_await submission || !IsCurrent() || m_GameState->GameCommandsHistory().size() != eventsBefore)
        co_return;
    // The offer starts afresh, so the pins of the tickets that were selected go too.
    for (const std::string& ticket : selected)
        m_Selection->Pins.RemovePins(ticket);
    OfferDrawnTickets();
    m_HandView->ShowHand(true);
    ShowChoiceControls();
}

std::string ChooseDestinationTicketsViewState::LowestPointTicket(const GameState& state) {
    return DestinationTicketUtilities::GetDestinationTicketForForcedChoice(state);
}

// Every device's countdown chooses when it runs out: the player's own as the player's move, any other in the
// player's place, as the timer's move that the service takes once the player's time has run out by its clock,
// and answers as a move already made before.
void ChooseDestinationTicketsViewState::TakeLowestPointCard() {
    const std::string ticket = LowestPointTicket(*m_GameState);
    if (!ticket.empty()) {
        const PlayerIdType seat = m_GameState->CurrentPlayer();
        auto choice = std::make_shared<ChooseDestinationTicketsCommand>(seat, std::vector{ticket});
        if (seat == LocalPlayerId()) {
            m_GameManager->SubmitGameCommand(choice, false);
        } else {
            choice->m_ForcedMove = true;
            m_GameManager->SubmitGameCommandForCurrentPlayerAsync(choice);
        }
    }
    m_Selection->Hud.ShowConfirmPanel(false);
    m_IsBusy = false;
}

void ChooseDestinationTicketsViewState::Update() {
    GameViewState::Update();
    if (m_TurnTimerManager->IsTimedGame())
        m_TurnTimerManager->UpdateTurnTimer();
}

void ChooseDestinationTicketsViewState::HandleCancelAction(const InputContext&) {
    if (m_Selection->Drawer.IsDrawerOpen())
        m_Selection->Drawer.HandleCloseButton();
}

void ChooseDestinationTicketsViewState::OnExit() {
    GameViewState::OnExit();
    DestinationCardsHandView& drawer = m_Selection->Drawer;
    drawer.OnSelectionCardClicked.RemoveAll(this);
    m_ToastManager->ForceClose();
    m_Selection->Hud.ShowConfirmPanel(false);
    m_Selection->Hud.ShowAllOpponentStats(false, LocalPlayerId());
    drawer.SetViewMode(ViewModeType::ReadOnly);
    // The next player must not find this one's tickets.
    drawer.ShowCards(false, false, false, {}, !m_GameManager->LobbyData()->IsPassAndPlay());
    m_Selection->Hud.SetHudButtonsInteractable(true);
    if (ScriptingDefineChecker::IsVlwUseController() && m_Input)
        m_Input->UnregisterActionCallback(QVTInputAction::Core_Cancel, this);
}

} // namespace Corvanta
