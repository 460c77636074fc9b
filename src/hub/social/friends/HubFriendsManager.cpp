/*
 * Keeps local copies of the friends and of the sent and received requests, and carries out the
 * player's friend operations against the hub. Downloads run as retrying loops, each guarded by a
 * pair of flags: one says that a loop is running, the other that somebody asked again meanwhile.
 * An operation calls the hub first and changes local state only once that call succeeds; its
 * handler then tells the other player through the chat and, where the lists are affected, starts a
 * download that settles them. Chat notices from other players lead into the same downloads. The
 * hub manager pointer is tested wherever it is used, since it is null before Initialise and after
 * Destroy.
 */
#include "hub/social/friends/HubFriendsManager.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/chat/ChatSystemNotice.h"
#include "hub/social/chat/IHubChatManager.h"

namespace Corvanta::VLW::Hub {

namespace {

namespace Strings = Localisation::LumoraLocalisationStrings;

// Handed to the chat notice as a term together with its parameters, while the push notification's
// texts are translated before they are sent.
constexpr std::string_view kAcceptedBody = "Lumora/Social/FriendRequest/AcceptedBody";

/// A download loop's two flags are clear again however the loop ends, even when its task is dropped.
class LoopFlags {
public:
    // Holds references, so the destructor resets the manager's own flags. If the processing flag
    // stayed set after a loop had ended, every later download would return early and nothing would
    // be fetched again.
    LoopFlags(bool& requested, bool& processing) : m_Requested(requested), m_Processing(processing) {}
    LoopFlags(const LoopFlags&) = delete;
    LoopFlags& operator=(const LoopFlags&) = delete;
    ~LoopFlags() { m_Requested = m_Processing = false; }

private:
    bool& m_Requested;
    bool& m_Processing;
};

// A lost network or a time-out is logged like the hub's own refusal, and tried again alike.
void LogDownloadError(std::exception_ptr failure) {
    // The starting value serves failures that are not the hub's own: a std::runtime_error with the
    // text "The reply has no friends list" is logged as a NetworkError with that text.
    HubError error{HubErrorType::NetworkError, ""};
    try {
        std::rethrow_exception(failure);
    } catch (const HubErrorException& hubError) {
        error = hubError.HubError;
    } catch (const std::exception& other) {
        error.ErrorMessage = other.what();
    }
    Log::Warning(
        fmt::format("HubFriendsManager: OnError({0}:{1}", ToString(error.HubErrorCode), error.ErrorMessage));
}

std::vector<std::string> FriendIdsOf(const std::vector<FriendData>& records) {
    std::vector<std::string> ids;
    for (const FriendData& record : records)
        ids.push_back(record.FriendId);
    return ids;
}

bool HasFriendId(const std::vector<FriendData>& records, const std::string& friendId) {
    return std::ranges::any_of(records,
                               [&](const FriendData& record) { return record.FriendId == friendId; });
}

} // namespace

void HubFriendsManager::Initialise(HubManager& hubManager) {
    m_HubManager = &hubManager;
    // Without a chat service nothing is subscribed, and downloads start only when something calls
    // for them.
    if (IHubChatManager* chat = hubManager.ChatManager()) {
        chat->OnFriendRequestsUpdatedMessageReceived().Add(
            this, &HubFriendsManager::OnFriendRequestsUpdatedMessage);
        chat->OnFriendsUpdatedMessageReceived().Add(this, &HubFriendsManager::OnFriendsUpdatedMessage);
    }
}

// The chat's subscriptions end with this manager, which they track: at shut-down the chat may already be
// gone when the facade calls this, so it is not touched here.
void HubFriendsManager::Destroy() {
    m_HubManager = nullptr;
}

void HubFriendsManager::ClearFriends() {
    // The copy is taken before the list is emptied, because the event at the end has to name
    // everybody who was removed. A held list becomes an empty one rather than none, so
    // GetFriendsList still returns a pointer afterwards.
    const Friends removed = m_Friends.value_or(Friends());
    if (m_Friends)
        m_Friends->clear();
    m_FriendRequestsSent.clear();
    m_FriendRequestsReceived.clear();
    OnFriendsUpdated(Friends(), removed);
}

const FriendData* HubFriendsManager::GetFriend(const std::string& friendId) const {
    if (!m_Friends)
        return nullptr;
    const auto found = std::ranges::find_if(
        *m_Friends, [&](const FriendData& friendData) { return friendData.FriendId == friendId; });
    // The pointer leads into the held vector. It is valid only until the list is changed or
    // replaced, so it must not be kept across a co_await.
    return found == m_Friends->end() ? nullptr : &*found;
}

const FriendData* HubFriendsManager::GetByChatChannelId(const std::string& chatChannelId) const {
    // An empty id is turned away first, as it would otherwise match a friend whose own channel id
    // is empty.
    if (chatChannelId.empty() || !m_Friends)
        return nullptr;
    const auto found = std::ranges::find_if(
        *m_Friends, [&](const FriendData& friendData) { return friendData.ChatChannelId == chatChannelId; });
    return found == m_Friends->end() ? nullptr : &*found;
}

std::optional<HubFriendsManager::FriendRequests> HubFriendsManager::GetPendingFriendRequestsReceived() const {
    return Filter(m_FriendRequestsReceived, [](const FriendRequest& request) {
        return request.FriendRequestState == Values::FriendRequestState::Pending;
    });
}

// Searching the received list first matters to OnHandleFriendRequestOK, which looks for the result
// among the received requests. The pointer goes stale when the next download refills the lists.
const FriendRequest* HubFriendsManager::GetFriendRequestByVellowayId(const std::string& vellowayId) const {
    for (const FriendRequests* list : {&m_FriendRequestsReceived, &m_FriendRequestsSent}) {
        const auto found = std::ranges::find_if(
            *list, [&](const FriendRequest& request) { return request.FriendId == vellowayId; });
        if (found != list->end())
            return &*found;
    }
    return nullptr;
}

// Counts requests that are both pending and unseen. With one accepted request, one pending and
// seen, and one pending and unseen, this gives 1 while GetFriendRequestsCount gives 2.
int HubFriendsManager::GetUnseenFriendRequestsCount() const {
    return static_cast<int>(std::ranges::count_if(m_FriendRequestsReceived, [](const FriendRequest& request) {
        return request.FriendRequestState == Values::FriendRequestState::Pending && !request.IsRequestSeen;
    }));
}

int HubFriendsManager::GetFriendRequestsCount() const {
    return static_cast<int>(std::ranges::count_if(m_FriendRequestsReceived, [](const FriendRequest& request) {
        return request.FriendRequestState == Values::FriendRequestState::Pending;
    }));
}

Task<OrderedMap<std::string, PublicProfileSummaryData>> HubFriendsManager::GetFriendProfilesAsync() {
    IPublicProfileProvider* provider = m_HubManager ? m_HubManager->PublicProfileProvider() : nullptr;
    if (!m_Friends || !provider)
        co_return {};
    co_return co_await provider->GetPublicProfilesAsync(FriendIdsOf(*m_Friends), false);
}

Task<HubFriendsManager::Friends> HubFriendsManager::GetFriendDataAsync() {
    // A reply without a list is kept as an empty list here, whereas the download loop treats it as
    // a failure and tries again. If the call throws, the assignment never happens and the old list
    // stays.
    m_Friends = (co_await HubAPIManager::RequestFriendsListAsync()).value_or(Friends());
    m_OnFriendsListUpdate();
    co_return *m_Friends;
}

Task<PlayerSearchesByFriendCodeResult> HubFriendsManager::SearchByFriendCodeAsync(std::string friendCode) {
    return HubAPIManager::SearchByFriendCodeAsync(std::move(friendCode));
}

// Downloads.

void HubFriendsManager::RequestFriendRequestsDownload() {
    // The task is not awaited, so the caller does not learn when the download has finished; it has
    // to listen to the update event.
    DownloadFriendRequests();
}

void HubFriendsManager::RequestFriendsDownload(Action onComplete) {
    DownloadFriends(std::move(onComplete));
}

Task<> HubFriendsManager::DownloadFriendRequests() {
    // The old value is read before anything is set. Both flags are then set before the first
    // co_await, so a second call that comes while the fetch is under way finds the loop running,
    // leaves its request and returns.
    const bool isProcessing = m_FriendRequestsDownloadTaskIsProcessing;
    m_IsFriendRequestsDownloadRequested = true;
    if (isProcessing)
        co_return; // The running loop sees the request.
    m_FriendRequestsDownloadTaskIsProcessing = true;
    co_await RequestFriendRequests();
    // By now the loop has ended and its flags are clear, so a new download can start while the
    // profiles are still being looked up.
    co_await FillProfileCache(FriendIdsOf(m_FriendRequestsReceived));
}

Task<> HubFriendsManager::DownloadFriends(Action onComplete) {
    const bool isProcessing = m_FriendsDownloadTaskIsProcessing;
    m_IsFriendsDownloadRequested = true;
    if (isProcessing)
        co_return;
    // Set here rather than in the loop, which only clears it through LoopFlags when it ends.
    m_FriendsDownloadTaskIsProcessing = true;
    co_await RequestFriends(std::move(onComplete));
    co_await FillProfileCache(FriendIdsOf(m_Friends.value_or(Friends())));
}

Task<> HubFriendsManager::RequestFriendRequests() {
    const LoopFlags flags(m_IsFriendRequestsDownloadRequested, m_FriendRequestsDownloadTaskIsProcessing);
    // The request that started this loop is answered by its first pass, so it is cleared; from
    // here on a set flag means that somebody asked again.
    m_IsFriendRequestsDownloadRequested = false;
    bool isFetched = false, isRetryNeeded = false;
    while (!isFetched || isRetryNeeded) {
        try {
            const PlayerRequestsFriendRequestsResult result =
                co_await HubAPIManager::RequestFriendRequestsAsync();
            // Set as soon as the reply is in, so an exception from the handling of a first reply
            // is logged without fetching again.
            isFetched = true;
            FileFriendRequests(result.FriendRequests);
            m_OnFriendRequestsUpdate();
            // Reads and clears the flag in one step. Ten calls during one fetch give a single
            // further pass, because they all set the same flag. If that further pass fails,
            // isRetryNeeded is still true from before and the loop goes on.
            isRetryNeeded = std::exchange(m_IsFriendRequestsDownloadRequested, false);
        } catch (const OperationCancelledException&) {
            // Cancellation has to leave the loop; caught with the other failures, it would only
            // bring on another attempt.
            throw;
        } catch (...) {
            LogDownloadError(std::current_exception());
        }
        // The wait stands after the handlers because C++ allows no co_await inside a catch block.
        if (!isFetched || isRetryNeeded)
            co_await Delay(kRetryDelay);
    }
}

void HubFriendsManager::FileFriendRequests(const FriendRequests& fetched) {
    // Both lists are rebuilt from the reply, so local changes such as seen marks last only until
    // the next successful fetch, which brings the server's values.
    m_FriendRequestsSent.clear();
    m_FriendRequestsReceived.clear();
    // A child whose parent has not allowed friends is shown nobody's request, whatever a server holds.
    const HubPlayerProfile* profile = m_HubManager ? m_HubManager->PlayerProfile() : nullptr;
    // The limit applies only where child permissions are present; with no profile, or a profile
    // without them, requests are shown.
    const bool isShownRequests =
        !profile || !profile->ChildPermissions ||
        KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*profile->ChildPermissions);
    for (const FriendRequest& request : fetched) {
        // Any record that is not marked as sent counts as received. For a child without
        // permission, a reply with two sent and three received requests leaves two sent and none
        // received.
        const bool isSent = request.RecordType == Values::RecordType::FriendRequestSent;
        if (isSent || isShownRequests)
            (isSent ? m_FriendRequestsSent : m_FriendRequestsReceived).push_back(request);
    }
}

