#pragma once

#include "core/io/Files.h"
#include "core/time/DateTime.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {

class SoundDevice;

/// Plays the sounds of assets/sound, found by file name, on a fixed pool of voices.
///
/// How long a voice plays is decided by the clock and not by the device, so a game behaves alike with
/// loudspeakers and without.
class Mixer {
public:
    static constexpr int kVoiceCount = 32;

    /// One playing of a sound. It stays safe to use after the sound has ended.
    struct Voice {
        uint64_t Serial = 0;
    };

    /// A silent mixer opens no device. Any other falls silent if there is none.
    explicit Mixer(bool isSilent, const Files::Path& folder = Files::AssetsFolder() / "sound");
    ~Mixer();

    bool HasSound(std::string_view address) const;
    TimeSpan LengthOf(std::string_view address) const;

    /// A missing sound is recorded as a mistake. With every voice busy, the oldest that does not loop gives
    /// way.
    Voice Play(std::string_view address, float volume = 1, bool isLooping = false, float pitch = 1);
    void Stop(Voice voice);
    bool IsPlaying(Voice voice) const;
    float Volume(Voice voice) const;
    void SetVolume(Voice voice, float volume);

    /// The addresses of what plays now.
    std::vector<std::string> Playing() const;

private:
    struct Channel {
        uint64_t Serial = 0;
        std::string Address;
        TimeSpan End;
        float Volume = 0;
    };

    /// -1 if the voice has ended.
    int ChannelOf(Voice voice) const;
    int FreeChannel() const;

    std::map<std::string, Files::Path, std::less<>> m_Files;
    std::unique_ptr<SoundDevice> m_Device;
    std::array<Channel, kVoiceCount> m_Channels;
    uint64_t m_LastSerial = 0;
};

} // namespace Corvanta
