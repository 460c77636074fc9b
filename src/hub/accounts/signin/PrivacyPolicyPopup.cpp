#include "hub/accounts/signin/PrivacyPolicyPopup.h"

#include "core/Log.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/core/screens/HubViewManager.h"

namespace Corvanta::VLW::Hub::PrivacyPolicyPopup {

LumoraPopupArgs CreatePopupArgs(Action onConfirm, Action onCancel) {
    LumoraPopupArgs args("LeaveAppConfirmationPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/Generic/LeaveApp/Title";
    args.BodyTerm = "Lumora/Generic/LeaveApp/Body";
    args.OnConfirmButtonPressed = std::move(onConfirm);
    args.OnCancelButtonPressed = std::move(onCancel);
    args.CancelButtonTerm = "Lumora/Button/Cancel";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    return args;
}

bool OpenPrivacyPolicyPage(HubViewManager& viewManager) {
    IHubViewState* pushed = viewManager.PushState(HubViewStateType::PrivacyPolicyPopup);
    if (dynamic_cast<PrivacyPolicy*>(pushed))
        return true;
    Log::Error("PrivacyPolicyPopup: the hub holds no privacy policy screen");
    if (pushed)
        viewManager.PopState();
    return false;
}

} // namespace Corvanta::VLW::Hub::PrivacyPolicyPopup
