#include "session/viewstates/tickets/ChooseInitialCardsViewState.h"

#include "ai/LegalMoves.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/pins/MapPinManager.h"
#include "core/Log.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/commands/moves/ChooseInitialDestinationTicketsCommand.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/OpponentForceMove.h"
#include "session/timers/TurnTimerManager.h"
#include "session/viewstates/opening/GameIntroView.h"
#include "tutorials/InGameFTUE.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

// Until the toast is closed.
constexpr float kUntilClosed = 10000000, kWhileWaiting = 10000;

void ChooseInitialCardsViewState::Construct(TicketSelection& selection, TurnTimerManager& turnTimerManager,
                                            ToastManager& toastManager, OpponentForceMove& opponentForceMove,
                                            InGameFTUE& inGameFtue,
                                            DestinationCardsDeckView& destinationCardsDeckView,
                                            HandView& handView, GameIntroView& gameIntroView,
                                            PassAndPlayView& passAndPlayView,
                                            CompanionAppView& companionAppView, CorvantaInputManager* input) {
    m_Selection = &selection;
    m_TurnTimerManager = &turnTimerManager;
    m_ToastManager = &toastManager;
    m_OpponentForceMove = &opponentForceMove;
    m_InGameFTUE = &inGameFtue;
    m_DestinationCardsDeckView = &destinationCardsDeckView;
    m_HandView = &handView;
    m_GameIntroView = &gameIntroView;
    m_PassAndPlayView = &passAndPlayView;
    m_CompanionAppView = &companionAppView;
    m_Input = input;
}

void ChooseInitialCardsViewState::OnEnter() {
    GameViewState::OnEnter();
    m_CompanionAppView->ShowOverlay(false, CompanionAppOverlayState::NONE);
    m_IsSwitchingPlayer = false;
    if (m_GameManager->LobbyData()->IsPassAndPlay())
        SwitchLocalPlayerForPnP();
    else
        Initialise();
    m_DestinationCardsDeckView->ForceUpdateCardAmount(m_GameState->DestinationCardDeck.GetNumCardsInDeck());
    m_InGameFTUE->TryShowOnInitialTicketsDealtPopup();
    if (ScriptingDefineChecker::IsVlwUseController() && m_Input)
        m_Input->RegisterActionCallback(QVTInputAction::Core_Cancel, this,
                                        &ChooseInitialCardsViewState::HandleCancelAction);
}

void ChooseInitialCardsViewState::Initialise() {
    const PlayerIdType local = LocalPlayerId();
    if (m_GameManager->IsCompanionAppHost())
        m_CompanionAppView->ShowTooltip(LocKeys::CompanionApp::TEXT_DISCLAIMER_ALL_PLAYERS_SELECT_TICKETS);
    m_Selection->Drawer.SetPlayerId(local);
    SetUpPlayerTurnStartChecks();
    m_HandView->SetCardsEnabledPos(false);
    const LobbyUserData* user = m_GameManager->LobbyData()->GetPlayerData(local);
    if (local == PlayerIdType::Spectator || !user || user->IsAI())
        return;

    const bool isChosen = m_GameState->IsInitialTicketsChosen.GetData(local);
    m_Selection->Hud.SetCurrentTurnElements(!isChosen);
    m_RequiredCardCount = m_GameState->MapRow().RequiredInitialTicketCount;
    const PlayerGameState& player = m_GameState->Player(local);
    if (!isChosen)
        return OfferDealtTickets(player);
    if (m_GameState->IsEveryoneChosenInitialTickets())
        return m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
    ShowKeptTickets(player);
}

void ChooseInitialCardsViewState::ShowKeptTickets(const PlayerGameState& local) {
    DestinationCardsHandView& drawer = m_Selection->Drawer;
    const TicketRows kept = m_GameState->GetDestinationCardDataByIds(local.DestinationCardIds);
    drawer.AddSelectionCards(kept, m_RequiredCardCount);
    drawer.SetSelectedCards(kept);
    drawer.SetViewMode(ViewModeType::ReadOnly);
    drawer.ShowCards(false, true, true, {}, true);
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_WAITING_FOR_PLAYERS, {}, {}, kWhileWaiting);
}

