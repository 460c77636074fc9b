#include "session/viewstates/turn/MakeMoveViewState.h"

#include "ai/LegalMoves.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/BoardDimmer.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/claims/SelectedRouteView.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/players/PlayerOrder.h"
#include "hud/popups/ToastManager.h"
#include "hud/popups/TooltipUI.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/commands/Commands.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/timers/OpponentForceMove.h"
#include "session/timers/TurnTimerManager.h"
#include "session/viewstates/turn/ConfirmStationUI.h"
#include "tutorials/InGameFTUE.h"
#include "ui/input/CorvantaInputManager.h"

#include <random>

namespace Corvanta {

namespace {

/// Long enough to outlast any turn: the toast stays until it is closed.
constexpr float kUntilClosed = 100000;
constexpr float kShortMessage = 3;
/// A random face-up pile is drawn this often before the last one is taken whatever it holds.
constexpr int kPileChoiceAttempts = 10000;

} // namespace

MakeMoveViewState::~MakeMoveViewState() {
    SetConsoleActions(false);
}

void MakeMoveViewState::Construct(
    GameState&, GameViewManager&, ToastManager& toastManager, GameManager&, HandView& handView,
    BoardView& boardView, Named<BindingManager, "TrainDeckUI"> trainDeckUI,
    ConfirmStationUI& confirmStationUI, TrainCardPilesView& trainCardPiles, BoardDimmer& dimmer,
    HudView& hudView, DestinationCardsDeckView& destinationCardsDeckView,
    DestinationCardsHandView& destinationCardsHandView, PauseMenuView& pauseMenuView, Camera& camera,
    SelectedRouteView& selectedRouteView, PositionBoardCamera& positionBoardCamera,
    TurnTimerManager& turnTimerManager, AIManager& aiManager, ClaimRoutePreview& claimRoutePreview,
    OpponentForceMove& opponentForceMove, SFXController& sfxController, TooltipUI& tooltipUI,
    InGameFTUE& inGameFtue, CorvantaAnalytics& analytics, ICorvantaInput& input,
    ScreenPositioningService& screenPositioningService, PassAndPlayView& passAndPlayView,
    CompanionAppView& companionAppView, SouvenirView& souvenirView, CorvantaInputManager* inputManager) {
    m_ToastManager = &toastManager;
    m_HandView = &handView;
    m_BoardView = &boardView;
    m_TrainDeckUI = &trainDeckUI.Value;
    m_ConfirmStationUI = &confirmStationUI;
    m_TrainCardPilesUI = &trainCardPiles;
    m_Dimmer = &dimmer;
    m_HudView = &hudView;
    m_DestinationCardsDeckView = &destinationCardsDeckView;
    m_DestinationCardsHandView = &destinationCardsHandView;
    m_PauseMenuView = &pauseMenuView;
    m_Camera = &camera;
    m_SelectedRouteView = &selectedRouteView;
    m_PositionBoardCamera = &positionBoardCamera;
    m_TurnTimerManager = &turnTimerManager;
    m_AIManager = &aiManager;
    m_ClaimRoutePreview = &claimRoutePreview;
    m_OpponentForceMove = &opponentForceMove;
    m_SfxController = &sfxController;
    m_TooltipUI = &tooltipUI;
    m_InGameFtue = &inGameFtue;
    m_Analytics = &analytics;
    m_Input = &input;
    m_ScreenPositioningService = &screenPositioningService;
    // The canvas is needed only for its rectangle, which the HUD fills.
    m_CanvasRect = hudView.Object().Parent();
    m_PassAndPlayView = &passAndPlayView;
    m_CompanionAppView = &companionAppView;
    m_SouvenirView = &souvenirView;
    m_InputManager = inputManager;
}

bool MakeMoveViewState::IsLocalPlayerTurn() const {
    if (m_GameState->CurrentPlayer() != LocalPlayerId())
        return false;
    const LobbyUserData* user = m_GameState->LobbyData
                                    ? m_GameState->LobbyData->GetPlayerData(m_GameState->CurrentPlayer())
                                    : nullptr;
    return user && !user->IsAI();
}

const PlayerGameState& MakeMoveViewState::LocalPlayer() const {
    return m_GameState->Player(LocalPlayerId());
}

void MakeMoveViewState::OnEnter() {
    GameViewState::OnEnter();
    const LobbyPtr lobby = m_GameState->LobbyData;

    if (m_GameManager->IsCompanionAppHost() && m_GameState->NumCardsDrawnThisTurn == 0 && lobby) {
        const LobbyUserData* user = lobby->GetPlayerData(m_GameState->CurrentPlayer());
        if (user && user->IsAIAndNotDisguised()) {
            m_CompanionAppView->HideTooltip();
        } else if (user) {
            const auto* colour =
                m_GameState->DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(user->ColourId);
            m_CompanionAppView->ShowPlayerTurnTooltip(user->DisplayName,
                                                      colour ? colour->TooltipNameTintColour : Colour());
        }
    }

    if (!m_CrossPlayUIInitialized) {
        for (const PlayerIdType seat : GetHudPanelOrder(m_GameState->PlayerTurnOrder, LocalPlayerId()))
            m_HudView->SetupCrossPlayUI(seat);
        m_CrossPlayUIInitialized = true;
    }

    Subscribe();

    if (lobby && lobby->IsPassAndPlay()) {
        HandOverThenInitialise();
        return;
    }
    if (ScriptingDefineChecker::IsVlwUseController()) {
        m_HudView->ShowCurrentOpponentPanel(m_GameState->CurrentPlayer());
        m_HudView->ConsoleHandleToggleTicketsPanel =
            WhileAlive(this, [this] { ConsoleTogglePanelAndRestoreNavigation(); });
    }
    Initialise();
}

Task<> MakeMoveViewState::HandOverThenInitialise() {
    co_await m_PassAndPlayView->SwitchPlayer(m_GameState->CurrentPlayer());
    if (IsCurrent())
        Initialise();
}

void MakeMoveViewState::Initialise() {
    m_ClaimableRoutes.clear();
    m_ClaimableStations.clear();
    m_SelectedRouteViewShowUICancelTokenSource.reset();
    m_CanSelectRoutes = m_CanSelectStations = true;
    m_CurrRoute.reset();
    m_CurrRouteView = nullptr;
    m_CurrCityID.reset();
    m_CurrCityView = nullptr;
    m_TriedToSeekNearbyRouteCity = false;
    m_SelectedRouteViewTargetWorldPosition = {};

    m_BoardView->SetupTrainCardLocators(*m_ScreenPositioningService, m_CanvasRect);
    UpdateDestinationDeckView();

    m_IsDraggingCard = m_IsChoosingStation = m_GamepadIsSelectingRouteOrCity = false;
    m_DoMandalaChecks = m_GameState->IsRuleEnabled(ExtraGameRuleType::MandalaBonus);
    m_IsSouvenirRuleEnabled = m_GameState->IsRuleEnabled(ExtraGameRuleType::Souvenirs);
    m_GamepadNavigateRouteAndCityVector = m_JoysticNavigateFreeSelectionVector = {};
    m_GamepadNavigateRouteAndCityInputDelayTimer = 0;
    m_GamepadNavigateRouteAndCityInputDelay = 0.45f;
    m_AllowGamepadDPadNavigateRouteAndCityInput = true;
    m_IsRouteSelectionView = false;

    if (IsLocalPlayerTurn()) {
        if (GameStateUtilities::IsPassAllowed(*m_GameState)) {
            PassTurn();
            return;
        }
        const bool hasDrawn = m_GameState->NumCardsDrawnThisTurn > 0;
        m_ToastManager->ShowToast(PromptTerm(), {}, {}, kUntilClosed);
        m_HandView->ShowHand(true);
        // After a first draw the hand cannot start a claim or a station.
        m_HandView->SetHandInteractable(!hasDrawn);

        m_TrainDeckUI->SetButtonInteractable("DrawButton",
                                             GameStateUtilities::IsFaceDownDrawAllowed(*m_GameState));
        m_TrainDeckUI->ShowSceneObject("ClickBlocker", false);
        m_TrainDeckUI->SetButtonCallback("DrawButton", WhileAlive(this, [this] { OnClickDrawPile(); }));

        m_TrainCardPilesUI->ShowPanel(true);
        // Once only, however often the set-up runs in one visit.
        m_TrainCardPilesUI->OnCardButtonClicked.RemoveAll(this);
        m_TrainCardPilesUI->OnDisabledCardButtonClicked.RemoveAll(this);
        m_TrainCardPilesUI->OnCardButtonClicked.Add(this, &MakeMoveViewState::OnDrawTrainCardFromPileCB);
        m_TrainCardPilesUI->OnDisabledCardButtonClicked.Add(this,
                                                            &MakeMoveViewState::OnDisabledPileClickedCB);
        m_TrainCardPilesUI->SetCardsInteractable(GameStateUtilities::IsFaceUpDrawAllowed(*m_GameState), true);
        if (const auto disabled = GameStateUtilities::GetDisabledFaceUpColour(*m_GameState);
            disabled != TrainColourType::Uninitialised)
            m_TrainCardPilesUI->DisableHighlight(disabled);

        if (m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations))
            m_HudView->UpdateStationsCount(m_GameState->Player(m_GameState->CurrentPlayer()));
        SetSelectedCard(TrainColourType::Uninitialised, false);
        m_HandView->ResetCardSelectionIndicators();
        m_TurnTimerManager->ResetTurnTimerDataIfNeeded(GameViewStateType::MakeMove,
                                                       WhileAlive(this, [this] { TakeDefaultAction(); }));
        m_InGameFtue->TryShowKettrimTurnActionsPopup();
        m_HudView->RefreshInputNavigation(false);
        m_HandView->RefreshInputNavigation(false);
        m_TrainCardPilesUI->RefreshInputNavigation(false);

        if (ScriptingDefineChecker::IsVlwUseController()) {
            if (hasDrawn && m_PreviousNavState.first == NavState::DrawPile)
                Selection::Set({});
            else
                SetValidSelectionTarget();
        }
    } else {
        HideUI();
        m_TurnTimerManager->ResetTurnTimerDataIfNeeded(GameViewStateType::MakeMove, {});
        m_HudView->RefreshInputNavigation(false);
    }

