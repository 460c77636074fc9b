#include "session/GameViewRebuilder.h"

#include "app/assets/PlayerAssetManager.h"
#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/UIThemeManager.h"
#include "board/claims/StationPlacingView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/claims/TrainTokenView.h"
#include "board/pins/MapPinManager.h"
#include "core/Log.h"
#include "frontend/start/LoadingScreenController.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/themes/ThemeManager.h"
#include "hud/cards/themes/ThemedSceneObject.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/connection/InGameConnectionManager.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/viewstates/opening/SeatTrainTemplates.h"

namespace Corvanta {

using enum GameViewStateType;

// Every seat has a carriage and a locomotive.
constexpr int kTrainTemplatesPerSeat = 2;

void GameViewRebuilder::Construct(Views& views, GameState& gameState, PlayerAssetManager& assets,
                                  InGameConnectionManager* connection, LocalPlayerManager& localPlayer,
                                  LoadingScreenController* loadingScreen) {
    m_Views = &views;
    m_GameState = &gameState;
    m_PlayerAssetManager = &assets;
    m_InGameConnectionManager = connection;
    m_LocalPlayerManager = &localPlayer;
    m_LoadingScreenController = loadingScreen;
}

PlayerIdType GameViewRebuilder::LocalPlayerId() const {
    return m_LocalPlayerManager->PlayerId;
}

const PlayerGameState* GameViewRebuilder::LocalPlayerState() const {
    return m_GameState->GetPlayerGameState(LocalPlayerId());
}

bool GameViewRebuilder::HasNoLocalState() const {
    return LocalPlayerId() != PlayerIdType::Spectator && !LocalPlayerState();
}

void GameViewRebuilder::Rebuild(Action onComplete) {
    m_MapsToLoad = m_MapsLoaded = m_TrainTemplatesToLoad = m_TrainTemplatesLoaded = 0;
    m_OnComplete = std::move(onComplete);
    m_Views->Toasts.ForceClose();

    const GamePhaseType phase = m_GameState->GamePhase;
    // Those phases draw their own screens.
    if (phase == GamePhaseType::Uninitialised || phase == GamePhaseType::ShowingPlayerOrder)
        return Log::Warning(fmt::format("Not rebuilding as game phase is {0}", phase));

    Log::Info(fmt::format("Rebuilding UI during {0} phase", phase));
    m_Views->Board.m_OnMapLoaded.Remove(this, &GameViewRebuilder::OnMapLoaded);
    m_Views->Board.m_OnMapLoaded.Add(this, &GameViewRebuilder::OnMapLoaded);
    m_IsLoading = true;
    ShowLoadingPanel(true);

    RebuildUI();
    RebuildHud();
    RebuildBoard();
    RebuildHand();
    RebuildPlacedTrains();
    RebuildPlacedStations();
    RebuildDestinationCardHand();
    RebuildMapPins();
    m_Views->Hud.RefreshInputNavigation(true);
    RebuildPnP();

    // Models already in memory may have finished it on the way.
    if (m_IsLoading && IsLoadingComplete())
        FinishLoading();
}

bool GameViewRebuilder::IsLoadingComplete() const {
    return m_Views->Board.AreMapsLoaded() && m_TrainTemplatesToLoad > 0 &&
           m_TrainTemplatesLoaded >= m_TrainTemplatesToLoad;
}

void GameViewRebuilder::RebuildUI() {
    const GameState& state = *m_GameState;
    if (m_InGameConnectionManager)
        m_InGameConnectionManager->IsDisableConnectionPopups =
            state.LobbyData->ShouldDisableConnectionPopups();
    m_Views->Hud.ShowHud(LocalPlayerState() != nullptr);

    TrainCardPilesView& piles = m_Views->Piles;
    piles.ClearCards();
    if (state.FaceUpTrainCards.size() == 5)
        for (int pile = 1; pile <= 5; ++pile)
            if (const TrainColourType card = state.FaceUpTrainCards[pile - 1];
                card != TrainColourType::Uninitialised)
                piles.AddCardToPileInstant(pile, card, true);
    if (!state.IsLocoDrawAllowed)
        piles.DisableHighlight(TrainColourType::Rainbow);
    const bool isLocalTurn = state.CurrentPlayer() == LocalPlayerId();
    const bool areFaceUpCardsUsable = GameStateUtilities::IsFaceUpDrawAllowed(state) && isLocalTurn;
    piles.SetCardsInteractable(areFaceUpCardsUsable, false);
    piles.PlayCardsSlideInAnimation();

    m_Views->Hud.ShowStationCount(state.IsRuleEnabled(ExtraGameRuleType::Stations));
    m_Views->Hud.ShowMandalaCounter(state.IsRuleEnabled(ExtraGameRuleType::MandalaBonus));
    m_Views->Hud.ShowSouvenirCountForLocalPlayer(state.IsRuleEnabled(ExtraGameRuleType::Souvenirs));

    BindingManager& deck = m_Views->TrainDeckUI.Value;
    const int deckCount = state.TrainCardDeck.GetNumCardsInDeck();
    deck.SetButtonInteractable("DrawButton", areFaceUpCardsUsable || !isLocalTurn);
    deck.ShowSceneObject("ClickBlocker", !areFaceUpCardsUsable);
    deck.ShowSceneObject("Panel", LocalPlayerState() && deckCount > 0);
    deck.SetTextField("TrainCardsCount", std::to_string(deckCount));
    m_Views->TicketDeck.ForceUpdateCardAmount(state.DestinationCardDeck.GetNumCardsInDeck());
    for (auto* themed : deck.Object().GetComponentsInChildren<ThemedSceneObject>(true))
        themed->UpdateObjectState(state.Theme.get());
}

void GameViewRebuilder::RebuildHud() {
    const GameState& state = *m_GameState;
    HudView& hud = m_Views->Hud;
    Log::Info("Rebuilding and resetting Hud...");
    hud.Reset();
    if (HasNoLocalState())
        return hud.ShowHud(false);

    hud.ShowHud(true);
    const PlayerIdType local = LocalPlayerId();
    const Seats panelOrder = GetHudPanelOrder(state.PlayerTurnOrder, local);
    hud.AddPlayers(panelOrder, local, false);
    hud.ClearCurrentOpponentPanel(local);
    for (const PlayerIdType seat : panelOrder) {
        const PlayerGameState& player = state.Player(seat);
        hud.UpdateTrainCount(seat, player.RemainingCarriageTokens);
        hud.UpdateScore(seat, player.Score);
        const bool isCurrent = seat == state.CurrentPlayer();
        if (isCurrent && seat != local)
            hud.ShowCurrentOpponentPanel(seat);
        if (seat == local) {
            // The corner's own counts too, which no move would otherwise set until the next.
            hud.SetOpponentStats(seat);
            hud.UpdateTicketsCount(player);
            hud.UpdateStationsCount(player);
            continue;
        }
        OpponentPlayerPanelView* panel = hud.GetOpponentPlayerPanel(seat);
        const auto* draw = dynamic_cast<const DrawCardsGameHistory*>(state.GetLastEventForPlayer(seat));
        if (isCurrent && state.NumCardsDrawnThisTurn > 0 && draw && !draw->DrawnTrainCards.empty()) {
            const CardDraw& first = draw->DrawnTrainCards.front();
            if (panel)
                panel->CreateInstantTrainCard(state, first.Card, first.Source == CardDrawType::FromDeck);
        } else {
            if (local != PlayerIdType::Spectator)
                hud.ShowLocalPlayerHUD();
            if (panel)
                panel->ClearAllCards();
        }
        if (panel)
            for (std::size_t i = 0; i < player.DrawnDestinationCardIds.size(); ++i)
                panel->CreateInstantDestinationCard();
        hud.SetOpponentStats(seat);
    }
    // The avatar stands raised while it is the local player's turn.
    hud.SetCurrentTurnElements(state.CurrentPlayer() == local);
    hud.StartMonitoringConnectionState();
}

void GameViewRebuilder::RebuildBoard() {
    if (HasNoLocalState())
        return;
    const GameState& state = *m_GameState;
    BoardView& board = m_Views->Board;
    board.SetMap(state.LobbyData->LobbyRoomData.MapName);
    board.ResetSelectionHighlights();
    board.SetNoDoubleGreyRoutes(state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes));
    board.SetClaimedRoutes(state);
    board.UpdateSouvenirPiles(state.SouvenirPiles, true);
    if (const PlayerGameState* local = LocalPlayerState())
        board.UpdateCityHighlights(*local);
}

