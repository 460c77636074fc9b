#include "hub/social/social/Social.h"

#include "core/Log.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"

namespace Corvanta::VLW::Hub {

void Social::OnEnter(bool /*isResume*/) {
    GiveWay();
}

// Nothing here is usable without the chat. The routes that open the Social tab find another screen on top
// afterwards, and so leave this one alone. Alone on the stack it leaves the Profile tab, whose tab is then
// the one marked.
void Social::GiveWay() {
    Log::Warning("Social: OnEnter: Lumora chat is not enabled. Nothing in this UI is usable. Popping state");
    if (m_HubViewManager->StackCount() == 1)
        m_HubViewManager->SwitchToTab(HubTabType::Profile);
    else
        m_HubViewManager->PopState();
}

void Social::OpenChatChannel(const std::string& chatChannelId) {
    Log::Info("OpenChatChannel(" + chatChannelId + ")");
    const bool isLoaded =
        m_HubManager->FriendsManager().GetFriendsList() && m_HubManager->GroupsManager().GetGroupsList();
    if (isLoaded)
        OnChatGroupPressed(chatChannelId);
    else
        m_GoDirectToChatId = chatChannelId;
}

void Social::OnFriendRequestsButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::FriendRequests);
}

void Social::OnAddFriendButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::AddFriend);
}

// TODO: Open the chat room with its channel, with the chat room's screen.
void Social::OnChatGroupPressed(const std::string& chatChannelId) {
    Log::Info("OnChatGroupPressed: " + chatChannelId);
}

} // namespace Corvanta::VLW::Hub
