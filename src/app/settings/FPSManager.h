#pragma once

#include "core/data/Enum.h"
#include "engine/scene/Component.h"

namespace Corvanta {

class SettingsManager;

BOOST_DEFINE_ENUM_CLASS(FpsSettingsEnv, FrontEnd, InGame)

struct FPSSettings {
    static constexpr int BatterySavingInGameTargetFPS = 30;
    static constexpr std::array FrameRates{30, 60, 120, 144}; ///< Those offered to the player.
};

/// Hands the frame rate to the engine.
class FPSUnlocker {
public:
    /// A `vSyncCount` of 0 turns vertical sync off.
    void UpdateFPS(int targetFrameRate, int vSyncCount);
};

/// Applies the frame rate and vertical sync when its scene starts.
class FPSManager : public Component {
public:
    void Construct(SettingsManager& settings, FPSUnlocker& unlocker) {
        m_SettingsManager = &settings;
        m_FPSUnlocker = &unlocker;
    }

    /// Call it after one of those settings has changed.
    void UpdateSettings();

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override { UpdateSettings(); }

private:
    FpsSettingsEnv m_FpsSettingsEnv = FpsSettingsEnv::FrontEnd;
    SettingsManager* m_SettingsManager = nullptr;
    FPSUnlocker* m_FPSUnlocker = nullptr;
};

} // namespace Corvanta
