/*
 * Loads all labelled templates and sprites into a static map and then starts the pre-game scene.
 * `Start` resets the counters and the screen before `Preload` initialises the asset system and
 * runs `PreloadType` once per type. Both runs share the counters behind the progress bar.
 */
#include "devtools/preload/AssetsPreloader.h"

#include "core/Log.h"
#include "core/async/Wait.h"

#include <fmt/format.h>

namespace Corvanta {
namespace {

const std::map<AddressedAssetType, std::string> kPreloadLabels{
    {AddressedAssetType::Template, "preload-go"},
    {AddressedAssetType::Sprite, "preload-sprite"},
};

const char* NameOf(AddressedAssetType type) {
    return type == AddressedAssetType::Sprite ? "Sprite" : "Template";
}

} // namespace

AssetsPreloader::AssetsPreloader(IAddressedAssets& assets, LoadingScreen screen,
                                 std::function<Task<>()> loadPreGameScene)
    : m_Assets(assets), m_Screen(std::move(screen)), m_LoadPreGameScene(std::move(loadPreGameScene)) {}

std::string AssetsPreloader::GetPreloadLabel(AddressedAssetType type) {
    // Throws `std::out_of_range` for a type that has no label in the table.
    return kPreloadLabels.at(type);
}

Task<> AssetsPreloader::Start() {
    m_LoadedAssetsCount = m_TotAssetsCount = 0;
    m_Screen.ShowPanel(true);
    m_Screen.ShowBar(false);
    co_await Preload();
}

Task<> AssetsPreloader::Preload() {
    Log::Info("Starting asset preload.");
    co_await m_Assets.Initialise();
    Task<> templates = PreloadType(AddressedAssetType::Template);
    Task<> sprites = PreloadType(AddressedAssetType::Sprite);
    co_await templates;
    co_await sprites;
    Log::Info("Asset preload complete.");
    // Reached even when a type's locations could not be loaded, since `PreloadType` logs that and
    // returns normally.
    co_await m_LoadPreGameScene();
}

Task<> AssetsPreloader::PreloadType(AddressedAssetType type) {
    const std::string label = GetPreloadLabel(type);
    const auto locations = co_await m_Assets.LoadResourceLocations(label, type);
    m_Screen.ShowBar(true);
    if (!locations) {
        Log::Error(
            fmt::format("Couldn't load {0} resource locations with label \"{1}\".", NameOf(type), label));
        co_return;
    }
    // The total grows as each type's list arrives, so the bar can step back: 10 of 10, then 11 of
    // 20 once ten sprites have joined.
    m_TotAssetsCount += static_cast<int>(locations->size());
    for (const ResourceLocation& location : *locations) {
        const std::string& key = location.PrimaryKey;
        if (!AssetExists(key)) {
            // It stays in the total, so the bar tells that something was missing.
            Log::Info("Asset with key \"" + key + "\" not found. Skipping.");
            continue;
        }
        Log::Info("Preloading key: " + key + ".");
        // The right side is evaluated first, so the map gains an entry only after the load has
        // finished.
        s_Assets[type][key] = co_await m_Assets.Load(key, type);
        ++m_LoadedAssetsCount;
        // The total already includes this asset, so it is never zero here.
        m_Screen.SetProgress(static_cast<float>(m_LoadedAssetsCount) / static_cast<float>(m_TotAssetsCount));
    }
}

} // namespace Corvanta
