/*
 * Binds the loading screen to the life of this component: Start shows the panel and subscribes to
 * SceneLoader's progress, and destruction unsubscribes. Construct must run before Start, which
 * uses both pointers unchecked.
 */
#include "app/scenes/SceneLoader.h"
#include "frontend/start/LoadingScreenController.h"

namespace Corvanta {

/// Shows the loading screen, and adds the scenes' progress up to one bar.
class LoadingSceneManager : public Component {
public:
    void Construct(LoadingScreenController& loadingScreen, SceneLoader& sceneLoader) {
        m_LoadingScreenController = &loadingScreen;
        m_SceneLoader = &sceneLoader;
    }

protected:
    void Start() override { ShowLoadingScreen(); }
    void OnDestroyed() override { HideLoadingScreen(); }

private:
    void ShowLoadingScreen() {
        m_LoadingScreenController->ShowPanel(true);
        // Hidden until the first progress report, which also tells whether this load wants a bar.
        m_LoadingScreenController->ShowSlider(false);
        m_SceneLoader->m_OnProgressUpdate.Add(this, &LoadingSceneManager::OnLoadProgressUpdate);
    }

    void HideLoadingScreen() {
        // Null if the component is destroyed without Construct having run.
        if (m_SceneLoader)
            m_SceneLoader->m_OnProgressUpdate.Remove(this, &LoadingSceneManager::OnLoadProgressUpdate);
    }

    void OnLoadProgressUpdate(std::string scene, float fraction) {
        // Replaces the scene's earlier share, so repeated reports do not add up. Shares of 0.5 and
        // 0.25 from two scenes put the bar at 0.75.
        m_SceneNameToProgress[scene] = fraction;
        float sum = 0;
        for (const auto& [name, share] : m_SceneNameToProgress)
            sum += share;
        m_LoadingScreenController->ShowSlider(m_SceneLoader->IsLoadingBarShown);
        m_LoadingScreenController->SetProgress(sum);
    }

    std::map<std::string, float> m_SceneNameToProgress;
    LoadingScreenController* m_LoadingScreenController = nullptr;
    SceneLoader* m_SceneLoader = nullptr;
};
CORVANTA_COMPONENT(LoadingSceneManager)

} // namespace Corvanta