    if (m_TurnTimerManager->IsTimedGame() && m_TurnTimerManager->CheckForceMoveForCurrentPlayer()) {
        // The turn ran out before this device got here: force it on the next frame.
        m_ForceMoveState = ForceMoveState::DelayBeforeForceMove;
        m_ForcedMoveTimer = 0;
    } else {
        m_ForceMoveState = ForceMoveState::WaitingForPlayer;
    }
}

void MakeMoveViewState::UpdateDestinationDeckView() {
    m_DestinationCardsDeckView->ShowPanel(true);
    m_DestinationCardsDeckView->SetEnabled(m_GameState->CurrentPlayer() == LocalPlayerId() &&
                                           m_GameState->NumCardsDrawnThisTurn == 0 &&
                                           !m_GameState->DestinationCardDeck.IsEmpty());
    m_DestinationCardsDeckView->ForceUpdateCardAmount(m_GameState->DestinationCardDeck.GetNumCardsInDeck());
}

void MakeMoveViewState::Update() {
    if (m_GameState->CurrentPlayer() == LocalPlayerId()) {
        if (!ScriptingDefineChecker::IsVlwUseController() || m_PauseMenuView->IsPauseMenuOpen() ||
            m_IsAddCardsViewOpen)
            SetSelectedRouteViewPosition();
        else
            ProcessControllerInputNavigation();
    }
    if (m_TurnTimerManager->IsTimedGame()) {
        m_TurnTimerManager->UpdateTurnTimer();
        UpdateForcedMove();
    }
}

