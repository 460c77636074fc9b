/*
 * Starts the next load as soon as its component starts, with PreGameSceneSetupInfo choosing
 * between menus and game. Both routes bring up the loading scene first; the game route then cleans
 * up and loads the board and the game scene in turn. Construct must run before Start, and only the
 * input manager may be null.
 */
#include "app/assets/PlayerAssetManager.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/scenes/SceneLoader.h"
#include "core/Log.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

/// Leads from the pre-game scene, behind the loading screen, into the menus or into a game.
class PreGameManager : public Component {
public:
    void Construct(SceneLoader& sceneLoader, PreGameSceneSetupInfo& setupInfo, PlayerAssetManager& assets,
                   CorvantaInputManager* input) {
        m_SceneLoader = &sceneLoader;
        m_PreGameSceneSetupInfo = &setupInfo;
        m_PlayerAssetManager = &assets;
        m_Input = input;
    }

protected:
    void Start() override {
        if (m_PreGameSceneSetupInfo->TargetScene == PreGameSetupTargetScene::GAME)
            GameLoadRoutine(m_PreGameSceneSetupInfo->Map);
        else
            InitialLoadRoutine();
    }

private:
    Task<> InitialLoadRoutine() {
        co_await m_SceneLoader->LoadLoadingScene();
        // The callback captures nothing, so it does not depend on this component still being
        // there.
        m_SceneLoader->LoadFrontEndScene(m_PreGameSceneSetupInfo->m_IsBackgroundTaskInProgressCb, true)
            .OnDone([] { Log::Info("Initial front end scene loaded"); });
    }

    Task<> GameLoadRoutine(std::string map) {
        co_await m_SceneLoader->LoadLoadingScene();
        // The handles go first, as FreeUpResources releases only what is no longer in use.
        m_PlayerAssetManager->ReleaseAllHandles();
        SceneLoader::FreeUpResources();
        if (m_Input) {
            m_Input->EndGameCleanup();
            m_Input->ApplyInGameInputActionMaps();
        }

        // The board and the game scene each fill half the bar: it stands at 0.5 once the board is
        // loaded.
        m_SceneLoader->NumOfScenesForLoadingBar = 2;
        Log::Info("Loading map: " + map);
        co_await m_SceneLoader->LoadBoard(map);
        // Or what the game makes without a parent would end with this scene.
        co_await m_SceneLoader->SetActiveScene(map);
        co_await m_SceneLoader->LoadGameScene();
        // Not awaited, since it unloads the pre-game scene itself.
        m_SceneLoader->UncoverGame();
    }

    SceneLoader* m_SceneLoader = nullptr;
    PreGameSceneSetupInfo* m_PreGameSceneSetupInfo = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    CorvantaInputManager* m_Input = nullptr;
};
CORVANTA_COMPONENT(PreGameManager)

} // namespace Corvanta
