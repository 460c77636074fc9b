#include "hub/accounts/signin/PrivacyPolicyPopup.h"

#include "core/Log.h"
#include "hub/core/platform/UrlOpener.h"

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

namespace {
Task<> OpenPage(Lumora::Infrastructure::IUrlOpener* urlOpener) {
    try {
        if (!co_await urlOpener->TryOpenUrlAsync(std::string(StaticUrls::VellowayPrivacyPolicyUrl)))
            Log::Warning("PrivacyPolicyPopup: no application took the privacy policy's address");
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("PrivacyPolicyPopup: the privacy policy did not open: ") + error.what());
    }
}
} // namespace

void OpenPrivacyPolicyPage(Lumora::Infrastructure::IUrlOpener* urlOpener) {
    if (urlOpener)
        OpenPage(urlOpener);
}

} // namespace Corvanta::VLW::Hub::PrivacyPolicyPopup