void MakeMoveViewState::UpdateForcedMove() {
    if (m_GameState->CurrentPlayer() != LocalPlayerId() &&
        m_ForceMoveState == ForceMoveState::WaitingForPlayer &&
        m_TurnTimerManager->CheckForceMoveForCurrentPlayer()) {
        m_ForceMoveState = ForceMoveState::DelayBeforeForceMove;
        m_ForcedMoveTimer = m_ForcedMoveDelay;
    }
    if (m_ForceMoveState == ForceMoveState::TimerExpired) {
        m_ForceMoveState = ForceMoveState::DelayBeforeForceMove;
        m_ForcedMoveTimer = m_ForcedMoveDelay;
    }
    if (m_ForceMoveState != ForceMoveState::DelayBeforeForceMove)
        return;
    m_ForcedMoveTimer -= Time::DeltaTime();
    if (m_ForcedMoveTimer > 0)
        return;
    m_ForceMoveState = ForceMoveState::SendingForcedMove;
    m_ForcedMoveTimer = 0;
    TryForceMove();
}

Task<> MakeMoveViewState::TryForceMove() {
    const bool isSent = co_await m_OpponentForceMove->TakeMove(*m_GameState);
    if (m_ForceMoveState == ForceMoveState::SendingForcedMove)
        m_ForceMoveState = isSent ? ForceMoveState::ForcedMoveSent : ForceMoveState::TimerExpired;
}

