/*
 * Sets out the table, has the first tickets dealt, and then submits a start command for the seats
 * that are not ready. OnEnter first makes sure that the player order has been shown; after that,
 * and after a hand-over in pass-and-play, Initialise fills the views and starts the deal. The
 * deal's end leads to OnIntroCompleteCB, which sets m_introComplete and so lets Update begin to
 * send. From then on one submission runs at a time, guarded by m_isReadyingUpAPlayer.
 */
#include "session/viewstates/opening/IntroViewState.h"

#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/PositionBoardCamera.h"
#include "board/claims/StationPlacingView.h"
#include "core/Log.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/commands/flow/InitialTurnStartCommand.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/TurnTimerManager.h"
#include "session/viewstates/opening/GameIntroView.h"
#include "session/viewstates/opening/SeatTrainTemplates.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

using enum GameViewStateType;

void IntroViewState::Construct(Views& views, PlayerAssetManager& playerAssetManager,
                               SFXController& sfxController, TurnTimerManager& turnTimerManager,
                               InGameFTUE& inGameFtue) {
    m_Views = &views;
    m_PlayerAssetManager = &playerAssetManager;
    m_SfxController = &sfxController;
    m_TurnTimerManager = &turnTimerManager;
    m_InGameFtue = &inGameFtue;
}

void IntroViewState::OnEnter() {
    GameViewState::OnEnter();
    Log::Info(fmt::format("GamePhase is: {0}", m_GameState->GamePhase));
    // Reset before the early return below, as a flag left from an earlier visit would let Update
    // send before this visit's deal has ended.
    m_introComplete = m_isReadyingUpAPlayer = false;
    // The order is always shown before the deal.
    if (!m_GameViewManager->HasShownViewState(ShowPlayerOrder))
        return m_GameViewManager->SetViewState(ShowPlayerOrder);
    if (m_GameManager->LobbyData()->IsPassAndPlay())
        HandOverThenInitialise();
    else
        Initialise();
}

// Initialise waits for the hand-over, because it lays out the hand and the panels for whatever
// LocalPlayerId gives at that moment.
Task<> IntroViewState::HandOverThenInitialise() {
    const PlayerIdType first = m_Views->PassAndPlay.GetNextPlayerToChooseInitialTickets();
    co_await m_Views->PassAndPlay.SwitchPlayer(
        first, WhileAlive(this, [this] { m_Views->Hud.ShowAllOpponentStats(true, LocalPlayerId()); }));
    Initialise();
}

void IntroViewState::Initialise() {
    HudView& hud = m_Views->Hud;
    m_SfxController->Play("SFX_GameBegin");
    hud.ShowLocalPlayerHUD();
    hud.SlideLocalPanel(SlideType::Out, true);
    hud.SlideLocalPanel(SlideType::In);
    m_Views->BoardCamera.SetInteractionEnabled(false);
    m_Views->DestinationCardsDeck.InitCardDeck(Count(m_GameState->Tickets().GetAllDestinationCardRawData()));

    SetupTrainTokens();
    SetupStationTokens();
    hud.ShowCurrentOpponentPanelInstant(LocalPlayerId(), true);
    hud.ShowAllOpponentStats(true, LocalPlayerId());
    hud.SetCurrentTurnElements(true);
    ShowTrainCardPilesDeal();
    ShowHandCardDeal();
    hud.RefreshInputNavigation(false);
    m_Views->TrainCardPiles.RefreshInputNavigation(false);
    m_Views->Hand.RefreshInputNavigation(false);

    // Busy from here until OnIntroCompleteCB, so that no further event is executed during the
    // deal.
    m_IsBusy = true;
    // A companion app player sees no deal, so the completion step is called directly; without it
    // the state would stay busy and no ready signal would be sent.
    if (m_GameManager->IsCompanionAppPlayer()) {
        m_Views->CompanionApp.ShowOverlay(true, CompanionAppOverlayState::SomethingImportant);
        OnIntroCompleteCB();
        return;
    }
    // Set anew for each deal, since GameIntroView::Stop clears it.
    m_Views->GameIntro.OnIntroSequenceComplete = WhileAlive(this, [this] { OnIntroCompleteCB(); });
    m_Views->GameIntro.GiveInitialCardsToPlayers(LocalPlayerId());
}

void IntroViewState::SetupTrainTokens() {
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        SetSeatTrainTemplates(this, *m_PlayerAssetManager, m_Views->TrainTokens, *m_GameState, seat);
}

void IntroViewState::SetupStationTokens() {
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        m_Views->StationTokens.SetPlayerColour(seat, TintOfSeat(*m_GameState, seat));
}