void GameViewRebuilder::RebuildHand() {
    const GameState& state = *m_GameState;
    HandView& hand = m_Views->Hand;
    hand.Reset();
    hand.ShowHand(false);
    const PlayerGameState* local = LocalPlayerState();
    if (!local)
        return;
    hand.ShowHand(true);
    hand.PlayInitialPopUpAnimation();
    for (const TrainColourType card : local->TrainCards)
        hand.AddCardInstant(card, false);
    const bool isLocalTurn = state.CurrentPlayer() == LocalPlayerId();
    hand.SetHandInteractable(isLocalTurn && state.NumCardsDrawnThisTurn == 0 &&
                             local->DrawnDestinationCardIds.empty());
    hand.SetCardsEnabledPos(isLocalTurn);
}

void GameViewRebuilder::RebuildPlacedTrains() {
    const GameState& state = *m_GameState;
    m_TrainTemplatesToLoad = kTrainTemplatesPerSeat * Count(state.PlayerTurnOrder);
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        SetSeatTrainTemplates(this, *m_PlayerAssetManager, m_Views->TrainTokens, state, seat,
                              [this] { OnTrainTemplateSet(); });
}

void GameViewRebuilder::OnTrainTemplateSet() {
    if (++m_TrainTemplatesLoaded == m_TrainTemplatesToLoad) {
        const GameState& state = *m_GameState;
        for (const PlayerIdType seat : state.PlayerTurnOrder)
            for (const Route& route : state.Player(seat).ClaimedRoutes)
                m_Views->TrainPlacing.PlaceTrainsInstant(m_Views->Board.GetRouteView(route), seat);
    }
    UpdateLoading();
}

