#pragma once

#include "hub/core/events/HubEvent.h"

namespace Corvanta::Lumora::Infrastructure {

class ILumoraPrivacyConsent {
public:
    virtual ~ILumoraPrivacyConsent() = default;

    virtual bool ConsentGranted() const = 0;
    virtual VLW::Hub::Event<bool>& OnConsentChanged() = 0;
    virtual void SetConsent(bool consentGranted) = 0;
};

/// Whether the player agreed to what the hub keeps about them, stored among the hub's values as "True"
/// or "False" and written with their next save.
class LumoraPrivacyConsent : public ILumoraPrivacyConsent {
public:
    static constexpr const char* LUMORA_PRIVACY_CONSENT_KEY = "LumoraPrivacyConsent";

    LumoraPrivacyConsent();

    bool ConsentGranted() const override { return m_ConsentGranted; }
    VLW::Hub::Event<bool>& OnConsentChanged() override { return m_OnConsentChanged; }
    /// Raises `OnConsentChanged` only for a change.
    void SetConsent(bool consentGranted) override;

private:
    bool m_ConsentGranted = false;
    VLW::Hub::Event<bool> m_OnConsentChanged{"ILumoraPrivacyConsent.OnConsentChanged"};
};

} // namespace Corvanta::Lumora::Infrastructure
