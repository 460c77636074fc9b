#pragma once

#include "app/settings/SettingsManager.h"

namespace Corvanta {

/// Shortens the board's animations for a player who chose the fast speed. Times are in seconds.
class GameSpeedManager {
public:
    explicit GameSpeedManager(SettingsManager& settings) : m_SettingsManager(settings) {}

    GameAnimationSpeed CurrentGameSpeed() const { return m_SettingsManager.GameSpeed(); }
    bool IsFast() const { return CurrentGameSpeed() == GameAnimationSpeed::Fast; }
    bool ShouldFlipPostcard() const { return !IsFast(); }

    float GetPostcardAnimationTime(float time, bool forceFast = false) const {
        return GetMultipliedTime(time, 1.5f, forceFast);
    }
    float GetMandalaAnimationTime(float time) const { return GetMultipliedTime(time, 1.5f); }
    float GetSouvenirClaimAnimationTime(float time) const { return GetMultipliedTime(time, 1.5f); }
    float GetPlacingTime(float time) const { return GetMultipliedTime(time, 2); }
    float GetDeckReshuffleTime(float time) const { return GetMultipliedTime(time, 4); }

private:
    float GetMultipliedTime(float time, float speedUp, bool forceFast = false) const {
        return forceFast || IsFast() ? time / speedUp : time;
    }

    SettingsManager& m_SettingsManager;
};

} // namespace Corvanta
