#include "hub/core/platform/LumoraPrivacyConsent.h"

#include "hub/core/utils/PersistentDataManager.h"

#include <fmt/format.h>

namespace Corvanta::Lumora::Infrastructure {
namespace {

constexpr const char* Stored(bool value) {
    return value ? "True" : "False";
}

} // namespace

// Only the exact text "True" grants: a value damaged in any way asks the player again.
LumoraPrivacyConsent::LumoraPrivacyConsent()
    : m_ConsentGranted(PersistentDataManager::GetString(LUMORA_PRIVACY_CONSENT_KEY, Stored(false)) ==
                       Stored(true)) {}

void LumoraPrivacyConsent::SetConsent(bool consentGranted) {
    Log::Info(fmt::format("LumoraPrivacyConsent: SetConsent: [{0}]", Stored(consentGranted)));
    if (consentGranted == m_ConsentGranted)
        return;
    PersistentDataManager::SetString(LUMORA_PRIVACY_CONSENT_KEY, Stored(consentGranted));
    m_ConsentGranted = consentGranted;
    m_OnConsentChanged.Invoke(consentGranted);
}

} // namespace Corvanta::Lumora::Infrastructure
