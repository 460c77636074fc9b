#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(QualityProfile, Performant, Balanced, HighFidelity)

/// Decides once, by platform and memory, how much decoration the device can afford.
class QualityProfileManager {
public:
    static constexpr float PERFORMANT_RAM_THRESHOLD_GB = 4;
    static constexpr QualityProfile DEFAULT_PROFILE =
        QualityProfile::HighFidelity; ///< Neither desktop nor phone.

    QualityProfileManager();

    static QualityProfile GetQualityProfile(float ramGb);
    static float GetRamGb();

    void SetQualityProfile(QualityProfile profile);
    bool AreVfxEnabled() const { return m_CurrentProfile != QualityProfile::Performant; }

private:
    QualityProfile m_CurrentProfile{};
};

} // namespace Corvanta
