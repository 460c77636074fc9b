/*
 * Plays sounds from a fixed list of ids, remembering for each channel the voice the mixer returned
 * and the id it played. Whether a channel is free or a sound still runs is asked of the mixer each
 * time, so no end-of-sound notice is needed.
 */
#include "hub/core/audio/LumoraAudioPlayer.h"

#include "core/Log.h"

#include <algorithm>

namespace Corvanta::VLW::Hub::Audio {

LumoraAudioPlayer::LumoraAudioPlayer(Mixer& mixer) : m_Mixer(mixer) {
    m_AudioSources.push_back({});
}

bool LumoraAudioPlayer::IsMapped(std::string_view id) {
    return std::ranges::find(kSoundIds, id) != kSoundIds.end();
}

bool LumoraAudioPlayer::IsSounding(const Channel& channel) const {
    return channel.Voice.Serial != 0 && m_Mixer.IsPlaying(channel.Voice);
}

void LumoraAudioPlayer::PlaySfx(std::string_view id) {
    // The channel keeps this list's text, not the caller's, whose buffer may be gone by the time
    // the id is compared.
    const auto clip = std::ranges::find(kSoundIds, id);
    if (clip == kSoundIds.end()) {
        Log::Warning("AudioPlayer: PlaySfx: Cannot find mapped AudioClip with key [" + std::string(id) +
                     "].");
        return;
    }
    auto channel =
        std::ranges::find_if(m_AudioSources, [&](const Channel& each) { return !IsSounding(each); });
    // Inserting may move the vector's contents, so the iterator is taken anew from `insert`.
    if (channel == m_AudioSources.end())
        channel = m_AudioSources.insert(m_AudioSources.end(), Channel{});
    *channel = {m_Mixer.Play(*clip, m_Volume), *clip};
}

// A channel keeps its last sound after it has ended; only a sound that still plays counts, or a chime that
// has finished would silence every later one.
bool LumoraAudioPlayer::IsPlayingSfx(std::string_view id) const {
    if (!IsMapped(id)) {
        Log::Warning("AudioPlayer: IsPlayingSfx: Cannot find mapped AudioClip with key [" + std::string(id) +
                     "].");
        return false;
    }
    return std::ranges::any_of(
        m_AudioSources, [&](const Channel& channel) { return channel.Clip == id && IsSounding(channel); });
}

// The volume is kept for later sounds and also applied to those already playing.
void LumoraAudioPlayer::UpdateLumoraSfxVolume(float volume) {
    m_Volume = volume;
    for (const Channel& channel : m_AudioSources)
        if (IsSounding(channel))
            m_Mixer.SetVolume(channel.Voice, volume);
}

} // namespace Corvanta::VLW::Hub::Audio
