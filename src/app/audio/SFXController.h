#pragma once

#include "app/audio/AudioController.h"

namespace Corvanta {

/// A phone plays only what concerns its own player; the big screen plays the rest.
class SFXController : public AudioController {
public:
    explicit SFXController(Mixer& mixer)
        : AudioController(mixer, AudioContentAsset::Load("Effects"), kSourceCount, 1) {}

protected:
    float GetPrefsVolume() const override;
    bool IsSfxEnabled(const SFXEntry& entry) const override;

private:
    static constexpr int kSourceCount = 16;
};

} // namespace Corvanta
