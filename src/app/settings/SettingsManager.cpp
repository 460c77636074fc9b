#include "app/settings/SettingsManager.h"

#include "app/audio/MusicController.h"
#include "app/audio/SFXController.h"
#include "app/settings/LanguageController.h"
#include "app/storage/StorageManager.h"
#include "app/switches/PlatformChecker.h"
#include "core/data/Lists.h"
#include "engine/system/Screen.h"

namespace Corvanta {
namespace {

constexpr std::string_view VIBRATION_KEY = "S_VIB", BATTERY_SAVING_MODE_KEY = "S_BATTERY_SAVING_MODE",
                           SHOW_PLAYER_INFO_KEY = "S_PINF", SFX_VOLUME_KEY = "S_SFX",
                           MUSIC_VOLUME_KEY = "S_MUS", LANGUAGE_KEY = "S_LNG", VSYNC_KEY = "S_VSYNC",
                           FRAMERATE_KEY = "S_FPS", GAME_ANIMATION_SPEED_KEY = "S_GAS",
                           SIMPLIFIED_MAP_KEY = "S_SIMPLIFIED_MAP", CROSSPLAY_KEY = "S_CROSSPLAY";

constexpr bool VIBRATION_DEFAULT = true, BATTERY_SAVING_MODE_DEFAULT = true, SHOW_PLAYER_INFO_DEFAULT = false,
               CROSSPLAY_DEFAULT = false, SIMPLIFIED_MAP_DEFAULT = false;
constexpr float SFX_VOLUME_DEFAULT = 0.75f, MUSIC_VOLUME_DEFAULT = 0.75f;
constexpr int FPS_DEFAULT = 60;
constexpr GameAnimationSpeed GAME_ANIMATION_SPEED_DEFAULT = GameAnimationSpeed::Normal;

} // namespace

void SettingsManager::Construct(LanguageController& language, StorageManager& storage, SFXController& sfx,
                                MusicController& music) {
    m_LanguageController = &language;
    m_StorageManager = &storage;
    m_SFXController = &sfx;
    m_MusicController = &music;
}

SettingsManager::SettingsStore SettingsManager::LoadSettingsStore() const {
    const StorageManager& storage = *m_StorageManager;
    const bool isAlwaysCrossPlay =
        PlatformChecker::IsSwitch() || PlatformChecker::IsStandalone() || PlatformChecker::IsMobile();
    return {
        .VibrationOn = storage.GetBool(VIBRATION_KEY, VIBRATION_DEFAULT),
        .BatterySavingOn = storage.GetBool(BATTERY_SAVING_MODE_KEY, BATTERY_SAVING_MODE_DEFAULT),
        .ShowPlayerInfo = storage.GetBool(SHOW_PLAYER_INFO_KEY, SHOW_PLAYER_INFO_DEFAULT),
        .SfxVolume = storage.GetFloat(SFX_VOLUME_KEY, SFX_VOLUME_DEFAULT),
        .MusicVolume = storage.GetFloat(MUSIC_VOLUME_KEY, MUSIC_VOLUME_DEFAULT),
        .LanguageCode = storage.GetString(LANGUAGE_KEY, m_LanguageController->DefaultLanguageCode()),
        .Vsync = storage.GetBool(VSYNC_KEY, true),
        .CrossPlayOn = isAlwaysCrossPlay || storage.GetBool(CROSSPLAY_KEY, CROSSPLAY_DEFAULT),
        .FrameRate = storage.GetInt(FRAMERATE_KEY, FPS_DEFAULT),
        .GameSpeed =
            GameAnimationSpeed(storage.GetInt(GAME_ANIMATION_SPEED_KEY, int(GAME_ANIMATION_SPEED_DEFAULT))),
        .SimplifiedMap = storage.GetBool(SIMPLIFIED_MAP_KEY, SIMPLIFIED_MAP_DEFAULT),
    };
}

void SettingsManager::SaveAppliedSettings() {
    const SettingsStore& store = Store();
    StorageManager& storage = *m_StorageManager;
    storage.SetBool(VIBRATION_KEY, store.VibrationOn);
    storage.SetBool(BATTERY_SAVING_MODE_KEY, store.BatterySavingOn);
    storage.SetFloat(SFX_VOLUME_KEY, store.SfxVolume);
    storage.SetFloat(MUSIC_VOLUME_KEY, store.MusicVolume);
    storage.SetString(LANGUAGE_KEY, store.LanguageCode);
    storage.SetBool(VSYNC_KEY, store.Vsync);
    storage.SetInt(FRAMERATE_KEY, store.FrameRate);
    storage.SetInt(GAME_ANIMATION_SPEED_KEY, int(store.GameSpeed));
    storage.SetBool(SHOW_PLAYER_INFO_KEY, store.ShowPlayerInfo);
    storage.SetBool(CROSSPLAY_KEY, store.CrossPlayOn);
    storage.SetBool(SIMPLIFIED_MAP_KEY, store.SimplifiedMap);
    storage.Save();
}

void SettingsManager::SetShowPlayerInfo(bool isShown) {
    if (std::exchange(Store().ShowPlayerInfo, isShown) != isShown)
        OnShowPlayerInfoChanged();
}

void SettingsManager::SetSFXVolume(float volume) {
    m_SFXController->ApplyVolume(Store().SfxVolume = volume);
}

void SettingsManager::SetMusicVolume(float volume) {
    m_MusicController->ApplyVolume(Store().MusicVolume = volume);
}

void SettingsManager::SetLanguageCode(std::string code) {
    m_LanguageController->SetCurrentLanguageCode(Store().LanguageCode = std::move(code));
}

// A full-screen window covers the display at its current size, so the window's size serves in both modes.
glm::ivec2 SettingsManager::GetGameResolution() {
    return {Screen::Width(), Screen::Height()};
}

// The sizes offered are those of the current display mode, all at its one refresh rate, so none is dropped
// for another rate.
SettingsManager::Resolutions SettingsManager::GetAvailableResolutions() {
    return SortedBy(Screen::Resolutions(), [](glm::ivec2 size) { return std::pair(size.x, size.y); });
}

int SettingsManager::GetClosestResolutionIndex(const Resolutions& available, glm::ivec2 size) {
    const auto roomy = std::ranges::find_if(
        available, [&](glm::ivec2 entry) { return entry.x >= size.x && entry.y >= size.y; });
    const int index = int(roomy - available.begin());
    return roomy != available.end() && *roomy == size ? index : std::max(index - 1, 0);
}

} // namespace Corvanta
