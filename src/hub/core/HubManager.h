#pragma once

#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Social.h"

namespace Corvanta::VLW::Hub {

/// The one object through which the game reaches the social hub.
// TODO: Add accounts, friends and the hub's screens. Until then this is the hub of a player who is signed
// out.
class HubManager : public TaskOwner {
public:
    using ErrorCallback = std::function<void(HubError)>;
    using Profile = std::optional<PublicProfileSummaryData>;
    using FriendRequests = std::vector<FriendRequest>;
    using GameInvites = std::vector<BaseGameInvite>;

    static VellowayHubGame HubGame();

    Corvanta::Event<const HubPlayerProfile&> OnLoginSuccessful;
    Corvanta::Event<> OnLogout;
    Corvanta::Event<const Profile&> OnHubPlayerProfileUpdated;
    Corvanta::Event<> OnFriendsListUpdate, OnGroupsListUpdate, OnSocialTabOpened;
    Corvanta::Event<const FriendRequests&, const FriendRequests&>
        OnFriendRequestsUpdated; ///< Sent, and still to answer.
    Corvanta::Event<const std::string&, const PublicProfileSummaryData&, Sprite> OnGameInviteReceived;
    Corvanta::Event<int> OnActivityCountUpdated;
    Corvanta::Event<const OrderedMap<std::string, std::string>&> OnPushNotificationOpened;

    // Starting and signing in.
    void Initialise() {}
    void MobileBackendInitialised() {}
    virtual void RequestInitialLogin(Action onComplete = {}, ErrorCallback onError = {});
    bool HasAttemptedInitialLogin() const { return m_HasAttemptedInitialLogin; }
    virtual bool IsHubLoggedIn() const { return false; }
    virtual bool IsHubReady() const { return false; }

    // The hub's screens.
    /// Whether they exist. Until they do, the controls that lead to them (the profile, online play) hide.
    static constexpr bool HasScreens() { return false; }
    bool IsHubOpen() const { return false; }
    void ShowHub(HubTabType tab, Action onHubClose = {});
    void CloseHub() {}
    void OpenChatByChatChannelId(const std::string& /*chatChannelId*/) {}

    // The player.
    virtual Profile GetPublicProfile() const;
    std::optional<ChildPermissions> GetChildPermissions() const { return {}; }
    std::string GetMyFriendCode() const { return ""; }
    void ShareFriendCode() {}
    void CopyFriendCodeToClipboard() {}
    void UpdateCrossPlayStatus() {}

    // Other people.
    Task<Profile> GetPublicProfileAsync(std::string vellowayId);
    Task<Sprite> GetPlatformIconForVellowayIdAsync(std::string vellowayId);
    void RequestAvatarUpdate(const std::string& avatarId,
                             std::function<void(std::string, Sprite)> onAvatarReady,
                             ErrorCallback onError = {});
    virtual std::vector<std::string> GetBlockedUserIds() const { return {}; }
    bool IsUserBlocked(const std::string& vellowayId) const;
    Task<> CheckPlatformBlockListAsync() { return CompletedTask(); }

    // Friends.
    bool IsFriend(const std::string& /*vellowayId*/) const { return false; }
    std::vector<std::string> GetFriendVellowayIds() const { return {}; }
    Task<OrderedMap<std::string, PublicProfileSummaryData>> GetFriendProfilesAsync();
    OrderedMap<std::string, FriendOnlineStatus> GetOnlineFriendStatus() const { return {}; }
    FriendOnlineStatus GetFriendOnlineStatus(const std::string& vellowayId) const;
    FriendRequests GetAllSentFriendRequests() const { return {}; }
    FriendRequests GetAllReceivedFriendRequests() const { return {}; }
    void AddFriendByVellowayId(const std::string& vellowayId, const std::string& message,
                               Action onComplete = {}, ErrorCallback onError = {});
    void AcceptFriendRequest(const std::string& friendVellowayId, bool acceptRequest, Action onComplete = {},
                             ErrorCallback onError = {});

    // Chats and invitations.
    bool IsConnectedToChatClient() const { return false; }
    std::optional<std::string> GetChatChannelFromFriendId(const std::string& /*friendId*/) const {
        return {};
    }
    Task<std::vector<ChatSummary>> GetChatSummariesOrderedNewestToOldestAsync();
    virtual Task<GameInvites> GetAllGameInvitesAsync();
    Task<GameInvites> GetGameInvitesForGameAsync(VellowayHubGame game);

private:
    bool m_HasAttemptedInitialLogin = false;
};

} // namespace Corvanta::VLW::Hub

namespace Corvanta {
using VLW::Hub::HubError;
using VLW::Hub::HubManager;
} // namespace Corvanta
