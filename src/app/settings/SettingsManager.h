#pragma once

#include "core/Event.h"
#include "core/data/Enum.h"
#include "engine/Math.h"

namespace Corvanta {

class LanguageController;
class MusicController;
class SFXController;
class StorageManager;

BOOST_DEFINE_ENUM_CLASS(GameAnimationSpeed, Normal, Fast)

/// The player's settings. They are read on first use, changed in memory, and stored only by
/// `SaveAppliedSettings`. The volumes and the language apply at once; the others where they are read.
class SettingsManager {
public:
    Event<> OnShowPlayerInfoChanged;

    void Construct(LanguageController& language, StorageManager& storage, SFXController& sfx,
                   MusicController& music);

    bool IsVibrationOn() { return Store().VibrationOn; }
    bool IsBatterySavingModeOn() { return Store().BatterySavingOn; }
    bool IsShowPlayerInfo() { return Store().ShowPlayerInfo; }
    float SFXVolume() { return Store().SfxVolume; }
    float MusicVolume() { return Store().MusicVolume; }
    const std::string& LanguageCode() { return Store().LanguageCode; }
    bool IsVsync() { return Store().Vsync; }
    int FrameRate() { return Store().FrameRate; }
    GameAnimationSpeed GameSpeed() { return Store().GameSpeed; }
    bool IsSimplifiedMap() { return Store().SimplifiedMap; }
    bool IsCrossPlayOn() { return Store().CrossPlayOn; }

    void SetVibrationOn(bool isOn) { Store().VibrationOn = isOn; }
    void SetBatterySavingModeOn(bool isOn) { Store().BatterySavingOn = isOn; }
    void SetShowPlayerInfo(bool isShown);
    void SetSFXVolume(float volume);
    void SetMusicVolume(float volume);
    void SetLanguageCode(std::string code);
    void SetVsync(bool isOn) { Store().Vsync = isOn; }
    void SetFrameRate(int frameRate) { Store().FrameRate = frameRate; }
    void SetGameSpeed(GameAnimationSpeed speed) { Store().GameSpeed = speed; }
    void SetSimplifiedMap(bool isOn) { Store().SimplifiedMap = isOn; }
    void SetCrossPlayOn(bool isOn) { Store().CrossPlayOn = isOn; }

    void SaveAppliedSettings();

    using Resolutions = std::vector<glm::ivec2>;

    static glm::ivec2 GetGameResolution();
    static Resolutions GetAvailableResolutions();

    /// The position of that size, or else of the one before the first that would hold it.
    static int GetClosestResolutionIndex(const Resolutions& available = GetAvailableResolutions(),
                                         glm::ivec2 size = GetGameResolution());

private:
    struct SettingsStore {
        bool VibrationOn, BatterySavingOn, ShowPlayerInfo;
        float SfxVolume, MusicVolume;
        std::string LanguageCode;
        bool Vsync, CrossPlayOn;
        int FrameRate;
        GameAnimationSpeed GameSpeed;
        bool SimplifiedMap;
    };

    SettingsStore& Store() {
        return m_SettingsStore ? *m_SettingsStore : m_SettingsStore.emplace(LoadSettingsStore());
    }
    SettingsStore LoadSettingsStore() const;

    std::optional<SettingsStore> m_SettingsStore;
    LanguageController* m_LanguageController = nullptr;
    StorageManager* m_StorageManager = nullptr;
    SFXController* m_SFXController = nullptr;
    MusicController* m_MusicController = nullptr;
};

} // namespace Corvanta
