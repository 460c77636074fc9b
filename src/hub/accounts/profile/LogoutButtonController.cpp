/*
 * Carries out a logout in two stages: the login providers sign out first, and only their success
 * leads to the clearing of the player's data and the choice of the next screen. A provider's
 * failure stops before the second stage, so the profile, friends, groups and chat stay as they
 * were.
 */
#include "hub/accounts/profile/LogoutButtonController.h"

#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"

namespace Corvanta::VLW::Hub {

LogoutButtonController::LogoutButtonController(HubManager& hubManager)
    : m_HubManager(hubManager), m_HubViewManager(hubManager.ViewManager()) {}

void LogoutButtonController::OnLogoutButtonPressed(std::optional<HubViewStateType> stateToPush) {
    Log::Info("LogoutButtonController: OnLogoutButtonPressed");
    PlayHubSfx(&m_HubManager, "Hub_Button_Positive");
    ILoginProviderManager* logins = m_HubManager.LoginProviderManager();
    // Without a login manager there is no provider to wait for, so the second stage runs at once.
    if (!logins)
        return OnLoggedOut(stateToPush);
    // The requested state is captured by value because the callback may run after this call has
    // returned.
    logins->Logout([this, stateToPush] { OnLoggedOut(stateToPush); },
                   [this](const HubError& error) {
                       Log::Info("LogoutButtonController: OnLogoutButtonPressed: OnError: [" +
                                 error.ErrorMessage + "]");
                       if (m_HubViewManager)
                           m_HubViewManager->PushState(HubViewStateType::HubError);
                   });
}

// The data is cleared before any screen is shown. A mandatory welcome flow wins over a requested
// state: with both, Welcome opens and `stateToPush` is ignored. A requested state without a view
// manager falls through to closing the hub.
void LogoutButtonController::OnLoggedOut(std::optional<HubViewStateType> stateToPush) {
    if (IHubProfileManager* profiles = m_HubManager.HubProfileManager())
        profiles->ClearPlayerProfile();
    m_HubManager.FriendsManager().ClearFriends();
    m_HubManager.GroupsManager().ClearGroups();
    if (IHubChatManager* chat = m_HubManager.ChatManager())
        chat->Logout();

    if (VellowayHubGameExtensions::IsWelcomeFlowMandatory(HubManager::HubGame())) {
        Log::Info("LogoutButtonController: OnLogoutButtonPressed: OnComplete: ShowHubWelcomeFlow");
        m_HubManager.ShowHubWelcomeFlow(HubTabType::Profile, {}, true, HubViewStateType::Welcome);
    } else if (stateToPush && m_HubViewManager) {
        // The stack is emptied first so that the pushed state has no earlier screen beneath it.
        m_HubViewManager->ClearStack();
        Log::Info("LogoutButtonController: OnLogoutButtonPressed: OnComplete: StateToPush [" +
                  ToString(*stateToPush) + "]");
        m_HubViewManager->PushState(*stateToPush);
    } else {
        Log::Info("LogoutButtonController: OnLogoutButtonPressed: OnComplete: CloseHub");
        m_HubManager.CloseHub();
    }
    m_HubManager.OnLogout();
}

} // namespace Corvanta::VLW::Hub
