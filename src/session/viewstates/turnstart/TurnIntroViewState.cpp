#include "session/viewstates/turnstart/TurnIntroViewState.h"

#include "app/audio/SFXController.h"
#include "app/logging/M.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/commands/flow/TurnStartCommand.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/TurnTimerManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

using enum GameViewStateType;

void TurnIntroViewState::Construct(ToastManager& toastManager, HudView& hudView,
                                   TrainCardPilesView& trainCardPilesView, SFXController& sfxController,
                                   HandView& handView, ILobbyManager& lobbyManager,
                                   ICurrentLobbyProvider& currentLobbyProvider,
                                   PassAndPlayView& passAndPlayView, TurnTimerManager& turnTimerManager,
                                   Container& container) {
    m_ToastManager = &toastManager;
    m_HudView = &hudView;
    m_TrainCardPilesView = &trainCardPilesView;
    m_SfxController = &sfxController;
    m_HandView = &handView;
    m_LobbyManager = &lobbyManager;
    m_CurrentLobbyProvider = &currentLobbyProvider;
    m_PassAndPlayView = &passAndPlayView;
    m_TurnTimerManager = &turnTimerManager;
    m_Container = &container;
}

void TurnIntroViewState::OnEnter() {
    GameViewState::OnEnter();
    m_TrySubmitTurnStartCommand = false;
    // The pass that ends the last round shows as a turn intro, but no turn follows it.
    if (m_GameState->IsGameOver && m_GameState->AfterUpdatesViewState == GameOver)
        return m_GameViewManager->SetViewState(GameOver);

    m_IsBusy = true;
    const PlayerIdType current = m_GameState->CurrentPlayer();
    const LobbyUserData* user = m_GameManager->LobbyData()->GetPlayerData(current);
    Log::Info(fmt::format("On start: {0} {1}", current,
                          user ? PlayerUtilities::GetCharacterShortDisplayName(user->CharacterId) : ""));
    if (m_GameManager->LobbyData()->IsPassAndPlay())
        HandOverThenInitialise();
    else
        Initialise();
}

Task<> TurnIntroViewState::HandOverThenInitialise() {
    co_await m_PassAndPlayView->SwitchPlayer(m_GameState->CurrentPlayer());
    co_await Initialise();
}

Task<> TurnIntroViewState::Initialise() {
    const GameState& state = *m_GameState;
    if (auto* deck = m_Container->TryResolve<UITools::BindingManager>("TrainDeckUI")) {
        const int count = state.TrainCardDeck.GetNumCardsInDeck();
        deck->SetTextField("TrainCardsCount", fmt::format("{0}", count));
        deck->ShowSceneObject("Panel", count > 0);
    }
    m_HudView->ClearCurrentOpponentPanel(LocalPlayerId());
    m_TrainCardPilesView->ResetAllHighlights();
    m_SfxController->Play(IsLocalTurn() ? "SFX_YourTurn" : "SFX_OtherPlayersTurn");
    m_HandView->SetCardsEnabledPos(IsLocalTurn());

    co_await SwapPreviousPlayerForAIIfIdle();
    if (state.FinalTurnPlayer != PlayerIdType::Uninitialised && !m_ShowedLastTurn)
        co_await ShowLastTurn();
    OnTurnIntroCompleteCB();
}

