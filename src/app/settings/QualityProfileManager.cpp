#include "app/settings/QualityProfileManager.h"

#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/scene/Fields.h"
#include "ui/platforms/Platform.h"

#include <unistd.h>

namespace Corvanta {
namespace {

// As phone makers count.
constexpr float kMegabytesPerGigabyte = 1000;

long SystemMegabytes() {
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

} // namespace

QualityProfileManager::QualityProfileManager() {
    Log::Info(fmt::format("QualityProfileManager.Start Platform: {0}, RAM: {1}MB", Platform::Running(),
                          SystemMegabytes()));
    SetQualityProfile(GetQualityProfile(GetRamGb()));
}

QualityProfile QualityProfileManager::GetQualityProfile(float ramGb) {
    if (PlatformChecker::IsStandalone())
        return QualityProfile::HighFidelity;
    if (PlatformChecker::IsMobile())
        return PlatformChecker::IsAndroid() && ramGb < PERFORMANT_RAM_THRESHOLD_GB
                   ? QualityProfile::Performant
                   : QualityProfile::Balanced;
    Log::Warning(fmt::format("QualityProfileManager.GetQualityProfile Undefined quality profile for {0}, "
                             "defaulting to {1}",
                             Platform::Running(), DEFAULT_PROFILE));
    return DEFAULT_PROFILE;
}

float QualityProfileManager::GetRamGb() {
    return float(SystemMegabytes()) / kMegabytesPerGigabyte;
}

void QualityProfileManager::SetQualityProfile(QualityProfile profile) {
    Log::Info(fmt::format("QualityProfileManager.SetQualityProfile Setting profile to {0}", profile));
    // The renderer has one fixed level, with no named levels to switch between, so a profile only
    // decides which effects a game shows.
    m_CurrentProfile = profile;
}

/// Hides the game scene's effects on a weak device.
class InGameQualityProfileController : public Component {
public:
    void Construct(QualityProfileManager& manager) { m_QualityProfileManager = &manager; }

protected:
    void ReadFields(const Fields& fields) override { fields.Require("vfxContainer", m_VfxContainer); }
    void Start() override { m_VfxContainer.SetActive(m_QualityProfileManager->AreVfxEnabled()); }

private:
    SceneObject m_VfxContainer;
    QualityProfileManager* m_QualityProfileManager = nullptr;
};
CORVANTA_COMPONENT(InGameQualityProfileController)

} // namespace Corvanta