void MakeMoveViewState::OnExit() {
    GameViewState::OnExit();
    m_CompanionAppView->StopTooltipPulseAnimation();
    Unsubscribe();
    m_PositionBoardCamera->RemoveDragTarget();

    m_SelectedRoute.reset();
    m_SelectedStationId.reset();
    m_HasTriggeredMandalaTooltip = false;
    m_SelectedRouteView->HideUI();
    // A claim left unfinished (the turn's time ran out, or the table was redrawn under it) takes its preview
    // of the points and trains with it.
    m_ClaimRoutePreview->HidePreview();
    m_Dimmer->SetBoardDim(false);
    m_TooltipUI->Hide();
    m_HandView->SetHandInteractable(false);
    m_HudView->RefreshInputNavigation(false);
    if (ScriptingDefineChecker::IsVlwUseController())
        TailOfExitForController();
}

Task<> MakeMoveViewState::TailOfExitForController() {
    m_LastSelectedUI = Selection::Current();
    if (!m_PauseMenuView->IsPauseMenuOpen()) {
        const SceneObject selected = Selection::Current();
        const std::string name = selected ? selected.Name() : std::string();
        if (selected && name != "DestinationCardsButton" && name != "TrainStationCount" &&
            name != "PlayerPanel(Clone)")
            if (Selectable* tickets = m_HudView->GetDestinationCardsButton())
                Selection::Set(tickets->Object());
    }
    co_await Delay(TimeSpan::FromMilliseconds(1000));
    m_HudView->ClearCurrentOpponentPanel(m_GameState->CurrentPlayer());
    m_SelectedRouteView->ShowButtons(false);
}