void GameViewRebuilder::RebuildPlacedStations() {
    const GameState& state = *m_GameState;
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        m_Views->StationTokens.SetPlayerColour(seat, TintOfSeat(state, seat));
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        for (const std::string& city : state.Player(seat).ClaimedStations)
            m_Views->StationPlacing.PlaceStationInstant(city, seat);
}

void GameViewRebuilder::RebuildDestinationCardHand() {
    const PlayerGameState* local = LocalPlayerState();
    if (!local)
        return;
    const GameState& state = *m_GameState;
    DestinationCardsHandView& drawer = m_Views->TicketDrawer;
    drawer.SetPlayerId(LocalPlayerId());
    const GameViewStateType after = state.AfterUpdatesViewState;
    if (after != ChooseDestinationTickets && after != ChooseInitialCards)
        return drawer.UpdateCards();
    if (state.IsInitialTicketsChosen.GetData(LocalPlayerId()))
        return Log::Warning("RebuildDestinationCardHand and LocalPlayerId is ready - do nothing");

    const bool isPassAndPlay = state.LobbyData->IsPassAndPlay();
    drawer.SetViewMode(ViewModeType::SelectingTickets);
    if (!isPassAndPlay)
        drawer.ShowCards(true, false, false, {}, true);
    drawer.AddSelectionCards(state.GetDestinationCardDataByIds(local->DrawnDestinationCardIds), 2);
    if (!isPassAndPlay)
        drawer.RefreshInputNavigation();
}

void GameViewRebuilder::RebuildMapPins() {
    const PlayerGameState* local = LocalPlayerState();
    if (!local)
        return;
    for (const std::string& ticket : local->DestinationCardIds)
        if (!Contains(local->CompletedDestinationCardIds, ticket))
            m_Views->Pins.GetPinForTicket(ticket);
    m_Views->Pins.RestorePlayerPins(LocalPlayerId());
}

void GameViewRebuilder::RebuildPnP() {
    if (!m_GameState->LobbyData->IsPassAndPlay())
        return;
    // The next player's table shows only once the device has been passed on.
    m_Views->Hud.SlideOpponentPanels(SlideType::Out, true);
    m_Views->Hud.SlideLocalPanel(SlideType::Out, true);
    m_Views->Hand.SlideOut({}, true);
}

void GameViewRebuilder::OnMapLoaded(int loaded, int total) {
    m_MapsLoaded = loaded;
    m_MapsToLoad = total;
    UpdateLoading();
}

void GameViewRebuilder::UpdateLoading() {
    if (!m_IsLoading)
        return;
    if (IsLoadingComplete())
        return FinishLoading();
    const int toLoad = m_TrainTemplatesToLoad + m_MapsToLoad;
    if (m_LoadingScreenController && toLoad > 0) {
        m_LoadingScreenController->SetProgress(float(m_TrainTemplatesLoaded + m_MapsLoaded) / float(toLoad));
        m_LoadingScreenController->ShowSlider(true);
    }
}

void GameViewRebuilder::FinishLoading() {
    m_IsLoading = false;
    m_Views->Board.m_OnMapLoaded.Remove(this, &GameViewRebuilder::OnMapLoaded);
    ShowLoadingPanel(false);
    const Action onComplete = m_OnComplete;
    Invoke(onComplete);
}

void GameViewRebuilder::ShowLoadingPanel(bool isShown, bool isSliderShown) {
    if (!m_LoadingScreenController)
        return;
    m_LoadingScreenController->ShowPanel(isShown);
    m_LoadingScreenController->ShowSlider(isSliderShown);
}

void GameViewRebuilder::LoadThemeAssetsForMap(const std::string& mapName) {
    m_Views->Themes.LoadThemeAssetsForMap(mapName);
}

void GameViewRebuilder::ApplyTheme() {
    m_Views->UIThemes.ApplyTheme();
}

void GameViewRebuilder::SetCameraInteractionEnabled(bool isEnabled) {
    m_Views->Camera.SetInteractionEnabled(isEnabled);
}

void GameViewRebuilder::ShowServerError(const std::string& errorMessage) {
    constexpr float kServerErrorSeconds = 30;
    m_Views->Toasts.ShowToast(LocKeys::InGame::TEXT_TOAST_SERVER_ERROR, {{"ErrorMessage", errorMessage}}, {},
                              kServerErrorSeconds);
}

} // namespace Corvanta
