#include "board/BoardDimmer.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScreenPositioningService.h"
#include "engine/scene/Scenes.h"

namespace Corvanta {

/// Fills the container of the board's scene, which the game's container builds on.
class BoardInstaller : public Installer {
public:
    void InstallBindings() override {
        BindFromHierarchy<Camera>();
        BindFromHierarchy<BoardDimmer>();
        BindFromHierarchy<BoardView>();
        BindFromHierarchy<PositionBoardCamera>();
        SceneContainer().Bind<ScreenPositioningService>();
    }
};
CORVANTA_COMPONENT(BoardInstaller)

} // namespace Corvanta