Task<> TurnIntroViewState::SwapPreviousPlayerForAIIfIdle() {
    const GameState& state = *m_GameState;
    const int seats = Count(state.PlayerTurnOrder);
    const PlayerIdType previous = state.PlayerTurnOrder[(state.CurrentPlayerIndex + seats - 1) % seats];
    const LobbyUserData* user = m_GameManager->LobbyData()->GetPlayerData(previous);
    if (!user || user->IsAI() ||
        state.Player(previous).ForcedMovesInRow < kForcedMovesBeforeComputerTakesOver)
        co_return;
    Log::Info("Calling SwapForAIPlayer on player previousUserData UserID " + user->UserId + " - " +
              user->GetDisplayName());
    const std::string name = user->GetDisplayName();
    // Every device asks; the lobby takes the first request and counts the others as done. A request that
    // fails leaves the seat theirs, and the turn goes on: the next turn intro asks again while their turns
    // still run out.
    try {
        co_await m_LobbyManager->SwapForAIPlayer(m_CurrentLobbyProvider->CurrentGameId().value_or(""), *user,
                                                 previous);
    } catch (const std::exception& error) {
        M::LogError("TurnIntroViewState",
                    fmt::format("The computer could not take over the seat of {0}: {1}", name, error.what()));
        m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_COMPUTER_TAKE_OVER_FAILED,
                                  {{"PlayerName", name}}, {}, float(kTakeOverFailedToastTime.TotalSeconds()));
        co_return;
    }
    m_HudView->UpdateReplacedByAI(previous, true);
}

Task<> TurnIntroViewState::ShowLastTurn() {
    const GameState& state = *m_GameState;
    m_SfxController->Play("SFX_LastTurn");
    const bool isLocal = state.FinalTurnPlayer == LocalPlayerId();
    const LobbyUserData* user = m_GameManager->LobbyData()->GetPlayerData(state.FinalTurnPlayer);
    const TermParameters parameters{{"PlayerName", user ? user->GetDisplayName() : ""}};
    const char* term = isLocal ? LocKeys::InGame::TEXT_TOAST_FINAL_TURN_TRIGGER_YOU
                               : LocKeys::InGame::TEXT_TOAST_FINAL_TURN_TRIGGER;
    auto* banner = m_Container->TryResolve<UITools::BindingManager>("LastTurnUI");
    if (banner) {
        banner->ShowSceneObject("Panel", true);
        banner->SetTextLocField("LastTurnMessageText", term, isLocal ? TermParameters{} : parameters);
    } else {
        // A table without the banner says it with a toast of the same length.
        m_ToastManager->ShowToast(term, isLocal ? TermParameters{} : parameters, {},
                                  float(kLastTurnBannerTime.TotalSeconds()));
    }
    co_await Delay(kLastTurnBannerTime);
    if (banner)
        banner->ShowSceneObject("Panel", false);
    m_ShowedLastTurn = true;
}

void TurnIntroViewState::OnTurnIntroCompleteCB() {
    const PlayerIdType current = m_GameState->CurrentPlayer();
    if (IsLocalTurn()) {
        // A computer seat's turn start comes from the computer players.
        const LobbyUserData* user = m_GameManager->LobbyData()->GetPlayerData(current);
        if (!user || !user->IsAI())
            m_TrySubmitTurnStartCommand = true;
    } else {
        m_GameViewManager->SetViewState(OpponentMakeMove);
        m_HudView->ShowCurrentOpponentPanel(current);
    }
    m_HudView->SetCurrentTurnElements(IsLocalTurn());
    m_IsBusy = false;
}

void TurnIntroViewState::Update() {
    if (m_TrySubmitTurnStartCommand)
        TrySubmitTurnStartCommand();
}

Task<> TurnIntroViewState::TrySubmitTurnStartCommand() {
    m_TrySubmitTurnStartCommand = false;
    const auto command =
        std::make_shared<TurnStartCommand>(LocalPlayerId(), m_GameState->UtcNowWithServerOffset());
    const bool isSent = co_await m_GameManager->SubmitGameCommand(command, false);
    // A timed game does not retry: the other devices start the turn when it is overdue.
    if (isSent || m_TurnTimerManager->IsTimedGame())
        co_return;
    co_await Delay(kTurnStartRetryPause);
    // The turn start may have come in meanwhile; then this is no longer the local player's turn intro.
    if (IsCurrent() && IsLocalTurn())
        m_TrySubmitTurnStartCommand = true;
}

} // namespace Corvanta
