/*
 * Plays sounds by id on a fixed pool of sources. Static and dynamic content are merged into one
 * index; Play looks the id up there, asks CanPlay, takes a source and starts a voice on the mixer.
 * Each source remembers its voice and entry, which is how later calls find a sound to stop, fade
 * or change in volume. The music and effects controllers supply their volumes from the settings.
 */
#include "app/audio/AudioController.h"

#include "app/audio/MusicController.h"
#include "app/audio/SFXController.h"
#include "app/settings/SettingsManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"

namespace Corvanta {

AudioContentAsset AudioContentAsset::Load(std::string_view name) {
    return {Json::Read<std::vector<SFXEntry>>(
        Files::Read(Files::AssetsFolder() / "audio" / fmt::format("{0}.json", name)))};
}

AudioController::AudioController(Mixer& mixer, AudioContentAsset staticContent, int sourceCount,
                                 float volumeCap)
    : m_Mixer(mixer),
      m_StaticAudioContent(std::move(staticContent)),
      m_StaticAudioSources(sourceCount),
      m_VolumeCap(volumeCap) {
    // There is no dynamic content yet; the call is made because it also builds the index from the
    // static content.
    UnloadAllDynamicAudioContent();
}

void AudioController::ApplyVolume(float newVolume) {
    // With a cap of 0.5 and a setting of 0.8 m_Volume is 0.4, and an entry with multiplier 0.5
    // plays at 0.2.
    m_Volume = m_VolumeCap * newVolume;
    for (const Source& source : m_StaticAudioSources)
        m_Mixer.SetVolume(source.Voice, m_Volume * source.Entry.m_VolumeMultiplier);
    OnVolumeChanged(m_Volume);
}

void AudioController::RegisterDynamicAudioContent(const AudioContentAsset& content) {
    m_DynamicAudioContent.push_back(content);
    UpdateSfxIndex();
}

void AudioController::UnloadAllDynamicAudioContent() {
    m_DynamicAudioContent.clear();
    UpdateSfxIndex();
}

// Dynamic content is added last, so it replaces a static entry with the same id. Rebuilding from
// scratch brings the static one back after an unload.
void AudioController::UpdateSfxIndex() {
    m_SfxIndex.clear();
    AddAudioContentListToSfxIndex({&m_StaticAudioContent, 1});
    AddAudioContentListToSfxIndex(m_DynamicAudioContent);
}

void AudioController::AddAudioContentListToSfxIndex(std::span<const AudioContentAsset> contents) {
    for (const AudioContentAsset& content : contents)
        for (const SFXEntry& entry : content.m_AudioTracks)
            m_SfxIndex[entry.m_Id] = entry;
}

// The pointer leads into the index and is good only until the next UpdateSfxIndex.
const SFXEntry* AudioController::GetSfxEntry(std::string_view sfxName) const {
    const auto found = m_SfxIndex.find(sfxName);
    return found == m_SfxIndex.end() ? nullptr : &found->second;
}

std::string AudioController::GetRandomClip(const SFXEntry& entry) {
    return entry.m_AudioClips.empty() ? entry.m_Id
                                      : entry.m_AudioClips[Random::Range(0, Count(entry.m_AudioClips))];
}

bool AudioController::Play(std::string_view sfxName, float pitch, bool playMultiple, Action onComplete) {
    const SFXEntry* found = GetSfxEntry(sfxName);
    if (!found) {
        Log::Mistake(fmt::format("No audio content defines \"{0}\"", sfxName));
        return false;
    }
    const SFXEntry& entry = *found;
    // A refused sound or a lack of sources is an ordinary outcome, so it returns false without a
    // log entry, and onComplete is never called.
    Source* source = CanPlay(entry, playMultiple) ? GetAvailableAudioSource() : nullptr;
    if (!source)
        return false;

    // Picked once, so that the clip played is also the one whose length times onComplete.
    const std::string clip = GetRandomClip(entry);
    // The source may still be playing if it was taken from another sound.
    StopSource(*source);
    *source = {m_Mixer.Play(clip, m_Volume * entry.m_VolumeMultiplier, entry.m_Loop, pitch), entry};
    m_LastSfxPlayTimes[entry.m_Id] = Clock::SinceStartup();
    // This is a timer of its own, not tied to the voice: onComplete still runs if the sound is
    // stopped early, and for a loop it runs once.
    if (onComplete)
        OnPlayCompleteRoutine(m_Mixer.LengthOf(clip), std::move(onComplete));
    return true;
}

bool AudioController::CanPlay(const SFXEntry& entry, bool playMultiple) const {
    const auto last = m_LastSfxPlayTimes.find(entry.m_Id);
    // Measured from the last start. With a delay of 0.5 and a start at 10 s, a call at 10.25 s is
    // refused and one at 10.5 s is allowed.
    const bool isTooSoon = last != m_LastSfxPlayTimes.end() &&
                           (Clock::SinceStartup() - last->second).TotalSeconds() < entry.m_MinDelay;
    return IsSfxEnabled(entry) && !isTooSoon && (playMultiple || !IsPlaying(entry.m_Id));
}

AudioController::Source* AudioController::GetAvailableAudioSource() {
    Source* idle =
        FindIf(m_StaticAudioSources, [&](const Source& source) { return !m_Mixer.IsPlaying(source.Voice); });
    // When no source is idle, the first one without a loop is cut off. Loops are never taken, so
    // if all sources loop the result is null.
    return idle ? idle
                : FindIf(m_StaticAudioSources, [](const Source& source) { return !source.Entry.m_Loop; });
}

AudioController::Source* AudioController::GetSourcePlayingSfx(std::string_view sfxName) {
    return FindIf(m_StaticAudioSources, [&](const Source& source) {
        // A sound that ended by itself leaves its entry behind, so the id alone does not prove
        // that it is playing.
        return source.Entry.m_Id == sfxName && m_Mixer.IsPlaying(source.Voice);
    });
}

const AudioController::Source* AudioController::GetSourcePlayingSfx(std::string_view sfxName) const {
    return const_cast<AudioController&>(*this).GetSourcePlayingSfx(sfxName);
}

Task<> AudioController::OnPlayCompleteRoutine(TimeSpan duration, Action onComplete) {
    co_await Delay(duration);
    onComplete();
}

void AudioController::Stop(std::string_view sfxName) {
    if (Source* source = GetSourcePlayingSfx(sfxName))
        StopSource(*source);
}

void AudioController::StopAll() {
    for (Source& source : m_StaticAudioSources)
        StopSource(source);
}

void AudioController::StopSource(Source& source) {
    m_Mixer.Stop(source.Voice);
    source.Entry = {};
}

Task<> AudioController::FadeSfx(std::string sfxName, float targetVolume, float duration,
                                bool stopOnComplete) {
    // Must be read before Play starts the sound: one that was already running fades from its
    // current volume, a new one from 0.
    const bool wasPlaying = IsPlaying(sfxName);
    Source* source = wasPlaying || Play(sfxName) ? GetSourcePlayingSfx(sfxName) : nullptr;
    if (!source)
        co_return;
    // Copied because the source can be reused during the waits below; the fade must keep to the
    // voice it began with.
    const Mixer::Voice voice = source->Voice;
    const float from = wasPlaying ? m_Mixer.Volume(voice) : 0;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the target.
    // The target is given to the mixer as it is, without m_Volume.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::UnscaledDeltaTime()) {
        m_Mixer.SetVolume(voice, std::lerp(from, targetVolume, elapsed / duration));
        co_await NextFrame();
    }
    m_Mixer.SetVolume(voice, targetVolume);
    // The source may have been given to another sound meanwhile, which plays on.
    if (stopOnComplete && source->Voice.Serial == voice.Serial)
        StopSource(*source);
}

float MusicController::GetPrefsVolume() const {
    return m_SettingsManager->MusicVolume();
}

float SFXController::GetPrefsVolume() const {
    return m_SettingsManager->SFXVolume();
}

bool SFXController::IsSfxEnabled(const SFXEntry& entry) const {
    // In the companion app only entries marked for it may play; elsewhere the mark has no effect.
    return entry.m_EnableOnCompanionApp || !ScriptingDefineChecker::IsCompanionApp();
}

} // namespace Corvanta