// Each pass compares with the list held when the loop began, so a change is announced again by every
// later pass of the same loop. That list is kept, not dropped, until a fetch replaces it: without it every
// friend would leave the screens, and no one would count as a friend, on each refresh and for as long as
// the hub cannot be reached.
Task<> HubFriendsManager::RequestFriends(Action onComplete) {
    const LoopFlags flags(m_IsFriendsDownloadRequested, m_FriendsDownloadTaskIsProcessing);
    // A copy, since m_Friends is replaced below. With no list held it is empty, so everybody in
    // the first reply counts as added.
    const Friends cache = m_Friends.value_or(Friends());
    m_IsFriendsDownloadRequested = false;
    bool isFetched = false, isRetryNeeded = false;
    while (!isFetched || isRetryNeeded) {
        try {
            std::optional<Friends> fetched = co_await HubAPIManager::RequestFriendsListAsync();
            // Throwing takes the missing list down the same path as a lost connection: it is
            // logged, the held list stays, and the fetch is repeated after the delay.
            if (!fetched)
                throw std::runtime_error("The reply has no friends list");
            isFetched = true;
            m_Friends = std::move(fetched);
            // Runs before the request flag is read, so a download that a handler asks for folds
            // into one more pass of this loop.
            AnnounceFriends(cache, onComplete);
            isRetryNeeded = std::exchange(m_IsFriendsDownloadRequested, false);
        } catch (const OperationCancelledException&) {
            throw;
        } catch (...) {
            LogDownloadError(std::current_exception());
        }
        if (!isFetched || isRetryNeeded)
            co_await Delay(kRetryDelay);
    }
}