void IntroViewState::ShowTrainCardPilesDeal() {
    BindingManager& deck = m_Views->TrainDeckUI.Value;
    deck.ShowSceneObject("Panel", true);
    deck.SetTextField("TrainCardsCount", fmt::format("{0}", m_GameState->TrainCardDeck.GetNumCardsInDeck()));
    deck.SetButtonInteractable("DrawButton", true);
    deck.ShowSceneObject("ClickBlocker", true);

    TrainCardPilesView& piles = m_Views->TrainCardPiles;
    piles.ShowPanel(true);
    piles.ClearCards();
    // Piles count from 1 and the face-up cards from 0, so pile 1 shows card 0. At most five piles
    // are filled, and with three cards face up only piles 1 to 3 are.
    for (int pile = 1; pile <= Count(m_GameState->FaceUpTrainCards) && pile <= 5; ++pile)
        piles.AddCardToPileInstant(pile, m_GameState->FaceUpTrainCards[pile - 1], false);
    piles.SetCardsInteractable(false, false);
    piles.PlayCardsSlideInAnimation();
}

void IntroViewState::ShowHandCardDeal() {
    HandView& hand = m_Views->Hand;
    hand.Reset();
    // A spectator has no hand to show: the method ends after the reset, and the card counts below
    // are not updated either.
    if (LocalPlayerId() == PlayerIdType::Spectator)
        return;
    hand.ShowHand(true);
    hand.PlayInitialPopUpAnimation();
    for (const TrainColourType card : m_GameState->Player(LocalPlayerId()).TrainCards)
        hand.AddCardInstant(card, false);
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        m_Views->Hud.UpdateTrainCardsCount(seat, Count(m_GameState->Player(seat).TrainCards));
}

// Both flags change only after the popup's task has ended, so until then the state stays busy and
// no seat is readied.
Task<> IntroViewState::OnIntroCompleteCB() {
    if (!ScriptingDefineChecker::IsDisableFTUE())
        co_await m_InGameFtue->TryShowNewFeaturesPopup();
    m_IsBusy = false;
    m_introComplete = true;
}

void IntroViewState::Update() {
    SendReadySignals();
}

// Update starts this every frame without awaiting it. The guard turns away the frames that fall
// before the end of the intro or during a submission still under way.
Task<> IntroViewState::SendReadySignals() {
    if (!m_introComplete || m_isReadyingUpAPlayer)
        co_return;
    const GameState& state = *m_GameState;
    const LobbyPtr lobby = m_GameManager->LobbyData();
    // In a companion app game the lobby owner's device readies the spectator before it looks at
    // any seat.
    if (m_GameManager->IsCompanionAppGame() && m_LocalPlayerManager->IsLobbyOwner() &&
        !state.IsReadyToPlay.GetData(PlayerIdType::Spectator)) {
        co_await SubmitReady(PlayerIdType::Spectator, false);
        co_return;
    }
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        if (state.IsReadyToPlay.GetData(seat))
            continue;
        const bool isLocal = seat == LocalPlayerId();
        const bool isTimerExpired = m_TurnTimerManager->CheckInitialForceStartTurn() && m_Retry.IsDue();
        // In an ordinary online game another player's seat is left alone until the first turn's
        // deadline has passed and m_Retry is due. If only the second of three seats is local, the
        // first is skipped and the second submitted; once that is ready, nothing more is sent
        // before the deadline, after which the first seat is submitted as forced, if it is still
        // not ready.
        if (!lobby->IsPassAndPlay() && !isLocal && !isTimerExpired && !lobby->IsLongDistance())
            continue;
        Log::Info(fmt::format("Sending Initial Turn Start Command {0} isLocal {1} timerExpired {2}", seat,
                              isLocal, isTimerExpired));
        Log::Info("Ready State " + DEBUG_LogReadyState());
        // A seat that is still not ready afterwards is simply offered again.
        co_await SubmitReady(seat, !isLocal);
        co_return;
    }
}

// The flag goes up before the first await, so the next frame's SendReadySignals already sees it. A
// seat other than the local one counts as forced, in pass-and-play too, and m_Retry is told only
// of refusals of forced commands.
Task<> IntroViewState::SubmitReady(PlayerIdType seat, bool isForced) {
    m_isReadyingUpAPlayer = true;
    const auto command = std::make_shared<InitialTurnStartCommand>(
        seat, InitialTurnStartCommand::kGameVersion, m_GameState->UtcNowWithServerOffset());
    command->m_ForcedMove = isForced;
    if (!co_await m_GameManager->SubmitNonOrderedGameCommandAsync(command) && isForced)
        m_Retry.Refused();
    // Lowered after a refusal as well as after a success, or no seat could be offered again.
    m_isReadyingUpAPlayer = false;
}

std::string IntroViewState::DEBUG_LogReadyState() const {
    std::string text;
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        text += fmt::format("ReadyToPlay {0} - {1} ", seat, m_GameState->IsReadyToPlay.GetData(seat));
    return text + "\n";
}

// Gives back the camera interaction that Initialise took away. Stopping the deal also clears its
// completion action, so a deal cut short does not report back to this state.
void IntroViewState::OnExit() {
    GameViewState::OnExit();
    m_Views->BoardCamera.SetInteractionEnabled(true);
    m_Views->GameIntro.Stop();
}

} // namespace Corvanta