void ChooseInitialCardsViewState::OfferDealtTickets(const PlayerGameState& local) {
    HudView& hud = m_Selection->Hud;
    DestinationCardsHandView& drawer = m_Selection->Drawer;
    hud.SetHudButtonsInteractable(false);
    drawer.SetViewMode(ViewModeType::SelectingTickets);
    drawer.ShowCards(true, false, false, {}, true);
    drawer.OnSelectionCardClicked.RemoveAll(this);
    drawer.OnSelectionCardClicked.Add(this, &ChooseInitialCardsViewState::OnTicketSelectedCB);
    hud.ShowConfirmPanel(true, WhileAlive(this, [this] { OnConfirmButtonCB(); }));
    hud.SetConfirmButtonInteractable(false);
    hud.ShowAllOpponentStats(true, LocalPlayerId());
    if (m_TurnTimerManager->IsTimedGame()) {
        m_TurnTimerManager->ResetTurnTimer();
        m_TurnTimerManager->SetTurnTimerData(GameViewStateType::ChooseInitialCards, LocalPlayerId(),
                                             WhileAlive(this, [this] { ForcePickDestinationCards(); }));
    }
    drawer.AddSelectionCards(m_GameState->GetDestinationCardDataByIds(local.DrawnDestinationCardIds),
                             m_RequiredCardCount);
    drawer.RefreshInputNavigation();
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_CHOOSE_TICKETS_PLURAL,
                              {{"TicketCount", std::to_string(m_RequiredCardCount)}}, {}, kUntilClosed);
}

void ChooseInitialCardsViewState::OnTicketSelectedCB(const std::string& ticketId, bool isSelected) {
    m_Selection->OnTicketToggled(ticketId, isSelected, m_RequiredCardCount);
}

Task<> ChooseInitialCardsViewState::OnConfirmButtonCB() {
    HudView& hud = m_Selection->Hud;
    const std::vector<std::string> selected = m_Selection->Drawer.GetSelectedDestinationIds();
    hud.ShowConfirmPanel(false);
    hud.SetConfirmButtonInteractable(false);
    m_ToastManager->ForceClose();
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_WAITING_FOR_PLAYERS, {}, {}, kWhileWaiting);

    const auto command = std::make_shared<ChooseInitialDestinationTicketsCommand>(LocalPlayerId(), selected);
    if (co_await m_GameManager->SubmitNonOrderedGameCommandAsync(command)) {
        m_Selection->Drawer.SetViewMode(ViewModeType::ReadOnly);
        if (!m_GameManager->IsCompanionAppPlayer())
            m_Selection->Drawer.ShowCards(false, false, false, {}, true);
    } else {
        // Nothing was sent, so the player may send again.
        hud.ShowConfirmPanel(true, WhileAlive(this, [this] { OnConfirmButtonCB(); }));
        hud.SetConfirmButtonInteractable(true);
    }
}

void ChooseInitialCardsViewState::Update() {
    if (m_IsSwitchingPlayer)
        return;
    if (m_GameManager->LobbyData()->IsPassAndPlay() &&
        m_GameState->IsInitialTicketsChosen.GetData(LocalPlayerId()))
        SwitchLocalPlayerForPnP();
    if (!m_TurnTimerManager->IsTimedGame())
        return;
    m_TurnTimerManager->UpdateTurnTimer();
    m_TurnTimerManager->UpdateAvatarQueueForInitialTickets(LocalPlayerId(),
                                                           GameViewStateType::ChooseInitialCards);
    CheckPlayersForceMove();
}

Task<> ChooseInitialCardsViewState::SwitchLocalPlayerForPnP() {
    const PlayerIdType next = m_PassAndPlayView->GetNextPlayerToChooseInitialTickets();
    // The rules end the choice once the computer seats have chosen too.
    if (next == PlayerIdType::Uninitialised)
        co_return;
    m_IsSwitchingPlayer = true;
    m_ToastManager->ForceClose();
    const auto onShow = WhileAlive(this, [this] {
        m_Selection->Hud.ShowAllOpponentStats(true, LocalPlayerId());
        for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
            if (seat != LocalPlayerId())
                m_Selection->Hud.UpdateTicketsCount(seat, 0);
    });
    const auto onConfirm =
        WhileAlive(this, [this] { m_GameIntroView->GiveInitialCardsToPlayersInstant(LocalPlayerId()); });
    co_await m_PassAndPlayView->SwitchPlayer(next, onShow, onConfirm);
    Initialise();
    m_IsSwitchingPlayer = false;
}