void MakeMoveViewState::Subscribe() {
    m_DestinationCardsDeckView->OnDestinationDeckClicked.Add(this, [this] { OnDrawFromDestinationDeck(); });
    if (!ScriptingDefineChecker::IsVlwUseController()) {
        m_HandView->OnCardButtonClicked.Add(this, &MakeMoveViewState::OnHandCardClickedCB);
        m_HandView->OnCardDragStart.Add(this, &MakeMoveViewState::OnHandCardDragStartCB);
        m_HandView->OnCardDragUpdate.Add(this, &MakeMoveViewState::OnHandCardDragUpdateCB);
        m_HandView->OnCardDragEnd.Add(this, &MakeMoveViewState::OnHandCardDragEndCB);
        m_AreDragSubscriptionsOn = true;
    } else {
        m_HandView->OnCardButtonClicked.Add(this, &MakeMoveViewState::OnHandCardClickedGamepadCB);
        SetNavigationActions(true);
        SetConsoleActions(true);
    }
    m_ConfirmStationUI->OnStationCancelled.Add(this, &MakeMoveViewState::HandleStationCancelled);
    m_ConfirmStationUI->OnStationConfirmed.Add(this, &MakeMoveViewState::HandleStationConfirmed);
    m_BoardView->OnRouteClicked.Add(
        this, [this](const Route& route, const PointerEvent& pointer) { OnRouteClickedCB(route, pointer); });
    m_BoardView->OnCityClicked.Add(this, [this](const std::string& city, const PointerEvent& pointer) {
        OnCityClickedCB(city, pointer);
    });
    // A tap on nothing puts the chosen card back, as a second tap on it does, and the board lights up again.
    m_BoardView->OnNothingClicked.Add(this, [this](const PointerEvent&) {
        if (m_SelectedTrainCard != TrainColourType::Uninitialised && !m_PauseMenuView->IsPauseMenuOpen())
            OnHandCardClickedCB(m_SelectedTrainCard);
    });
    m_SelectedRouteView->OnConfirm.Add(this, &MakeMoveViewState::OnSelectedRouteConfirmCB);
    m_SelectedRouteView->OnCancel.Add(this, &MakeMoveViewState::OnSelectedRouteCancelCB);
    m_TrainCardPilesUI->OnCardDestroyed.Add(this, &MakeMoveViewState::OnCardDestroyed);
    m_IsSubscribed = true;
}

void MakeMoveViewState::Unsubscribe() {
    m_DestinationCardsDeckView->OnDestinationDeckClicked.RemoveAll(this);
    m_DestinationCardsDeckView->SetEnabled(false);
    m_HandView->OnCardButtonClicked.RemoveAll(this);
    RemoveDragSubscriptions();
    if (ScriptingDefineChecker::IsVlwUseController())
        SetNavigationActions(false);
    m_ConfirmStationUI->OnStationCancelled.RemoveAll(this);
    m_ConfirmStationUI->OnStationConfirmed.RemoveAll(this);
    m_BoardView->OnRouteClicked.RemoveAll(this);
    m_BoardView->OnCityClicked.RemoveAll(this);
    m_BoardView->OnNothingClicked.RemoveAll(this);
    m_SelectedRouteView->OnConfirm.RemoveAll(this);
    m_SelectedRouteView->OnCancel.RemoveAll(this);
    m_TrainCardPilesUI->OnCardDestroyed.RemoveAll(this);
    m_IsSubscribed = false;
}

void MakeMoveViewState::RemoveDragSubscriptions() {
    m_HandView->OnCardDragStart.RemoveAll(this);
    m_HandView->OnCardDragUpdate.RemoveAll(this);
    m_HandView->OnCardDragEnd.RemoveAll(this);
    m_AreDragSubscriptionsOn = false;
}

void MakeMoveViewState::HideUI() {
    // Interactable, so that the deck keeps its look; the blocker takes the clicks.
    m_TrainDeckUI->SetButtonInteractable("DrawButton", true);
    m_TrainDeckUI->ShowSceneObject("ClickBlocker", true);
    m_TrainDeckUI->SetButtonCallback("DrawButton", {});
    m_TrainCardPilesUI->OnCardButtonClicked.RemoveAll(this);
    m_TrainCardPilesUI->OnDisabledCardButtonClicked.RemoveAll(this);
    m_HandView->ResetCardSelectionIndicators();
    m_BoardView->ResetSelectionHighlights();
    m_HandView->HideClaimHighlights();
    m_TrainCardPilesUI->SetCardsInteractable(false, false);
    m_ClaimRoutePreview->HidePreview();
    m_Dimmer->SetBoardDim(false);
    m_SelectedRouteView->HideUI();
    m_ToastManager->ForceClose();
}

void MakeMoveViewState::ShowYourTurnToast() {
    m_ToastManager->ForceClose();
    m_ToastManager->ShowToast(PromptTerm(), {}, {}, kUntilClosed);
}

