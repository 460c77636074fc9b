#pragma once

#include "app/audio/AudioContentAsset.h"
#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/sound/Mixer.h"

#include <map>
#include <span>

namespace Corvanta {

class SettingsManager;

/// Plays sounds by id on a fixed number of sources, at the volume of one of the player's settings.
class AudioController : public IInitializable, public TaskOwner {
public:
    Event<float> OnVolumeChanged;

    void Construct(SettingsManager& settings) { m_SettingsManager = &settings; }
    void Initialize() override { SetVolumeBasedOnPrefs(); }

    float Volume() const { return m_Volume; }
    void ApplyVolume(float newVolume);
    void SetVolumeBasedOnPrefs() { ApplyVolume(GetPrefsVolume()); }

    /// A scene's own sounds. They replace any with the same id until they are unloaded.
    void RegisterDynamicAudioContent(const AudioContentAsset& content);
    void UnloadAllDynamicAudioContent();

    /// Tells whether it started. An id that no content defines is recorded as a mistake.
    bool Play(std::string_view sfxName, float pitch = 1, bool playMultiple = true, Action onComplete = {});
    void Stop(std::string_view sfxName);
    void StopAll();
    bool IsPlaying(std::string_view sfxName) const { return GetSourcePlayingSfx(sfxName) != nullptr; }

    /// Starts the sound, silent, if it is not playing.
    Task<> FadeSfx(std::string sfxName, float targetVolume, float duration, bool stopOnComplete);
    Task<> FadeOutSfx(std::string sfxName, float duration, bool stopOnComplete) {
        return FadeSfx(std::move(sfxName), 0, duration, stopOnComplete);
    }
    Task<> FadeInSfx(std::string sfxName, float duration) {
        return FadeSfx(std::move(sfxName), m_Volume, duration, false);
    }

protected:
    AudioController(Mixer& mixer, AudioContentAsset staticContent, int sourceCount, float volumeCap);

    virtual float GetPrefsVolume() const = 0;
    virtual bool IsSfxEnabled(const SFXEntry&) const { return true; }

    SettingsManager* m_SettingsManager = nullptr;

private:
    struct Source {
        Mixer::Voice Voice;
        SFXEntry Entry;
    };

    /// Dynamic content comes last, so that it wins.
    void UpdateSfxIndex();
    void AddAudioContentListToSfxIndex(std::span<const AudioContentAsset> contents);
    const SFXEntry* GetSfxEntry(std::string_view sfxName) const;
    static std::string GetRandomClip(const SFXEntry& entry);

    bool CanPlay(const SFXEntry& entry, bool playMultiple) const;
    Source* GetAvailableAudioSource();
    Source* GetSourcePlayingSfx(std::string_view sfxName);
    const Source* GetSourcePlayingSfx(std::string_view sfxName) const;
    void StopSource(Source& source);
    Task<> OnPlayCompleteRoutine(TimeSpan duration, Action onComplete);

    Mixer& m_Mixer;
    AudioContentAsset m_StaticAudioContent;
    std::vector<AudioContentAsset> m_DynamicAudioContent;
    std::vector<Source> m_StaticAudioSources;
    float m_VolumeCap, m_Volume = 1;
    std::map<std::string, SFXEntry, std::less<>> m_SfxIndex;
    std::map<std::string, TimeSpan> m_LastSfxPlayTimes;
};

} // namespace Corvanta