void HubFriendsManager::AnnounceFriends(const Friends& cache, const Action& onComplete) {
    // Starts from everybody in the old list and strikes out those who are still there. With A and
    // B held before and B and C fetched, added ends as C and removed as A. Only ids are compared,
    // so a friend whose other data changed is in neither list.
    Friends added, removed = cache;
    const Friends fetched = *m_Friends; // The handlers below may change the list.
    for (const FriendData& friendData : fetched) {
        std::erase_if(removed, [&](const FriendData& old) { return old.FriendId == friendData.FriendId; });
        if (!HasFriendId(cache, friendData.FriendId))
            added.push_back(friendData);
    }
    // Raised even when nobody came or went, because other fields of the records may have changed.
    // The order is fixed: the list update, the combined change, the added, the removed, and last
    // the caller's callback.
    m_OnFriendsListUpdate();
    if (!added.empty() || !removed.empty())
        OnFriendsUpdated(added, removed);
    if (!added.empty())
        OnFriendsAdded(added);
    if (!removed.empty())
        OnFriendsRemoved(removed);
    Invoke(onComplete);
}

// Only to fill the provider's cache for the screens that follow.
Task<> HubFriendsManager::FillProfileCache(std::vector<std::string> ids) {
    IPublicProfileProvider* provider = m_HubManager ? m_HubManager->PublicProfileProvider() : nullptr;
    if (!provider || ids.empty())
        co_return;
    // A failure ends here with a warning, as the friends or requests themselves have already been
    // filed and announced.
    try {
        co_await provider->GetPublicProfilesAsync(std::move(ids), false);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("HubFriendsManager: Could not look up the profiles: ") + error.what());
    }
}

