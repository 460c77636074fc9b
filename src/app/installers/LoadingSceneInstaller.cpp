#include "engine/scene/Scenes.h"
#include "frontend/start/LoadingScreenController.h"

namespace Corvanta {

/// Serves the loading scene and the preloading scene alike.
class LoadingSceneInstaller : public Installer {
public:
    void InstallBindings() override { BindFromHierarchy<LoadingScreenController>(); }
};
CORVANTA_COMPONENT(LoadingSceneInstaller)

} // namespace Corvanta
