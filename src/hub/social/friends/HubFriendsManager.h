#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/core/values/Social.h"

#include <optional>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;

/// What answering a request, or sending one, led to. `NewFriendId` is whoever became, or would become, a
/// friend; `Friend` comes only with an accepted request.
using HandleFriendRequestResult = FriendRequestOutcome;

/// The signed-in player's friends and friend requests, kept in step with the hub, and every friend
/// operation: search by code, send, answer, remove, block, report, mark as seen.
///
/// Downloads run as loops, one of each kind at a time. A request for a download while its loop runs folds
/// into one more pass, 5 s after the last; a failed fetch is tried again 5 s later, without limit. The list
/// held before a friends loop stays until its fetch arrives; before the first, no list is held, so nobody is
/// a friend then.
///
/// The chat's status notices start the matching download. With no chat service, the hub asks again at
/// sign-in, whenever its sheet opens, after the player's own operations, and when the game asks (as a
/// table's invitations do).
class HubFriendsManager : public TaskOwner {
public:
    using Friends = std::vector<FriendData>;
    using FriendRequests = std::vector<FriendRequest>;

    static constexpr TimeSpan kRetryDelay = TimeSpan::FromSeconds(5);

    /// Raised after each successful download of the friends, and of the friend requests.
    Corvanta::Event<> m_OnFriendsListUpdate, m_OnFriendRequestsUpdate;
    /// Raised when a friends download found friends added or removed (since the loop began), and at
    /// logout with everybody removed.
    Corvanta::Event<const Friends&, const Friends&> OnFriendsUpdated;
    Corvanta::Event<const Friends&> OnFriendsAdded, OnFriendsRemoved;

    void Initialise(HubManager& hubManager);
    void Destroy();
    /// Forgets the friends and requests, at logout.
    void ClearFriends();

    // What is held now.
    /// None while no friends list is held.
    const Friends* GetFriendsList() const { return m_Friends ? &*m_Friends : nullptr; }
    const FriendData* GetFriend(const std::string& friendId) const;
    const FriendData* GetByChatChannelId(const std::string& chatChannelId) const;
    const FriendRequests& GetFriendRequestsSent() const { return m_FriendRequestsSent; }
    /// A copy of the received requests still to answer.
    std::optional<FriendRequests> GetPendingFriendRequestsReceived() const;
    /// A received request first, else a sent one.
    const FriendRequest* GetFriendRequestByVellowayId(const std::string& vellowayId) const;
    int GetUnseenFriendRequestsCount() const;
    int GetFriendRequestsCount() const;

    // Operations. A failure reaches the caller; the downloads alone try again.
    /// The friends' public profiles by account: none while no friends list is held.
    Task<OrderedMap<std::string, PublicProfileSummaryData>> GetFriendProfilesAsync();
    /// One fetch of the friends, kept and announced, without the loop's comparison.
    Task<Friends> GetFriendDataAsync();
    Task<PlayerSearchesByFriendCodeResult> SearchByFriendCodeAsync(std::string friendCode);
    /// True when the other had asked already, so that the two are friends at once.
    Task<bool> EnterFriendCodeAsync(std::string friendCode, std::string messageToFriend);
    /// A child whose parent withholds friends sends nothing, and that is no failure.
    Task<> AddFriendByVellowayIdAsync(std::string friendId, std::optional<std::string> messageToFriend);
    Task<HandleFriendRequestResult> HandleFriendRequestAsync(std::string requestId, bool isAccepted);
    Task<> DeleteFriendAsync(std::string friendId);
    Task<> BlockFriendAsync(std::string friendId);
    Task<> BlockFriendsAsync(std::vector<std::string> friendIds);
    Task<> ReportFriendAsync(PlayerReportsFriendArgs report);

    // Work that runs on by itself.
    void RequestFriendRequestsDownload();
    /// `onComplete` follows each successful pass of the loop this call starts; a call that only folds
    /// into a running loop drops it.
    void RequestFriendsDownload(Action onComplete = {});
    /// Marks every received request seen, here at once and then on the server.
    void MarkFriendRequestsAsSeen();
    /// The same for the request from that player alone, which still waits for an answer.
    void MarkFriendRequestAsSeen(const std::string& senderId);

private:
    Task<> DownloadFriendRequests();
    Task<> DownloadFriends(Action onComplete);
    Task<> RequestFriendRequests();
    Task<> RequestFriends(Action onComplete);
    void FileFriendRequests(const FriendRequests& fetched);
    void AnnounceFriends(const Friends& cache, const Action& onComplete);
    Task<> FillProfileCache(std::vector<std::string> ids);
    Task<> MarkAsSeenOnServer(std::vector<std::string> requestIds);

    Task<> OnHandleEnterFriendCodeOK(HandleFriendRequestResult result);
    Task<> OnHandleFriendRequestOK(HandleFriendRequestResult result);
    void WelcomeNewFriend(const HandleFriendRequestResult& result, const std::string& ownName);
    void OnDeleteFriendOK(const std::string& friendId);
    /// Logs a failed push: what follows it does not depend on its arrival.
    static Task<> SendPushNotification(std::string receiverId, std::string titleTerm, std::string bodyTerm,
                                       std::string ownName, OrderedMap<std::string, std::string> route);

    void OnFriendRequestsUpdatedMessage() { RequestFriendRequestsDownload(); }
    void OnFriendsUpdatedMessage() { RequestFriendsDownload(); }
    std::string OwnDisplayName() const;

    HubManager* m_HubManager = nullptr;
    std::optional<Friends> m_Friends;
    FriendRequests m_FriendRequestsSent, m_FriendRequestsReceived;
    bool m_FriendRequestsDownloadTaskIsProcessing = false, m_IsFriendRequestsDownloadRequested = false;
    bool m_FriendsDownloadTaskIsProcessing = false, m_IsFriendsDownloadRequested = false;
};

} // namespace Corvanta::VLW::Hub