// Sending and answering.

Task<bool> HubFriendsManager::EnterFriendCodeAsync(std::string friendCode, std::string messageToFriend) {
    HandleFriendRequestResult result =
        co_await HubAPIManager::EnterFriendCodeAsync(std::move(friendCode), std::move(messageToFriend));
    // Read before the next line moves the result away. The handler is not awaited, so the caller
    // gets its answer without waiting for the push notification.
    const bool isFriends = result.FriendRequestState == Values::FriendRequestState::Accepted;
    OnHandleEnterFriendCodeOK(std::move(result));
    co_return isFriends;
}

Task<> HubFriendsManager::AddFriendByVellowayIdAsync(std::string friendId,
                                                     std::optional<std::string> messageToFriend) {
    const HubPlayerProfile* profile = m_HubManager ? m_HubManager->PlayerProfile() : nullptr;
    // The same permission test as in FileFriendRequests, made before the hub is called. A player
    // without child permissions passes.
    if (profile && profile->ChildPermissions &&
        !KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*profile->ChildPermissions))
        co_return;
    const PlayerSendsFriendRequestResult reply =
        co_await HubAPIManager::PlayerSendsFriendRequestByVellowayIdAsync(
            std::move(friendId), std::move(messageToFriend).value_or(""));
    // The reply is reshaped so that both ways of sending share one handler. That handler does not
    // read RequestId, so it can stay empty.
    HandleFriendRequestResult result;
    result.RequestId = "";
    result.FriendRequestState = reply.FriendRequestState;
    result.NewFriendId = reply.ReceiverVellowayId;
    OnHandleEnterFriendCodeOK(std::move(result));
    // Straight into the loop: the sent request must be listed before this completes. It counts as the
    // running loop, so that a download asked for meanwhile folds into it rather than fetching beside it.
    m_FriendRequestsDownloadTaskIsProcessing = true;
    co_await RequestFriendRequests();
}

