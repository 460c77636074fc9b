/*
 * Plays WAV files through SDL_mixer on numbered channels. Samples are read and resampled on first
 * use, then kept for each pair of file and pitch until the device closes.
 */
#include "engine/sound/SoundDevice.h"

#include "core/Log.h"
#include "engine/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace Corvanta {
namespace {

constexpr size_t kHeaderSize = 44;
constexpr int kBufferSamples = 512;

std::vector<SoundDevice::Sample> ReadSamples(const Files::Path& file, float pitch) {
    const std::string data = Files::Read(file).substr(kHeaderSize);
    // Pitch is a stride through the source: at pitch 2, 100 samples become 50, taken from 0, 2, 4
    // and so on; at 0.5 they become 200, each used twice.
    std::vector<SoundDevice::Sample> samples(
        size_t(double(data.size() / sizeof(SoundDevice::Sample)) / pitch));
    for (size_t i = 0; i < samples.size(); ++i)
        std::memcpy(&samples[i], &data[size_t(double(i) * pitch) * sizeof samples[i]], sizeof samples[i]);
    return samples;
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(int channelCount) {
    // With no changes allowed, SDL converts from our format to the device's.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16LSB, 1, kBufferSamples, nullptr, 0) == 0) {
            Mix_AllocateChannels(channelCount);
            return std::unique_ptr<SoundDevice>(new SoundDevice);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info(std::string("Playing without sound: ") + SDL_GetError());
    return nullptr;
}

SoundDevice::~SoundDevice() {
    // Playback stops before the chunks are freed, and they are freed before the mixer that plays
    // them closes.
    Mix_HaltChannel(-1);
    m_Sounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TimeSpan SoundDevice::LengthOf(const Files::Path& file) {
    // A file of 44,144 bytes holds 44,100 bytes of samples, which is 22,050 samples or one second.
    return TimeSpan::FromSeconds(double((file_size(file) - kHeaderSize) / sizeof(Sample)) / kSampleRate);
}

void SoundDevice::Play(int channel, const Files::Path& file, float volume, bool isLooping, float pitch) {
    Sound& sound = m_Sounds[{file, pitch}];
    if (!sound.Chunk) {
        sound.Samples = ReadSamples(file, pitch);
        auto* bytes = reinterpret_cast<Uint8*>(sound.Samples.data());
        // The chunk points into Samples without copying, so that vector must not be resized or
        // freed while the chunk is in use.
        sound.Chunk.reset(Mix_QuickLoad_RAW(bytes, Uint32(sound.Samples.size() * sizeof(Sample))),
                          Mix_FreeChunk);
    }
    // A channel keeps its volume between sounds, so it is set before the new one starts.
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, sound.Chunk.get(), isLooping ? -1 : 0);
}

void SoundDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void SoundDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
}

} // namespace Corvanta
