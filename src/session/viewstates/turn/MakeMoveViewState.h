#pragma once

#include "core/Container.h"
#include "core/async/Cancellation.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localisation.h"
#include "rules/Route.h"
#include "session/viewstates/GameViewState.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Corvanta {

namespace UITools {
class BindingManager;
}
using UITools::BindingManager;

class AIManager;
class BoardDimmer;
class BoardView;
class Camera;
class CityNodeView;
class ClaimRoutePreview;
class CompanionAppView;
class ConfirmStationUI;
class CorvantaAnalytics;
class CorvantaInputManager;
class DestinationCardsDeckView;
class DestinationCardsHandView;
class HandView;
class HudView;
class ICorvantaInput;
class InGameFTUE;
class OpponentForceMove;
class PassAndPlayView;
class PauseMenuView;
class PositionBoardCamera;
class RouteView;
class ScreenPositioningService;
class SelectedRouteView;
class SFXController;
class SouvenirView;
class ToastManager;
class TooltipUI;
class TrainCardPilesView;
class TrainCardView;
class TurnTimerManager;
class GameCommand;
struct InputContext;
struct PointerEvent;
struct RouteRawData;

/// The local player's turn: drawing, claiming, building a station, and the controls that lead there.
/// Every device enters it at each turn; only the current human player's device shows the controls, and the
/// others force the move of a player whose time has run out. It never changes the game: each move is a
/// command that the session sends, and the executed command moves the game on.
class MakeMoveViewState : public GameViewState {
public:
    /// How the gamepad moved the selection on the board in the last frame.
    enum class NavType : int { None = 0, CameraPanning = 1, FreeRoam = 2, SeekNearby = 3, QuickSnap = 4 };
    /// Where the gamepad's selection was off the board, to go back there.
    enum class NavState : int { CardHand = 0, DrawButton = 1, DrawPile = 2 };
    enum class ForceMoveState : int {
        WaitingForPlayer = 0,
        TimerExpired = 1,
        DelayBeforeForceMove = 2,
        SendingForcedMove = 3,
        ForcedMoveSent = 4
    };

    /// Between noticing an expired turn and forcing its move, and between two attempts.
    static constexpr float m_ForcedMoveDelay = 1.0f;
    /// Before a refused pass or automatic answer is sent again.
    static constexpr float m_ResubmitDelay = 2.0f;

    MakeMoveViewState() : GameViewState(GameViewStateType::MakeMove) {}
    ~MakeMoveViewState() override;

    void Construct(GameState& gameState, GameViewManager& gameViewManager, ToastManager& toastManager,
                   GameManager& gameManager, HandView& handView, BoardView& boardView,
                   Named<BindingManager, "TrainDeckUI"> trainDeckUI, ConfirmStationUI& confirmStationUI,
                   TrainCardPilesView& trainCardPiles, BoardDimmer& dimmer, HudView& hudView,
                   DestinationCardsDeckView& destinationCardsDeckView,
                   DestinationCardsHandView& destinationCardsHandView, PauseMenuView& pauseMenuView,
                   Camera& camera, SelectedRouteView& selectedRouteView,
                   PositionBoardCamera& positionBoardCamera, TurnTimerManager& turnTimerManager,
                   AIManager& aiManager, ClaimRoutePreview& claimRoutePreview,
                   OpponentForceMove& opponentForceMove, SFXController& sfxController, TooltipUI& tooltipUI,
                   InGameFTUE& inGameFtue, CorvantaAnalytics& analytics, ICorvantaInput& input,
                   ScreenPositioningService& screenPositioningService, PassAndPlayView& passAndPlayView,
                   CompanionAppView& companionAppView, SouvenirView& souvenirView,
                   CorvantaInputManager* inputManager);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    bool IsLocalPlayerTurn() const;
    /// The per-turn set-up: at once, or when pass-and-play has handed the device over.
    void Initialise();
    ForceMoveState CurrentForceMoveState() const { return m_ForceMoveState; }

    // Helpers of every kind of move.
    void UpdateDestinationDeckView();
    void HideUI();
    /// What the toast asks of the player at this step of the turn.
    const char* PromptTerm() const;
    void ShowYourTurnToast();
    /// One attempt. If it fails while nothing else has happened, the controls come back.
    Task<> SubmitGameCommand(std::shared_ptr<GameCommand> command);

    // Draws, the pass and the moves made for a player who took too long.
    void OnClickDrawPile();
    void DrawTrainCardFromDeck();
    void OnDrawTrainCardFromPileCB(int pileNumber);
    void OnDisabledPileClickedCB(int pileNumber);
    Task<> OnDrawFromDestinationDeck();
    Task<> PassTurn();
    void TakeDefaultAction();
    Task<> ClaimAvailableRoute();
    Task<> TryForceMove();