Task<> HubFriendsManager::OnHandleEnterFriendCodeOK(HandleFriendRequestResult result) {
    const std::string receiverId = result.NewFriendId.value_or("");
    Log::Info("OnHandleEnterFriendCodeOK: " + receiverId);
    // A request to somebody who had asked first is their yes: the two are friends, and the request is gone.
    if (result.FriendRequestState == Values::FriendRequestState::Accepted) {
        RequestFriendsDownload();
        RequestFriendRequestsDownload();
    }
    // The receiver is told whether the request is pending or was accepted at once.
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->SendChatStatusMessage(receiverId, ChatStatusMessageType::FriendRequestsUpdated, "");
    if (ILumoraAnalytics* analytics = m_HubManager ? m_HubManager->LumoraAnalytics() : nullptr)
        analytics->FriendInviteSent();
    // The push comes last because it is the one awaited network call here; the chat message and
    // the analytics do not wait for it.
    co_await SendPushNotification(receiverId, "Lumora/Social/FriendRequest/Received/PN/Title",
                                  "Lumora/Social/FriendRequest/Received/PN/Body", OwnDisplayName(),
                                  {{"route", "OpenFriendRequests"}});
}

Task<HandleFriendRequestResult> HubFriendsManager::HandleFriendRequestAsync(std::string requestId,
                                                                            bool isAccepted) {
    HandleFriendRequestResult result =
        co_await HubAPIManager::HandleFriendRequestAsync(std::move(requestId), isAccepted);
    // Passes a copy, as the same result is still returned to the caller. The handler runs on by
    // itself, so its downloads may not have finished when the caller resumes.
    OnHandleFriendRequestOK(result);
    co_return result;
}

