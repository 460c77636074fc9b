/*
 * Binds the services of one game in groups: state and players, messages and session, then board,
 * cards, HUD and connection, and the view states last. Services that are components of the scene
 * are taken from its hierarchy, and several groups also receive the installer's own scene object.
 */
#include "app/scenes/GameExitManager.h"
#include "app/scenes/SceneLoader.h"
#include "app/settings/FPSManager.h"
#include "board/BoardBindings.h"
#include "frontend/start/LoadingScreenController.h"
#include "hud/ConnectionBindings.h"
#include "hud/HudBindings.h"
#include "hud/HudBoard.h"
#include "hud/cards/CardBindings.h"
#include "hud/cards/neighbours/CardServices.h"
#include "hud/menus/PauseMenuView.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/messages/GameProgressTracker.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewRebuilder.h"
#include "session/IGameExit.h"
#include "session/SessionBindings.h"

namespace Corvanta {

/// Fills the container of one game. Its services use the board, so it is a child of the board's container.
class GameInstaller : public Installer {
public:
    // Taken from the board that is loaded at the moment of asking, so the board must be loaded
    // before this container is set up.
    Container& ParentContainer() const override { return SceneLoader::LoadedBoard().SceneContainer(); }

    void InstallBindings() override {
        Container& container = SceneContainer();
        container.Bind<GameState>();
        container.Bind<LocalPlayerManager>();
        // One binding under two types, so a caller can depend on the session's `IGameExit` alone.
        container.Bind<GameExitManager>().AlsoAs<IGameExit>();
        container.Bind<OnlineGameMessageManager>();
        // Bound for its interface, so services ask for `IGameProgressTracker` and not for the
        // class.
        container.Bind<IGameProgressTracker, GameProgressTracker>();
        InstallSessionBindings(container);
        BindFromHierarchy<FPSManager>();
        BindFromHierarchy<PauseMenuView>();
        container.Bind<ICardServices, CardServices>();
        InstallBoardBindings(container, Object());
        InstallCardBindings(container, Object());
        container.Bind<IHudBoard, HudBoard>();
        InstallHudBindings(container, Object());
        InstallConnectionBindings(container, Object());
        BindFromHierarchy<LoadingScreenController>();
        container.Bind<GameViewRebuilder::Views>();
        container.Bind<GameViewRebuilder>().AlsoAs<IGameTable>();
        InstallViewStateBindings(container, Object());
    }
};
CORVANTA_COMPONENT(GameInstaller)

} // namespace Corvanta
