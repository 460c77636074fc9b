#include "multiplayer/connection/MultiplayerConnectionHelper.h"

#include "app/libs/web/WebRequest.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/HubManager.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {
namespace {

void Note(const std::string& text) {
    Log::Info("MultiplayerConnectionHelper: CanAccessOnlineGames: " + text);
}

} // namespace

void MultiplayerConnectionHelper::Construct(FrontEndController& frontEnd, HubManager& hub) {
    m_FrontEndController = &frontEnd;
    m_HubManager = &hub;
}

bool MultiplayerConnectionHelper::HasInternetConnection() const {
    return WebRequest::Client().HasNetwork();
}

bool MultiplayerConnectionHelper::HasKWSRecord() const {
    return KWSExtensions::HasAgeGateResult();
}

Task<bool> MultiplayerConnectionHelper::CanAccessOnlineGames(bool checkHubLogin, bool platformAgeCheck) {
    if (!HasInternetConnection()) {
        Note("No internet, returning");
        m_FrontEndController->PushState(FrontEndViewStateType::Connect);
        return CompletedTask(false);
    }
    if (!HasKWSRecord())
        return CompletedTask(false);
    // The platform answers at once, so the loading popup that would cover a slower check is not shown.
    if (Platform* platform = Platform::Get(); platformAgeCheck && platform && platform->IsAgeRestricted()) {
        m_FrontEndController->PushState<MessagePopup>()
            .WithTitle(LocKeys::PopUps::TEXT_GENERIC_ERROR)
            .WithBodyText(LocKeys::PopUps::TEXT_AGE_RESTRICTED)
            .WithConfirmButtonLabel(LocKeys::General::BUTTON_BACK);
        return CompletedTask(false);
    }
    if (!checkHubLogin || m_HubManager->IsHubLoggedIn())
        return CompletedTask(true);

    Note("Attempting to log into Lumora");
    m_HubManager->RequestInitialLogin(
        WhileAlive(this, [this] { OnLoginEnded(m_HubManager->IsHubLoggedIn()); }),
        WhileAlive(this, [this](const HubError&) { OnLoginEnded(false); }));
    return CompletedTask(false);
}

void MultiplayerConnectionHelper::OnLoginEnded(bool isLoggedIn) {
    if (isLoggedIn) {
        Note("Lumora log in successful");
        OnLoggedIntoLumora();
    } else {
        Note("Lumora log in failed, returning");
        m_HubManager->SetSignInReason("Lumora/Welcome/SignInForOnline");
        m_FrontEndController->PushState(FrontEndViewStateType::Lumora);
    }
}

} // namespace Corvanta
