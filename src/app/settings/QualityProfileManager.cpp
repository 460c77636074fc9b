#include "app/settings/QualityProfileManager.h"

#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/scene/Fields.h"

#include <unistd.h>

namespace Corvanta {

QualityProfile QualityProfileManager::GetQualityProfile(float ramGb) {
    if (PlatformChecker::IsStandalone() || !PlatformChecker::IsMobile())
        return QualityProfile::HighFidelity;
    return PlatformChecker::IsAndroid() && ramGb < PERFORMANT_RAM_THRESHOLD_GB ? QualityProfile::Performant
                                                                               : QualityProfile::Balanced;
}

float QualityProfileManager::GetRamGb() {
    const long megabytes = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    return float(megabytes) / 1000;
}

void QualityProfileManager::SetQualityProfile(QualityProfile profile) {
    Log::Info(fmt::format("QualityProfileManager.SetQualityProfile Setting profile to {0}", profile));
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
