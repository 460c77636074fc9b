/*
 * Answers outside queries by looking up scenes by name and asking the services in their
 * containers. Nothing is cached, so each answer reflects the moment of the call.
 */
#include "devtools/GameDescription.h"

#include "app/scenes/SceneLoader.h"
#include "core/data/Json.h"
#include "engine/Engine.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/IFrontEndViewState.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "rules/queries/GameStateUtilities.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {

// The first match wins, from what covers the screen down to what lies beneath. An open hub or a
// menu scene with an empty stack gives no answer and falls through to the next check.
std::string GameDescription::DescribeScreen() {
    // Asked before the game scene, so during loading the game's container is left untouched.
    if (const Scene loading = Scenes::Find(LOADING_SCENE_NAME))
        return loading.Name();
    if (const Scene game = Scenes::Find(GAME_SCENE_NAME))
        return ToString(game.SceneContainer().Resolve<GameViewManager>().CurrentViewState());
    // The hub lies over the menus while it is open, and is what the player sees.
    if (auto* hub = Engine::Current().ProjectContainer().TryResolve<VLW::Hub::HubManager>();
        hub && hub->IsHubOpen())
        if (const VLW::Hub::IHubViewState* top = hub->ViewManager()->PeekState())
            return ToString(top->StateType());
    if (const Scene menus = Scenes::Find("FrontEndScene"))
        if (auto* stack = menus.SceneContainer().TryResolve<FrontEndController>();
            stack && stack->PeekState())
            return ToString(stack->TopStateType());
    // With no active scene the answer is an empty string.
    return Scenes::Active() ? Scenes::Active().Name() : "";
}

Json::Value GameDescription::DescribeGame() {
    const Scene scene = Scenes::Find(GAME_SCENE_NAME);
    if (!scene)
        throw std::runtime_error("No game is running");
    // State and events come from the same scene's container, so both describe the same game.
    Container& game = scene.SceneContainer();
    return Json::Object{{"dump", GameStateUtilities::DEBUG_DumpGameState(&game.Resolve<GameState>())},
                        {"events", game.Resolve<GameManager>().DEBUG_GetExecutedEvents()}};
}

} // namespace Corvanta
