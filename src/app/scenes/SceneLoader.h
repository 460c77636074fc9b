#pragma once

#include "engine/scene/Scenes.h"

#include <set>

namespace Corvanta {

inline constexpr std::string_view STARTUP_SCENE_NAME = "StartupScene", PREGAME_SCENE_NAME = "PreGameScene",
                                  LOADING_SCENE_NAME = "LoadingScene", FRONTEND_SCENE_NAME = "FrontEndScene",
                                  GAME_SCENE_NAME = "GameScene", PRELOADING_SCENE_NAME = "PreloadingScene";

/// Loads and unloads every scene, and outlives them all.
///
/// A load that fails is logged and leads back to the menus; if those are what failed, the program ends.
/// Its task is cancelled then, as is that of a scene that is loading already.
class SceneLoader : public TaskOwner {
public:
    using Condition = std::function<bool()>;

    /// The least seconds that a load takes. For developers.
    static inline float DEBUG_LoadingDelay = 0;

    /// With a scene's name and its share of the bar.
    Event<std::string, float> m_OnProgressUpdate;
    int NumOfScenesForLoadingBar = 1;
    bool IsLoadingBarShown = true;

    Task<> LoadPreGameScene() {
        return LoadSceneRoutine(std::string(PREGAME_SCENE_NAME), LoadSceneMode::Single);
    }
    Task<> LoadPreloadingScene() {
        return LoadSceneRoutine(std::string(PRELOADING_SCENE_NAME), LoadSceneMode::Single);
    }
    Task<> LoadLoadingScene() {
        return LoadSceneRoutine(std::string(LOADING_SCENE_NAME), LoadSceneMode::Additive);
    }
    Task<> LoadGameScene() { return LoadSceneRoutine(std::string(GAME_SCENE_NAME), LoadSceneMode::Additive); }
    Task<> LoadTestScene(std::string name) {
        return LoadSceneRoutine(std::move(name), LoadSceneMode::Additive);
    }

    /// The scene is held back while `isLoadingTaskInProgress`.
    Task<> LoadFrontEndScene(Condition isLoadingTaskInProgress = {}, bool isLoadingBarShown = false);

    /// Waits for any load that is under way.
    Task<> LoadBoard(std::string boardName);

    /// Makes the board the scene to which new objects without a parent belong, once it is loaded.
    Task<> SetActiveScene(std::string chosenTheme);

    Task<> UnloadScene(Scene scene) { return Scenes::Unload(scene); }
    Task<> UnloadLoadingScene() { return UnloadScene(Scenes::Find(LOADING_SCENE_NAME)); }

    /// Lets go of the assets that nothing uses any more.
    static void FreeUpResources();

    /// Takes away the two scenes that covered a game while it loaded.
    Task<> UncoverGame();

    /// Covers the game, and goes on to the menus.
    Task<> LeaveGame();

    bool IsSceneLoaded(std::string_view sceneName) const;
    bool IsBoardLoaded(std::string_view boardName) const {
        return m_scenesLoading.empty() && IsSceneLoaded(boardName);
    }
    static std::string GetBoardSceneName(std::string_view boardName) {
        return std::string(kBoardPrefix).append(boardName);
    }

    /// Empty if there is none.
    static Scene LoadedBoard();

private:
    static constexpr std::string_view kBoardPrefix = "MAP_";

    /// The engine's progress stops here until the scene may be shown.
    static constexpr float ENGINE_MAX_LOADING_PROGRESS = SceneLoad::kReadyProgress;

    Task<> WaitForSceneToCompleteLoad(std::string sceneName);

    Task<> LoadSceneRoutine(std::string name, LoadSceneMode mode, Condition isHeld = {},
                            bool isBarShown = true);
    void Recover(const std::string& failedScene, std::exception_ptr failure);

    std::set<std::string> m_scenesLoading;
};

} // namespace Corvanta
