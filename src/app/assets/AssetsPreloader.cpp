#include "app/assets/PlayerAssetManager.h"
#include "app/scenes/SceneLoader.h"
#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "frontend/start/LoadingScreenController.h"

namespace Corvanta {

/// In the browser edition, loads every template behind the loading bar and then goes on to the menus.
class AssetsPreloader : public Component {
public:
    void Construct(LoadingScreenController& loadingScreen, SceneLoader& sceneLoader,
                   PlayerAssetManager& assets) {
        m_LoadingScreenController = &loadingScreen;
        m_SceneLoader = &sceneLoader;
        m_Assets = &assets;
    }

protected:
    void Start() override {
        m_LoadingScreenController->ShowPanel(true);
        m_LoadingScreenController->ShowSlider(false);
        // The scene is also passed through on the way out of a game.
        if (PlatformChecker::IsWebGL() && !std::exchange(m_Assets->IsPreloaded, true))
            Preload();
    }

private:
    Task<> Preload() {
        Log::Info("Starting asset preload.");
        m_LoadingScreenController->ShowSlider(true);
        const auto keys = Assets::TemplateAddresses();
        for (int loaded = 0; const auto& key : keys) {
            Log::Info("Preloading key: " + key + ".");
            Log::Catching([&] { m_Assets->GetAsset<Template>(key, {}); });
            m_LoadingScreenController->SetProgress(float(++loaded) / float(Count(keys)));
            co_await NextFrame();
        }
        Log::Info("Asset preload complete.");
        m_SceneLoader->LoadPreGameScene();
    }

    LoadingScreenController* m_LoadingScreenController = nullptr;
    SceneLoader* m_SceneLoader = nullptr;
    PlayerAssetManager* m_Assets = nullptr;
};
CORVANTA_COMPONENT(AssetsPreloader)

} // namespace Corvanta
