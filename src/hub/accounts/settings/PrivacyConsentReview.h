#pragma once

#include "core/Tracked.h"

#include <string>

namespace Corvanta::Lumora::Infrastructure {
class ILumoraPrivacyConsent;
}

namespace Corvanta::VLW::Hub {

class HubManager;

/// The privacy consent asked again from a settings screen: the consent screen is shown over it; granting
/// keeps the consent and comes back, denying withdraws it, signs out and closes the hub, since the hub
/// then keeps nothing of the player.
class PrivacyConsentReview : public Tracked {
public:
    /// `castError` is the error logged, naming the screen, when the consent screen is not the one expected.
    PrivacyConsentReview(HubManager& hubManager,
                         Lumora::Infrastructure::ILumoraPrivacyConsent* privacyConsent, std::string castError)
        : m_HubManager(hubManager), m_PrivacyConsent(privacyConsent), m_CastError(std::move(castError)) {}

    void Start();

private:
    void OnConsentGranted();
    void OnConsentDenied();
    void StopListening();

    HubManager& m_HubManager;
    Lumora::Infrastructure::ILumoraPrivacyConsent* m_PrivacyConsent;
    std::string m_CastError;
};

} // namespace Corvanta::VLW::Hub
