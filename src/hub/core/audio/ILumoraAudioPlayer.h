#pragma once

#include <string_view>

namespace Corvanta::VLW::Hub {

/// The hub's own interface sounds, by id: "Hub_Button_Invalid", "Hub_Button_Negative",
/// "Hub_Button_Positive", "Hub_Carousel_Move", "Hub_NewMessage_Chime", "Hub_Toggle_Off", "Hub_Toggle_On".
class ILumoraAudioPlayer {
public:
    virtual ~ILumoraAudioPlayer() = default;

    virtual float Volume() const = 0;
    /// Sounds overlap: each plays on a channel of its own.
    virtual void PlaySfx(std::string_view id) = 0;
    /// Only while that sound still sounds.
    virtual bool IsPlayingSfx(std::string_view id) const = 0;
    /// The host game passes its own effects volume.
    virtual void UpdateLumoraSfxVolume(float volume) = 0;
};

class NullAudioPlayer : public ILumoraAudioPlayer {
public:
    float Volume() const override { return 0; }
    void PlaySfx(std::string_view) override {}
    bool IsPlayingSfx(std::string_view) const override { return false; }
    void UpdateLumoraSfxVolume(float) override {}
};

} // namespace Corvanta::VLW::Hub
