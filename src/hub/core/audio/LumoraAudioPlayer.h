#pragma once

#include "engine/sound/Mixer.h"
#include "hub/core/audio/ILumoraAudioPlayer.h"

#include <array>
#include <vector>

namespace Corvanta::VLW::Hub::Audio {

/// Plays the hub's seven sounds, from assets/sound/hub, on a pool of channels that only grows: a sound
/// takes the first channel that has fallen silent, or a new one.
class LumoraAudioPlayer : public ILumoraAudioPlayer {
public:
    static constexpr std::array<std::string_view, 7> kSoundIds = {
        "Hub_Button_Invalid",   "Hub_Button_Negative", "Hub_Button_Positive", "Hub_Carousel_Move",
        "Hub_NewMessage_Chime", "Hub_Toggle_Off",      "Hub_Toggle_On"};

    explicit LumoraAudioPlayer(Mixer& mixer);

    float Volume() const override { return m_Volume; }
    void PlaySfx(std::string_view id) override;
    bool IsPlayingSfx(std::string_view id) const override;
    void UpdateLumoraSfxVolume(float volume) override;

    int ChannelCount() const { return static_cast<int>(m_AudioSources.size()); }

private:
    struct Channel {
        Mixer::Voice Voice;
        std::string_view Clip; ///< The last sound it was given.
    };

    static bool IsMapped(std::string_view id);
    bool IsSounding(const Channel& channel) const;

    Mixer& m_Mixer;
    std::vector<Channel> m_AudioSources;
    float m_Volume = 1;
};

} // namespace Corvanta::VLW::Hub::Audio

namespace Corvanta::VLW::Hub {
using Audio::LumoraAudioPlayer;
}
