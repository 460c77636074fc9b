/*
 * Turns the player's settings into a frame rate limit and vertical sync, which FPSUnlocker hands
 * to Screen. The environment read from the scene's fields changes only the log text, not the
 * target.
 */
#include "app/settings/FPSManager.h"

#include "app/settings/SettingsManager.h"
#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"

namespace Corvanta {

CORVANTA_COMPONENT(FPSManager)

void FPSManager::ReadFields(const Fields& fields) {
    fields.Read("fpsSettingsEnv", m_FpsSettingsEnv);
}

void FPSUnlocker::UpdateFPS(int targetFrameRate, int vSyncCount) {
    // Sync is simply on or off here: a count of 2 does the same as 1.
    Screen::SetVerticalSync(vSyncCount > 0);
    Screen::SetFrameRateLimit(targetFrameRate);
}

void FPSManager::UpdateSettings() {
    // Battery saving is on by default, and only a phone has a switch for it.
    const bool savesBattery = PlatformChecker::IsMobile() && m_SettingsManager->IsBatterySavingModeOn();
    // Battery saving replaces the chosen frame rate; it does not take the lower of the two.
    const int target =
        savesBattery ? FPSSettings::BatterySavingInGameTargetFPS : m_SettingsManager->FrameRate();
    if (m_FpsSettingsEnv == FpsSettingsEnv::FrontEnd)
        Log::Info(fmt::format("Setting frontend FPS to {0}", target));
    else
        Log::Info(fmt::format("Setting ingame FPS to {0}", target));
    m_FPSUnlocker->UpdateFPS(target, m_SettingsManager->IsVsync() ? 1 : 0);
}

} // namespace Corvanta
