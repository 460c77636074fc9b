#pragma once

#include "core/async/Cancellation.h"
#include "core/async/Task.h"
#include "core/time/DateTime.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/DomainValues.h"
#include "hub/core/values/Social.h"
#include "hub/social/chat/ChatRecords.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class IChatListPanelConsolesUI;
class ILumoraCrossPlayProvider;
class SocialConsolesUI;

/// The Social and Profile tabs of a console build in one screen, walked with the controller: the player's
/// card with a code to sign in on another device, and every chat, ordered by its latest invitation to
/// this game. The buttons of the selected chat open it, show who it is, invite to a game or join one.
///
/// The rows follow the friends and groups for the screen's whole life, also while it is not shown. The
/// sign-in code is renewed while the screen is entered: a code that the profanity filter flags is replaced
/// at once, and otherwise a code is asked again at its expiry, but never sooner than
/// `kLoginCodeRetryDelay` after the last request, also when that one failed.
class SocialConsoles : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::SocialConsoles;
    static constexpr int RemoteLoginCodeLength = 6;
    static constexpr TimeSpan kFirstLoginCodeExpiry = TimeSpan::FromSeconds(60);
    static constexpr TimeSpan kLoginCodeRetryDelay = TimeSpan::FromSeconds(5);

    void Construct(ILumoraControllerInputSupport* controllerInputSupport,
                   ILumoraCrossPlayProvider* crossPlayProvider) {
        m_LumoraControllerInputSupport = controllerInputSupport;
        m_CrossPlayProvider = crossPlayProvider;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    SocialConsolesUI* View() const { return m_SocialConsolesUI; }

private:
    using LoginCode = Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode;

    void Subscribe(bool isSubscribing);
    void OnFriendsUpdated(const std::vector<FriendData>& added, const std::vector<FriendData>& removed) {
        DrawFriendsPanelsElementsAsync(added, removed);
    }
    void OnGroupsUpdated(const std::vector<GroupSummaryData>& added,
                         const std::vector<GroupSummaryData>& removed) {
        DrawGroupsPanelsElementsAsync(added, removed);
    }
    Task<> DrawFriendsPanelsElementsAsync(std::vector<FriendData> addedFriends,
                                          std::vector<FriendData> removedFriends);
    void DrawGroupsPanelsElementsAsync(const std::vector<GroupSummaryData>& addedGroups,
                                       const std::vector<GroupSummaryData>& removedGroups);
    void AfterRowsChanged();
    void ProcessAllGameInviteMessages();
    void ProcessChatMessage(const std::string& chatChannelId, const std::optional<ChatMessage>& message);
    std::optional<ChatMessage> LastGameInvite(const std::string& chatChannelId) const;
    bool IsFromSomeoneElse(const ChatMessage& message) const;

    void OnChatListPanelSelectionChanged(const std::string& chatChannelId);
    void OnChatMessagesReceived(const std::string& channelId, const std::vector<ChatMessage>& messages);
    void SetDefaultSelectedSceneObject();
    void UpdateProfilePanel(const HubPlayerProfile* profile);
    void OnAvatarClicked();
    void OnFriendOnlineStatusUpdated(const std::string& friendVellowayId, const FriendOnlineStatus&) {
        UpdateFriendPlatformIcon(friendVellowayId);
    }
    Task<> UpdateFriendPlatformIcon(std::string friendVellowayId);
    Task<> RequestRemoteLoginCode(CancellationToken token);
    void StopRemoteLoginCode();

    Task<> OpenChatroom(std::string chatId);
    Task<> OpenSelectedItemsInfo();
    void OnNewGroupButtonPressed();
    void HandleInviteButtonPressed();
    Task<> SendGameInvite();
    void ShowChatDependentKeyHints(bool isShown);
    void RequestAvatar(IChatListPanelConsolesUI& row, const std::string& avatarId);

    SocialConsolesUI* m_SocialConsolesUI = nullptr;
    std::optional<std::map<std::string, IChatListPanelConsolesUI*>> m_ChatListPanels;
    std::string m_CurrentSelectedChannelId;
    bool m_CurrentIsGroup = false;
    std::optional<GroupSummaryData> m_CurrentGroupData;
    std::optional<FriendData> m_CurrentFriendData;
    std::optional<CancellationSource> m_RemoteLoginCodeCts;
    std::optional<LoginCode> m_CurrentLoginCode, m_ExpiredLoginCode;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    ILumoraCrossPlayProvider* m_CrossPlayProvider = nullptr;
    bool m_AreChatDependentControllerActionsRegistered = false;
    bool m_HasGameInviteBeenSent = false;
    bool m_AreLifetimeSubscriptionsMade = false;
};

} // namespace Corvanta::VLW::Hub