    // Claims.
    void OnHandCardClickedCB(TrainColourType colour);
    void ShowClaimableRoutes(TrainColourType colour);
    void HideClaimableRoutes();
    void SetSelectedCard(TrainColourType colour, bool playSound);
    void StopTrainCardUnselectedSfx();
    void ResetSelectedRouteOrStation();
    Task<> OnRouteClickedCB(Route route, PointerEvent pointer);
    bool IsClaimRouteValid(const Route& route, Vector2 pointerPosition);
    Task<> HandleRouteChosenWhenClicking(Route route);
    Task<> HandleRouteChosenWhenDragging(Route route);
    Task<bool> TryShowRouteClaimFTUE(const RouteRawData& row);
    bool IsCardCombiningNeeded(TrainColourType colour, const Route& route, const RouteRawData& row) const;
    TrainColourType GetColourForRouteClaim(const Route& route, const RouteRawData& row) const;
    static bool ClaimRequiresCombine(const CardList& cards);
    void ShowCombineHelpMessages(const CardList& cards, const Route& route, const RouteRawData& row);
    void OnSelectedRouteConfirmCB();
    void OnSelectedRouteCancelCB();
    // By value: each may reset the selection that its argument came from.
    void HandleSouvenirSelection(Route route);
    void HandleRouteChosen(Route route);
    void ClaimRoute(const Route& route, const CardList& cards);
    bool TryCompleteRouteClaim();
    Task<> TryShowMandalaHighlight(Route route);
    void TryShowMountainRoutePreview(const Route& route, const RouteRawData& row);
    void TryShowMountainRouteTooltip(const Route& route);
    void TryHighlightSouvenirsForRoute(const RouteRawData& row);
    void SetSelectedRouteViewPosition();
    void TryDisposeSelectedRouteShowUICancelTokenSource();
    /// What the hand and the HUD show of a claim on the hovered route or city.
    void ShowClaimCardPreview(TrainColourType dragged, const std::optional<Route>& route,
                              const std::optional<std::string>& city);

    // Stations.
    Task<> OnCityClickedCB(std::string cityId, PointerEvent pointer);
    bool IsClaimStationValid(const std::string& cityId, Vector2 pointerPosition);
    void HandleStationChosen(std::string cityId);
    void HandleStationConfirmed();
    void HandleStationCancelled();

    // Dragging a hand card.
    void OnHandCardDragStartCB(TrainColourType colour);
    void OnHandCardDragUpdateCB(TrainColourType colour, Vector2 screenPosition);
    void OnHandCardDragEndCB(TrainColourType colour, Vector2 screenPosition);
    void LeaveDraggingState(TrainColourType colour);
    void HandleCardDrop(TrainCardView& stack);

    // The gamepad.
    void OnHandCardClickedGamepadCB(TrainColourType colour);
    void ShowRouteCitySelectedUI(Vector3 worldPosition, bool isRoute);
    void ProcessControllerInputNavigation();
    bool CheckCanAndIsQuickSnapping();
    void ProcessSelectedRouteTrackSelectedNavigation();
    void ProcessSelectedRouteGamepadFreeRoamNavigation();
    void ProcessSelectedRouteGamepadSeekNearbyNavigation();
    void ProcessSelectedRouteGamepadQuickSnapNavigation();
    void UpdateCardUIAndCameraPanningToMatchCurrentTargetWorldPosition();
    void HandleDPadNavigateAction(const InputContext& context);
    void HandleJoystickNavigateAction(const InputContext& context);
    void HandlePanningInputDetected(const InputContext& context);
    void HandleCancelAction(const InputContext& context);
    void HandleTicketsButtonAction(const InputContext& context);
    void ConsoleTogglePanelAndRestoreNavigation();
    void SetValidSelectionTarget();
    bool ValidateLastSelection(SceneObject object) const;
    void OnCardDestroyed(int pileNumber);
    void EnableControllerAddCardsButton(bool enable);
    void HandleAddCardsButtonAction(const InputContext& context);
    void EnableCardCombineViewCallbacks(bool on);

private:
    void Subscribe();
    void Unsubscribe();
    void RemoveDragSubscriptions();
    void UpdateForcedMove();
    Task<> HandOverThenInitialise();
    Task<> TailOfExitForController();
    void ShowTooltip(std::string_view term, Vector2 screenPosition, const TermParameters& parameters = {});
    void ShowTooltipAtRoute(std::string_view term, const Route& route, float seconds,
                            const TermParameters& parameters = {});
    TermParameters ClaimParameters(const Route& route, const RouteRawData& row) const;
    /// Says how many cards are missing, one card in the singular.
    static const char* NotEnoughCardsTerm(const TermParameters& claimParameters);
    /// Every claim or station panel's move animation starts with a fresh source.
    CancellationToken RenewPanelCancellation();
    TrainCardView* SelectedStack() const;
    RouteView* ViewOf(const Route& route) const;
    const PlayerGameState& LocalPlayer() const;
    void SetNavigationActions(bool isRegistered);
    void SetConsoleActions(bool isRegistered);
    Task<> ResubmitAfterPause(std::shared_ptr<GameCommand> command);

