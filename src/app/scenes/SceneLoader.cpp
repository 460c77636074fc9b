/*
 * Runs scene loads as coroutines and chains them into the ways into and out of a game. Loads pass
 * through LoadSceneRoutine, which keeps the scene's name in m_scenesLoading from the request until
 * activation has ended; LoadBoard and LeaveGame wait for that set to be empty. A failed load goes
 * to Recover, while its awaiter sees a cancellation instead of the original error.
 */
#include "app/scenes/SceneLoader.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Assets.h"
#include "engine/system/Application.h"

namespace Corvanta {

Task<> SceneLoader::LoadFrontEndScene(Condition isLoadingTaskInProgress, bool isLoadingBarShown) {
    // A game load leaves this at 2, with which the bar would stop halfway for the single scene
    // here.
    NumOfScenesForLoadingBar = 1;
    return LoadSceneRoutine(std::string(FRONTEND_SCENE_NAME), LoadSceneMode::Single,
                            std::move(isLoadingTaskInProgress), isLoadingBarShown);
}

Task<> SceneLoader::LoadBoard(std::string boardName) {
    // Waits for a load under way rather than ignoring the board, which would leave the game load waiting
    // for ever.
    co_await WaitUntil(this, [this] { return m_scenesLoading.empty(); });
    co_await LoadSceneRoutine(GetBoardSceneName(boardName), LoadSceneMode::Additive);
}

Task<> SceneLoader::SetActiveScene(std::string chosenTheme) {
    const std::string sceneName = GetBoardSceneName(chosenTheme);
    // The scene must be there before Find looks it up. Takes the board's bare name: "forest" is
    // looked for as "MAP_forest".
    co_await WaitForSceneToCompleteLoad(sceneName);
    Scenes::SetActive(Scenes::Find(sceneName));
}

Task<> SceneLoader::WaitForSceneToCompleteLoad(std::string sceneName) {
    co_await WaitUntil(this, [this, sceneName] { return IsSceneLoaded(sceneName); });
}

void SceneLoader::FreeUpResources() {
    Assets::ReleaseUnused();
}

Task<> SceneLoader::UncoverGame() {
    co_await UnloadLoadingScene();
    // Goes last, because LeaveGame takes the absence of the pre-game scene as the sign that both
    // covers are gone.
    co_await UnloadScene(Scenes::Find(PREGAME_SCENE_NAME));
    FreeUpResources();
}

Task<> SceneLoader::LeaveGame() {
    // A game can end as it starts, while the scenes that covered it are still going.
    co_await WaitUntil(this,
                       [this] { return m_scenesLoading.empty() && !IsSceneLoaded(PREGAME_SCENE_NAME); });
    co_await LoadLoadingScene();
    Tween::Reset();
    if (!ScriptingDefineChecker::IsVlwUseController())
        co_await LoadPreloadingScene();
    co_await LoadFrontEndScene();
}

Task<> SceneLoader::LoadSceneRoutine(std::string name, LoadSceneMode mode, Condition isHeld,
                                     bool isBarShown) {
    // The first load carries on undisturbed; only the second request is cancelled, without a call
    // to Recover.
    if (!m_scenesLoading.insert(name).second) {
        Log::Error("Scene is being loaded more than once: " + name);
        throw OperationCancelledException();
    }
    IsLoadingBarShown = isBarShown;
    const TimeSpan earliestEnd = Clock::SinceStartup() + TimeSpan::FromSeconds(DEBUG_LoadingDelay);
    const SceneLoad load = Scenes::Load(name, mode, true);
    const auto report = [&](float share) {
        // With two scenes a finished one reports 0.5. The count must be at least 1, as it is the
        // divisor.
        m_OnProgressUpdate(name, std::min(share, 1.0f) / float(NumOfScenesForLoadingBar));
    };

    // Holds the scene back until it is ready, its condition has cleared and the delay has passed.
    // A load that has stopped running, as after a failure, ends the loop at once, whatever the
    // condition says.
    while (load.Done().IsRunning() && (load.Progress() < ENGINE_MAX_LOADING_PROGRESS ||
                                       (isHeld && isHeld()) || Clock::SinceStartup() < earliestEnd)) {
        report(load.Progress() / ENGINE_MAX_LOADING_PROGRESS);
        co_await NextFrame();
    }
    report(1);
    load.AllowActivation();
    co_await WhenAny(load.Done());
    // Only now, not as activation is allowed: whoever waits for no scene to be loading goes on to use
    // the scenes, and one that is still being activated is not there to use yet.
    m_scenesLoading.erase(name);
    // The name has left the set by now even if the load failed; otherwise LoadBoard and LeaveGame
    // would wait for ever.
    if (!load.Done().IsSucceeded()) {
        Recover(name, load.Done().Exception());
        throw OperationCancelledException();
    }
}

void SceneLoader::Recover(const std::string& failedScene, std::exception_ptr failure) {
    const std::string problem =
        fmt::format("The scene {0} cannot be loaded: {1}", failedScene, MessageOf(failure));
    Log::Error(problem);
    // If this second load fails as well, it comes back here under the front end's name and the
    // program ends, so recovery cannot go round in circles.
    if (failedScene != FRONTEND_SCENE_NAME)
        return void(LoadFrontEndScene());
    fmt::print(stderr, "{0}\n", problem);
    Application::Quit(1);
}

bool SceneLoader::IsSceneLoaded(std::string_view sceneName) const {
    // Matches part of a name, so "forest" finds "MAP_forest". An empty name would match every
    // scene and is refused.
    return !sceneName.empty() && std::ranges::any_of(Scenes::Loaded(), [&](const Scene& scene) {
        return scene.Name().find(sceneName) != std::string::npos;
    });
}

Scene SceneLoader::LoadedBoard() {
    const auto scenes = Scenes::Loaded();
    const Scene* board =
        FindIf(scenes, [](const Scene& scene) { return scene.Name().starts_with(kBoardPrefix); });
    // The pointer leads into the local list, so the scene itself is returned.
    return board ? *board : Scene();
}

} // namespace Corvanta
