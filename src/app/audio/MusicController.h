#pragma once

#include "app/audio/AudioController.h"

namespace Corvanta {

/// It has no music of its own: each scene brings some.
class MusicController : public AudioController {
public:
    explicit MusicController(Mixer& mixer) : AudioController(mixer, {}, kSourceCount, kVolumeCap) {}

protected:
    float GetPrefsVolume() const override;

private:
    static constexpr int kSourceCount = 2;
    static constexpr float kVolumeCap = 0.6f;
};

} // namespace Corvanta
