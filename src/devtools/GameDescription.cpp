#include "devtools/GameDescription.h"

#include "app/scenes/SceneLoader.h"
#include "core/data/Json.h"
#include "rules/queries/GameStateUtilities.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {

std::string GameDescription::DescribeScreen() {
    if (const Scene loading = Scenes::Find(LOADING_SCENE_NAME))
        return loading.Name();
    if (const Scene game = Scenes::Find(GAME_SCENE_NAME))
        return ToString(game.SceneContainer().Resolve<GameViewManager>().CurrentViewState());
    // TODO: Name the menu screen on top, once the front end has its stack.
    return Scenes::Active() ? Scenes::Active().Name() : "";
}

Json::Value GameDescription::DescribeGame() {
    const Scene scene = Scenes::Find(GAME_SCENE_NAME);
    if (!scene)
        throw std::runtime_error("No game is running");
    Container& game = scene.SceneContainer();
    return Json::Object{{"dump", GameStateUtilities::DEBUG_DumpGameState(&game.Resolve<GameState>())},
                        {"events", game.Resolve<GameManager>().DEBUG_GetExecutedEvents()}};
}

} // namespace Corvanta