void ChooseInitialCardsViewState::SetUpPlayerTurnStartChecks() {
    m_PlayerTimeoutChecked.clear();
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        m_PlayerTimeoutChecked[seat] = false;
}

Task<> ChooseInitialCardsViewState::CheckPlayersForceMove() {
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder) {
        if (!m_TurnTimerManager->CheckForceMoveForPlayer(seat) || seat == LocalPlayerId())
            continue;
        if (!m_PlayerTimeoutChecked.contains(seat)) {
            m_GameViewManager->ShowFatalError(
                std::make_exception_ptr(std::runtime_error("Player not found in player timeout list")));
            co_return;
        }
        if (m_PlayerTimeoutChecked.at(seat) || m_GameState->IsInitialTicketsChosen.GetData(seat) ||
            !m_Retry.IsDue())
            continue;
        ForceOpponent(seat);
    }
}

Task<> ChooseInitialCardsViewState::ForceOpponent(PlayerIdType seat) {
    m_PlayerTimeoutChecked[seat] = true;
    // Every device forces the seat; a later frame tries again only if this one could not send.
    if (!co_await m_OpponentForceMove->ChooseInitialCards(seat, *m_GameState)) {
        m_Retry.Refused();
        m_PlayerTimeoutChecked[seat] = false;
    }
}

Task<> ChooseInitialCardsViewState::ForcePickDestinationCards() {
    const PlayerIdType local = LocalPlayerId();
    const PlayerGameState& player = m_GameState->Player(local);
    if (!player.DestinationCardIds.empty()) {
        Log::Info("Initial cards already chosen for local player, skipping default move");
        co_return;
    }
    if (m_GameState->IsInitialTicketsChosen.GetData(local))
        co_return;
    const std::vector<std::string> tickets =
        LegalMoves::GetDestinationTicketsForForcedMove(*m_GameState, player);
    // The choice is made: a confirm now would only be refused.
    CloseChoice();
    co_await m_GameManager->SubmitNonOrderedGameCommandAsync(
        std::make_shared<ChooseInitialDestinationTicketsCommand>(local, tickets));
    for (const std::string& ticket : tickets)
        m_Selection->Pins.SetPinsActiveForTicket(ticket, true, false);
    m_TurnTimerManager->ResetTurnTimer();
}

void ChooseInitialCardsViewState::CloseChoice() {
    m_Selection->Hud.ShowConfirmPanel(false);
    m_Selection->Hud.SetConfirmButtonInteractable(false);
    m_Selection->Drawer.SetViewMode(ViewModeType::ReadOnly);
    if (m_Selection->Drawer.IsDrawerOpen())
        m_Selection->Drawer.ShowCards(false, false, false, {}, true);
}

void ChooseInitialCardsViewState::ShowGameStateUpdate() {
    GameViewState::ShowGameStateUpdate();
    // While others still choose, that is this state, and nothing changes.
    m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
}

void ChooseInitialCardsViewState::HandleCancelAction(const InputContext&) {
    if (m_Selection->Drawer.IsDrawerOpen() && !m_Selection->Hud.IsPauseMenuOpen())
        m_Selection->Drawer.HandleCloseButton();
}

void ChooseInitialCardsViewState::OnExit() {
    GameViewState::OnExit();
    m_Selection->Drawer.OnSelectionCardClicked.RemoveAll(this);
    m_Selection->Hud.ShowConfirmPanel(false);
    m_Selection->Hud.SetConfirmButtonInteractable(false);
    m_Selection->Hud.ShowAllOpponentStats(false, LocalPlayerId());
    m_CompanionAppView->HideTooltip();
    if (ScriptingDefineChecker::IsVlwUseController() && m_Input)
        m_Input->UnregisterActionCallback(QVTInputAction::Core_Cancel, this);
}

} // namespace Corvanta
