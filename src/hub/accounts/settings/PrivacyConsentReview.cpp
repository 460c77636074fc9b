#include "hub/accounts/settings/PrivacyConsentReview.h"

#include "core/Log.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/core/HubManager.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/screens/HubViewManager.h"

namespace Corvanta::VLW::Hub {

namespace {
IPrivacyConsent* ConsentScreen(HubManager& hubManager) {
    HubViewManager* view = hubManager.ViewManager();
    return view ? dynamic_cast<IPrivacyConsent*>(view->GetState(HubViewStateType::PrivacyConsent)) : nullptr;
}
} // namespace

void PrivacyConsentReview::Start() {
    IPrivacyConsent* consent = ConsentScreen(m_HubManager);
    if (!consent || !m_PrivacyConsent) {
        Log::Error(m_CastError);
        return;
    }
    consent->OnConsentGranted().Add(this, &PrivacyConsentReview::OnConsentGranted);
    consent->OnConsentDenied().Add(this, &PrivacyConsentReview::OnConsentDenied);
    m_HubManager.ViewManager()->PushState(HubViewStateType::PrivacyConsent);
}

void PrivacyConsentReview::StopListening() {
    if (IPrivacyConsent* consent = ConsentScreen(m_HubManager)) {
        consent->OnConsentGranted().Remove(this, &PrivacyConsentReview::OnConsentGranted);
        consent->OnConsentDenied().Remove(this, &PrivacyConsentReview::OnConsentDenied);
    }
}

void PrivacyConsentReview::OnConsentGranted() {
    StopListening();
    m_HubManager.ViewManager()->PopState();
    m_PrivacyConsent->SetConsent(true);
}

void PrivacyConsentReview::OnConsentDenied() {
    StopListening();
    m_HubManager.ViewManager()->PopState();
    m_PrivacyConsent->SetConsent(false);
    m_HubManager.LogoutHub();
    m_HubManager.CloseHub();
}

} // namespace Corvanta::VLW::Hub
