#pragma once

#include "app/settings/SettingsManager.h"

#include <map>

namespace Corvanta {

/// Shortens the board's animations for a player who chose the fast speed. Times are in seconds.
class GameSpeedManager {
public:
    explicit GameSpeedManager(SettingsManager& settings) : m_SettingsManager(settings) {}

    GameAnimationSpeed CurrentGameSpeed() const { return m_SettingsManager.GameSpeed(); }
    bool IsFast() const { return CurrentGameSpeed() == GameAnimationSpeed::Fast; }
    bool ShouldFlipPostcard() const { return !IsFast(); }

    float GetPostcardAnimationTime(float time, bool forceFast = false) const {
        return GetMultipliedTime(time, m_PostcardAnimationMultipliers, forceFast);
    }
    float GetMandalaAnimationTime(float time) const {
        return GetMultipliedTime(time, m_MandalaAnimationMultipliers);
    }
    float GetSouvenirClaimAnimationTime(float time) const {
        return GetMultipliedTime(time, m_SouvenirClaimAnimationMultipliers);
    }
    float GetPlacingTime(float time) const { return GetMultipliedTime(time, m_PlacingMultipliers); }
    float GetDeckReshuffleTime(float time) const {
        return GetMultipliedTime(time, m_DeckReshuffleMultipliers);
    }

private:
    /// What each speed divides a time by. A speed that is absent leaves it as it is.
    using Multipliers = std::map<GameAnimationSpeed, float>;

    static inline const Multipliers m_PostcardAnimationMultipliers{{GameAnimationSpeed::Fast, 1.5f}},
        m_MandalaAnimationMultipliers{{GameAnimationSpeed::Fast, 1.5f}},
        m_SouvenirClaimAnimationMultipliers{{GameAnimationSpeed::Fast, 1.5f}},
        m_PlacingMultipliers{{GameAnimationSpeed::Fast, 2}},
        m_DeckReshuffleMultipliers{{GameAnimationSpeed::Fast, 4}};

    float GetMultipliedTime(float time, const Multipliers& multipliers, bool forceFast = false) const {
        const auto found = multipliers.find(forceFast ? GameAnimationSpeed::Fast : CurrentGameSpeed());
        return found == multipliers.end() ? time : time / found->second;
    }

    SettingsManager& m_SettingsManager;
};

} // namespace Corvanta