// Once the last round has begun, every turn is its player's last, and the prompt says so.
const char* MakeMoveViewState::PromptTerm() const {
    const bool isLastTurn = m_GameState->FinalTurnPlayer != PlayerIdType::Uninitialised;
    if (m_GameState->NumCardsDrawnThisTurn > 0)
        return isLastTurn ? LocKeys::InGame::TEXT_TOAST_CHOOSE_ANOTHER_TRAIN_CARD_LAST_TURN
                          : LocKeys::InGame::TEXT_TOAST_CHOOSE_ANOTHER_TRAIN_CARD;
    return isLastTurn ? LocKeys::InGame::TEXT_TOAST_PLAYER_TURN_YOU_LAST_TURN
                      : LocKeys::InGame::TEXT_TOAST_PLAYER_TURN_YOU;
}

Task<> MakeMoveViewState::SubmitGameCommand(std::shared_ptr<GameCommand> command) {
    const size_t eventsBefore = m_GameState->GameCommandsHistory().size();
    if (co_await m_GameManager->SubmitGameCommand(command, false))
        co_return;
    // A refused move would leave its controls hidden, and an untimed game would wait for ever. The move's
    // handler hides them once this has returned, so they come back on the next frame.
    co_await NextFrame();
    if (!IsCurrent() || m_GameState->GameCommandsHistory().size() != eventsBefore)
        co_return;
    Log::Warning(fmt::format("The move was not sent: {0}", command->Name()));
    if (std::dynamic_pointer_cast<PassTurnCommand>(command)) {
        co_await WaitForSeconds(m_ResubmitDelay);
        if (IsCurrent() && m_GameState->GameCommandsHistory().size() == eventsBefore)
            SubmitGameCommand(command);
        co_return;
    }
    if (!m_IsSubscribed)
        Subscribe();
    Initialise();
}

void MakeMoveViewState::OnClickDrawPile() {
    // A two-finger pan or pinch that starts on the button does not draw.
    if (Input::Touches().size() < 2)
        DrawTrainCardFromDeck();
}

void MakeMoveViewState::DrawTrainCardFromDeck() {
    if (!IsLocalPlayerTurn())
        return Log::Error("ERROR - DrawTrainCardFromDeck called when it's not the local player's turn");
    SubmitGameCommand(std::make_shared<DrawTrainCardFromDeckCommand>(
        LocalPlayerId(), m_GameState->TrainCardDeck.PeekTopCard(),
        Count(m_GameState->Player(m_GameState->CurrentPlayer()).TrainCards)));
    HideUI();
    if (ScriptingDefineChecker::IsVlwUseController())
        m_PreviousNavState = {NavState::DrawButton, 0};
}

void MakeMoveViewState::OnDrawTrainCardFromPileCB(int pileNumber) {
    if (!IsLocalPlayerTurn())
        return Log::Error("ERROR - OnDrawTrainCardFromPileCB called when it's not the local player's turn");
    if (!m_GameState->IsLocoDrawAllowed &&
        m_GameState->FaceUpTrainCards.at(pileNumber - 1) == TrainColourType::Rainbow) {
        m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_LOCOMOTIVE_NOT_VALID, {}, {}, kShortMessage);
        return;
    }
    SubmitGameCommand(std::make_shared<DrawTrainCardFromPileCommand>(
        LocalPlayerId(), pileNumber, Count(m_GameState->Player(m_GameState->CurrentPlayer()).TrainCards)));
    HideUI();
    if (ScriptingDefineChecker::IsVlwUseController())
        m_PreviousNavState = {NavState::DrawPile, pileNumber};
}

void MakeMoveViewState::OnDisabledPileClickedCB(int pileNumber) {
    const bool isLoco = m_GameState->FaceUpTrainCards.at(pileNumber - 1) == TrainColourType::Rainbow;
    m_TooltipUI->Show(isLoco ? LocKeys::InGame::TEXT_TOOLTIP_LOCOMOTIVE_NOT_VALID
                             : LocKeys::InGame::TEXT_TOOLTIP_ONE_CARD_LEFT_CANT_TAKE,
                      m_TrainCardPilesUI->GetTooltipPosition(pileNumber), {}, kShortMessage);
}