    ToastManager* m_ToastManager = nullptr;
    HandView* m_HandView = nullptr;
    BoardView* m_BoardView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    ConfirmStationUI* m_ConfirmStationUI = nullptr;
    TrainCardPilesView* m_TrainCardPilesUI = nullptr;
    BoardDimmer* m_Dimmer = nullptr;
    HudView* m_HudView = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    PauseMenuView* m_PauseMenuView = nullptr;
    Camera* m_Camera = nullptr;
    SelectedRouteView* m_SelectedRouteView = nullptr;
    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    AIManager* m_AIManager = nullptr;
    ClaimRoutePreview* m_ClaimRoutePreview = nullptr;
    OpponentForceMove* m_OpponentForceMove = nullptr;
    SFXController* m_SfxController = nullptr;
    TooltipUI* m_TooltipUI = nullptr;
    InGameFTUE* m_InGameFtue = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    ICorvantaInput* m_Input = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    SceneObject m_CanvasRect;
    PassAndPlayView* m_PassAndPlayView = nullptr;
    CompanionAppView* m_CompanionAppView = nullptr;
    SouvenirView* m_SouvenirView = nullptr;
    CorvantaInputManager* m_InputManager = nullptr;

    // The turn's selection.
    TrainColourType m_SelectedTrainCard = TrainColourType::Uninitialised;
    TrainColourType m_LastSelectedTrainCard = TrainColourType::Uninitialised;
    std::optional<Route> m_SelectedRoute;
    std::optional<std::string> m_SelectedStationId, m_ClaimedSouvenirNode;
    bool m_IsDraggingCard = false, m_IsChoosingStation = false, m_IsChoosingASouvenir = false;
    bool m_DoMandalaChecks = false, m_IsSouvenirRuleEnabled = false;
    bool m_HasTriggeredMandalaTooltip = false, m_HasTriggeredMountainTooltip = false;
    bool m_AreDragSubscriptionsOn = false, m_IsSubscribed = false;
    std::vector<Route> m_cachedCurrentAvailableRoutesForDragAction;
    std::optional<CancellationSource> m_SelectedRouteViewShowUICancelTokenSource;

    // Moves made for a player whose time has run out.
    ForceMoveState m_ForceMoveState = ForceMoveState::WaitingForPlayer;
    float m_ForcedMoveTimer = 0;
    bool m_CrossPlayUIInitialized = false;

    // The gamepad.
    static constexpr float m_SelectedRouteViewUIMinPanSpeed = 2.0f, m_SelectedRouteViewUIMaxPanSpeed = 4.0f;
    static constexpr float m_SelectedRouteMinValidSeekNearbyDistance = 0.07f;
    static constexpr float kStickDeadZone = 0.3f, kQuickSnapCone = 0.85f, kZeroLength = 0.00001f;
    std::vector<Route> m_ClaimableRoutes;
    std::vector<std::string> m_ClaimableStations;
    bool m_CanSelectRoutes = true, m_CanSelectStations = true;
    bool m_IsConsoleButtonsCallbackSet = false, m_GamepadIsSelectingRouteOrCity = false;
    Vector2 m_GamepadNavigateRouteAndCityVector{}, m_JoysticNavigateFreeSelectionVector{};
    NavType m_ControllerInputState = NavType::None;
    bool m_PanZoomInputDetected = false;
    float m_GamepadNavigateRouteAndCityInputDelayTimer = 0, m_GamepadNavigateRouteAndCityInputDelay = 0.45f;
    bool m_AllowGamepadDPadNavigateRouteAndCityInput = true, m_IsRouteSelectionView = false;
    std::optional<Route> m_CurrRoute;
    RouteView* m_CurrRouteView = nullptr;
    std::optional<std::string> m_CurrCityID;
    CityNodeView* m_CurrCityView = nullptr;
    SceneObject m_LastSelectedUI;
    std::pair<NavState, int> m_PreviousNavState{NavState::CardHand, 0};
    Vector3 m_SelectedRouteViewTargetWorldPosition{};
    bool m_TriedToSeekNearbyRouteCity = false;
    Vector2 m_CardScreenPositionOffset{0, -160};
    bool m_IsAddCardsButtonEnabled = false, m_IsAddCardsViewOpen = false;
};

} // namespace Corvanta