Task<> HubFriendsManager::OnHandleFriendRequestOK(HandleFriendRequestResult result) {
    const std::string newFriendId = result.NewFriendId.value_or("");
    if (result.FriendRequestState == Values::FriendRequestState::Accepted) {
        const std::string ownName = OwnDisplayName();
        // Comes before the push is awaited, so the new friend can be listed here without waiting
        // for that call.
        WelcomeNewFriend(result, ownName);
        if (ILumoraAnalytics* analytics = m_HubManager ? m_HubManager->LumoraAnalytics() : nullptr)
            analytics->FriendRequestAccepted();
        const std::string channel = result.Friend ? result.Friend->ChatChannelId : "";
        // The clean-up and the downloads below wait until this attempt is over. A failed push does
        // not stop them, because SendPushNotification catches it; a cancellation does.
        co_await SendPushNotification(newFriendId, "Lumora/Social/FriendRequest/Accepted/PN/Title",
                                      "Lumora/Social/FriendRequest/Accepted/PN/Body", ownName,
                                      {{"route", "JoinChatChannel"}, {"ChatChannelId", channel}});
    } else if (result.FriendRequestState == Values::FriendRequestState::Ignored) {
        if (ILumoraAnalytics* analytics = m_HubManager ? m_HubManager->LumoraAnalytics() : nullptr)
            analytics->FriendRequestIgnored();
    }
    // The lookup may also return a sent request. Comparing addresses then matches nothing in the
    // received list, and otherwise removes exactly the entry that was found. The request leaves
    // the list before the download confirms it.
    if (const FriendRequest* request = GetFriendRequestByVellowayId(newFriendId))
        std::erase_if(m_FriendRequestsReceived,
                      [&](const FriendRequest& received) { return &received == request; });
    RequestFriendRequestsDownload();
    RequestFriendsDownload();
}

// The new friend hears of it through the chat, and is listed here at once. Without the friend's record,
// or while a friends download holds no list, the download that follows brings the friend instead.
void HubFriendsManager::WelcomeNewFriend(const HandleFriendRequestResult& result,
                                         const std::string& ownName) {
    const std::string newFriendId = result.NewFriendId.value_or("");
    IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr;
    const std::string channel = result.Friend ? result.Friend->ChatChannelId : "";
    if (chat) {
        chat->SendChatStatusMessage(newFriendId, ChatStatusMessageType::FriendsUpdated, "");
        chat->SubscribeToChat(channel);
        const TermParameters parameters{{"Player", ownName}};
        // The hub manager can be dereferenced here because a chat pointer is only obtained when it
        // is not null.
        chat->SendChatMessage(channel, SystemNoticeFromPlayer(*m_HubManager, ChatMessageChannelType::Friend,
                                                              newFriendId, kAcceptedBody, parameters));
    }
    // The id test prevents a second entry when a download has already brought this friend. Adding
    // may move the vector's storage, so pointers from GetFriend do not survive it.
    if (result.Friend && m_Friends && !HasFriendId(*m_Friends, result.Friend->FriendId))
        m_Friends->push_back(*result.Friend);
}

Task<> HubFriendsManager::SendPushNotification(std::string receiverId, std::string titleTerm,
                                               std::string bodyTerm, std::string ownName,
                                               OrderedMap<std::string, std::string> route) {
    // Both texts are made on this side, with the sender's name filled into the body, so the
    // receiver is sent finished text rather than terms.
    const TermParameters parameters{{"Player", ownName}};
    try {
        co_await HubAPIManager::SendPushNotificationAsync(
            {receiverId}, Strings::TermText(titleTerm),
            Strings::GetTranslation(bodyTerm, &parameters, nullptr), std::move(route));
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("HubFriendsManager: The push notification to [" + receiverId +
                     "] failed: " + error.what());
    }
}

// Removing and blocking.

Task<> HubFriendsManager::DeleteFriendAsync(std::string friendId) {
    // If the hub refuses, the exception leaves here and neither the held list nor the other player
    // hears of a removal.
    co_await HubAPIManager::DeleteFriendAsync(friendId);
    OnDeleteFriendOK(friendId);
}

Task<> HubFriendsManager::BlockFriendAsync(std::string friendId) {
    const PlayerBlocksAndDeletesFriendResult result =
        co_await HubAPIManager::BlockAndDeleteUserAsync(PlayerBlocksAndDeletesFriendArgs{friendId});
    // The reply need not carry a profile. When it does, it replaces the local one before the
    // friend is taken off the list.
    if (result.PlayerProfile && m_HubManager && m_HubManager->HubProfileManager())
        m_HubManager->HubProfileManager()->SetLocalProfile(*result.PlayerProfile);
    OnDeleteFriendOK(friendId);
}

