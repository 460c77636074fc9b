#pragma once

#include "core/io/Files.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace Corvanta {

/// The loudspeakers, as numbered channels. Every packaged sound is a WAV file of this one format.
class SoundDevice {
public:
    static constexpr int kSampleRate = 22'050;
    using Sample = int16_t;

    /// Null if the machine has no sound.
    static std::unique_ptr<SoundDevice> Open(int channelCount);
    ~SoundDevice();

    static TimeSpan LengthOf(const Files::Path& file);

    void Play(int channel, const Files::Path& file, float volume, bool isLooping, float pitch);
    void SetVolume(int channel, float volume);
    void Stop(int channel);

private:
    struct Sound {
        std::vector<Sample> Samples;
        std::shared_ptr<Mix_Chunk> Chunk;
    };

    SoundDevice() = default;

    std::map<std::pair<Files::Path, float>, Sound> m_Sounds; ///< By file and pitch.
};

} // namespace Corvanta
