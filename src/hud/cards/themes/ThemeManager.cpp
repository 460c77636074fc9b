#include "hud/cards/themes/ThemeManager.h"

#include "core/Log.h"
#include "core/data/JsonMapping.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void ThemeManager::Construct(GameState& gameState) {
    m_GameState = &gameState;
}

void ThemeManager::Initialise() {
    m_IsInitialised = true;
    std::error_code noFolder;
    std::vector<Files::Path> files(std::filesystem::directory_iterator(OverridesFolder, noFolder), {});
    std::ranges::sort(files);

    for (const auto& file : files) {
        std::optional<OverrideConfig> config;
        try {
            config = Json::Read<OverrideConfig>(Files::Read(file));
            config->ParseDateTimes();
            m_Overrides.push_back(*config);
        } catch (const std::exception&) {
            // The file is left out whole: with a malformed start it would count as begun long ago, and a
            // slip in a date would put the override in force at once.
            Log::Error("Failed to parse theme overrides.");
            if (config)
                Log::Error("start string was: " + config->StartTimestampString +
                           ". end: " + config->EndTimestampString);
            Log::Exception(std::current_exception());
            return;
        }
    }
}

std::string ThemeManager::CheckForThemeIdOverride(const std::string& mapId) const {
    const DateTime now = Clock::UtcNow();
    for (const OverrideConfig& config : m_Overrides) {
        if (Contains(config.MapsToOverride, mapId) && config.StartTimestamp < now &&
            now < config.EndTimestamp) {
            Log::Info("Found a theme override for " + mapId + ": " + config.ThemeId);
            return config.ThemeId;
        }
    }
    return "";
}

void ThemeManager::LoadThemeAssetsForMap(const std::string& mapId) {
    if (!m_IsInitialised)
        Initialise();
    const DataProvider& data = *m_GameState->DataProvider;
    const MapRawData* map = data.m_Maps.GetMapData(mapId);
    if (!map)
        throw std::out_of_range("There is no map " + mapId);

    const std::string overrideId = CheckForThemeIdOverride(mapId);
    const std::string& themeId = overrideId.empty() ? map->ThemeId : overrideId;
    Theme theme{.Id = map->ThemeId, .RawData = data.m_ThemeData.GetThemeDataForId(themeId)};
    // Checked before the theme is put in: one without its row has no card materials, and every card that
    // applied it would fail.
    if (!theme.RawData)
        throw std::out_of_range("There is no theme " + themeId);

    if (Assets::HasSprite(theme.RawData->CardBackTex))
        theme.CardBackTexture = Assets::LoadSprite(theme.RawData->CardBackTex);
    else
        Log::Error("Theme assets failed to load");
    m_GameState->SetTheme(std::make_shared<const Theme>(std::move(theme)));
}

} // namespace Corvanta