Task<> MakeMoveViewState::OnDrawFromDestinationDeck() {
    if (!co_await m_InGameFtue->TryShowKettrimTicketsIncompletePopup()) {
        m_DestinationCardsDeckView->SetEnabled(true);
        co_return;
    }
    if (!IsLocalPlayerTurn()) {
        Log::Error("ERROR - OnDrawFromDestinationDeck called when it's not the local player's turn");
        co_return;
    }
    SubmitGameCommand(std::make_shared<DrawDestinationTicketsCommand>(LocalPlayerId()));
    HideUI();
    m_TrainCardPilesUI->SetCardsInteractable(false, true);
    m_TrainDeckUI->SetButtonInteractable("DrawButton", false);
    m_TrainDeckUI->ShowSceneObject("ClickBlocker", false);
    m_TrainCardPilesUI->RefreshInputNavigation(true);
}

Task<> MakeMoveViewState::PassTurn() {
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_NO_AVAILABLE_ACTIONS_YOU, {}, {}, kShortMessage);
    // The controls stay: the executed pass ends the state.
    co_await SubmitGameCommand(std::make_shared<PassTurnCommand>());
}

void MakeMoveViewState::TakeDefaultAction() {
    m_ForceMoveState = ForceMoveState::ForcedMoveSent;
    if (!IsLocalPlayerTurn())
        return Log::Info("Skipped default action as it is not the local player's turn");
    if (TryCompleteRouteClaim())
        return;

    RemoveDragSubscriptions();
    m_HandView->ForceEndDrag();
    LeaveDraggingState(m_SelectedTrainCard);
    if (TrainCardView* stack = SelectedStack())
        HandleCardDrop(*stack);

    if (GameStateUtilities::IsFaceDownDrawAllowed(*m_GameState))
        return DrawTrainCardFromDeck();

    if (GameStateUtilities::IsFaceUpDrawAllowed(*m_GameState)) {
        // The choice is this device's alone, so it need not come from the game's replayed generator.
        std::mt19937 generator(static_cast<uint32_t>(Clock::UtcNow().Ticks));
        const int slots = Count(m_GameState->FaceUpTrainCards);
        std::uniform_int_distribution<int> pick(0, slots - 1);
        int index = 0;
        for (int attempt = 0; attempt < kPileChoiceAttempts; ++attempt) {
            index = pick(generator);
            const TrainColourType card = m_GameState->FaceUpTrainCards[index];
            if (card != TrainColourType::Uninitialised &&
                (m_GameState->IsLocoDrawAllowed || card != TrainColourType::Rainbow))
                break;
        }
        return OnDrawTrainCardFromPileCB(index + 1);
    }

    if (RouteStateUtilities::GetAllClaimableRoutes(*m_GameState, m_GameState->CurrentPlayer()).empty()) {
        // Tickets only if the deck has some: else the move that is left, a station or the pass.
        const auto tickets = std::make_shared<DrawDestinationTicketsCommand>(LocalPlayerId());
        if (LegalMoves::IsAccepted(*m_GameState, *tickets)) {
            OnDrawFromDestinationDeck();
        } else {
            SubmitGameCommand(LegalMoves::AnyTurnMove(*m_GameState));
            HideUI();
        }
        return;
    }
    ClaimAvailableRoute();
}

Task<> MakeMoveViewState::ClaimAvailableRoute() {
    // The forced claim decides with a context of its own, so it need not wait for the computer players'
    // worker, nor borrow its decision maker.
    auto command = OpponentForceMove::ClaimAvailableRoute(*m_GameState);
    // As the forced move does: a claim that the rules would refuse gives way to whatever is allowed.
    if (!command || !LegalMoves::IsAccepted(*m_GameState, *command))
        command = LegalMoves::AnyTurnMove(*m_GameState);
    SubmitGameCommand(command);
    HideUI();
    co_return;
}

} // namespace Corvanta
