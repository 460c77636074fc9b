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

void FPSManager::UpdateSettings() {
    // Battery saving is on by default, and only a phone has a switch for it.
    const bool savesBattery = PlatformChecker::IsMobile() && m_SettingsManager->IsBatterySavingModeOn();
    const int target =
        savesBattery ? FPSSettings::BatterySavingInGameTargetFPS : m_SettingsManager->FrameRate();
    Log::Info(fmt::format("Setting {0} FPS to {1}",
                          m_FpsSettingsEnv == FpsSettingsEnv::FrontEnd ? "frontend" : "ingame", target));
    Screen::SetVerticalSync(m_SettingsManager->IsVsync());
    Screen::SetFrameRateLimit(target);
}

} // namespace Corvanta
