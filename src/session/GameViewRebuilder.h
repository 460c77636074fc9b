#pragma once

#include "core/Container.h"
#include "rules/state/GameState.h"
#include "session/IGameTable.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class BoardView;
class DestinationCardsDeckView;
class DestinationCardsHandView;
class HandView;
class HudView;
class InGameConnectionManager;
class LoadingScreenController;
class LocalPlayerManager;
class MapPinManager;
class PlayerAssetManager;
class PositionBoardCamera;
class StationPlacingView;
class StationTokenProvider;
class ThemeManager;
class ToastManager;
class TrainCardPilesView;
class TrainPlacingView;
class TrainTokenView;
class UIThemeManager;

/// Redraws every view of the table at once from the game state, after a replay has jumped it forward with
/// none of the animations that would have brought the screen along. Trains are placed once every seat's
/// models are in; a loading panel covers the board until then.
///
/// It is also all else that the session asks of the table.
class GameViewRebuilder : public IGameTable, public IInitializable, public TaskOwner {
public:
    struct Views;

    void Construct(Views& views, GameState& gameState, PlayerAssetManager& assets,
                   InGameConnectionManager* connection, LocalPlayerManager& localPlayer,
                   LoadingScreenController* loadingScreen);
    /// The scene starts with its loading panel down; the opening raises it while the board loads.
    void Initialize() override { ShowLoadingPanel(false); }

    /// `onComplete` runs once the board and the trains are in; never for the phases before the deal.
    void Rebuild(Action onComplete);
    void Rebuild() override { Rebuild({}); }
    bool IsLoadingComplete() const;
    void OnMapLoaded(int loaded, int total);

    // The rest of the table.
    void LoadThemeAssetsForMap(const std::string& mapName) override;
    void ApplyTheme() override;
    void SetCameraInteractionEnabled(bool isEnabled) override;
    void ShowServerError(const std::string& errorMessage) override;

private:
    PlayerIdType LocalPlayerId() const;
    const PlayerGameState* LocalPlayerState() const;
    bool HasNoLocalState() const;

    void RebuildUI();
    void RebuildHud();
    void RebuildBoard();
    void RebuildHand();
    void RebuildPlacedTrains();
    void RebuildPlacedStations();
    void RebuildDestinationCardHand();
    void RebuildMapPins();
    void RebuildPnP();

    void OnTrainTemplateSet();
    void UpdateLoading();
    void FinishLoading();
    void ShowLoadingPanel(bool isShown, bool isSliderShown = false);

    Views* m_Views = nullptr;
    GameState* m_GameState = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    InGameConnectionManager* m_InGameConnectionManager = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    LoadingScreenController* m_LoadingScreenController = nullptr;

    Action m_OnComplete;
    int m_MapsToLoad = 0, m_MapsLoaded = 0;
    int m_TrainTemplatesToLoad = 0, m_TrainTemplatesLoaded = 0;
    bool m_IsLoading = false;
};

/// The views that the rebuilder redraws. The container fills it member by member.
struct GameViewRebuilder::Views {
    ToastManager& Toasts;
    TrainCardPilesView& Piles;
    HudView& Hud;
    HandView& Hand;
    TrainPlacingView& TrainPlacing;
    TrainTokenView& TrainTokens;
    BoardView& Board;
    StationPlacingView& StationPlacing;
    StationTokenProvider& StationTokens;
    DestinationCardsHandView& TicketDrawer;
    DestinationCardsDeckView& TicketDeck;
    MapPinManager& Pins;
    Named<BindingManager, "TrainDeckUI"> TrainDeckUI;
    PositionBoardCamera& Camera;
    ThemeManager& Themes;
    UIThemeManager& UIThemes;
};

} // namespace Corvanta