Task<> HubFriendsManager::BlockFriendsAsync(std::vector<std::string> friendIds) {
    Log::Info(fmt::format("HubFriendsManager: BlockFriendsAsync: Blocking [{0}] users", friendIds.size()));
    // The ids are copied into the arguments, not moved, because the loop below still needs them.
    const ClientBlocksAndDeletesFriendsResult result =
        co_await HubAPIManager::PlayerBlocksAndDeletesFriendsAsync(
            PlayerBlocksAndDeletesFriendsArgs{friendIds});
    Log::Info("HubFriendsManager: BlockFriendsAsync: Blocking result returned from the server");
    if (result.PlayerProfile && m_HubManager && m_HubManager->HubProfileManager())
        m_HubManager->HubProfileManager()->SetLocalProfile(*result.PlayerProfile);
    for (const std::string& id : friendIds) {
        Log::Info(
            "HubFriendsManager: BlockFriendsAsync: Sending delete message to the deleted user's client so "
            "we are removed from their lists if they are online");
        // Each call asks for a friends download, but those that come while a loop runs only set
        // its flag, so blocking many players does not cause one fetch for each.
        OnDeleteFriendOK(id);
    }
}

void HubFriendsManager::OnDeleteFriendOK(const std::string& friendId) {
    if (IHubChatManager* chat = m_HubManager ? m_HubManager->ChatManager() : nullptr)
        chat->SendChatStatusMessage(friendId, ChatStatusMessageType::FriendsUpdated, "");
    // GetFriend returns null when no list is held, which is what makes the dereference of
    // m_Friends valid. A blocked player who was no friend is simply not found, and the download is
    // still asked for.
    if (const FriendData* friendData = GetFriend(friendId))
        std::erase_if(*m_Friends, [&](const FriendData& held) { return &held == friendData; });
    RequestFriendsDownload();
}

Task<> HubFriendsManager::ReportFriendAsync(PlayerReportsFriendArgs report) {
    return HubAPIManager::ReportUserAsync(std::move(report));
}

void HubFriendsManager::MarkFriendRequestsAsSeen() {
    std::vector<std::string> ids;
    // Marked here before the server is asked, so a second call during that time finds nothing
    // unseen and sends nothing. The counts drop at once for the same reason.
    for (FriendRequest& request : m_FriendRequestsReceived)
        if (!request.IsRequestSeen) {
            request.IsRequestSeen = true;
            ids.push_back(request.DocumentId);
        }
    if (!ids.empty())
        MarkAsSeenOnServer(std::move(ids));
}

void HubFriendsManager::MarkFriendRequestAsSeen(const std::string& senderId) {
    std::vector<std::string> ids;
    // Goes through the whole list, so several unseen requests from one sender are all marked and
    // sent in one call.
    for (FriendRequest& request : m_FriendRequestsReceived)
        if (!request.IsRequestSeen && request.FriendId == senderId) {
            request.IsRequestSeen = true;
            ids.push_back(request.DocumentId);
        }
    if (!ids.empty())
        MarkAsSeenOnServer(std::move(ids));
}

Task<> HubFriendsManager::MarkAsSeenOnServer(std::vector<std::string> requestIds) {
    co_await HubAPIManager::MarkFriendRequestsAsSeenAsync(std::move(requestIds));
    // The hub manager is looked up only after the await, since Destroy may have cleared it in the
    // meantime. If the server call throws, the activity count is not refreshed.
    if (HubViewManager* view = m_HubManager ? m_HubManager->ViewManager() : nullptr)
        view->UpdateActivityCount();
}

std::string HubFriendsManager::OwnDisplayName() const {
    // Without a public profile the name is empty, and the notices go out with an empty Player
    // parameter.
    const auto profile = m_HubManager ? m_HubManager->GetPublicProfile() : std::nullopt;
    return profile ? profile->DisplayName : "";
}

} // namespace Corvanta::VLW::Hub
