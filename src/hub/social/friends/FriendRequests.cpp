/*
 * Runs the screen where received friend requests are answered, joining the row list and the
 * preview popup to the friends manager. Entering subscribes to both views, the manager and the
 * chat, then fills the list; leaving takes those subscriptions back. AddRows serves both the first
 * fill and later updates. Accepting and ignoring, whether from a row or from the popup, end in
 * AnswerFriendRequest. A view can be gone by the time an awaited call returns, so the view
 * pointers are tested again after the wait.
 */
#include "hub/social/friends/FriendRequests.h"

#include "core/Log.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/FriendRequestsUI.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/friends/PreviewFriendRequestPopup.h"

namespace Corvanta::VLW::Hub {
namespace {

// Terms for a row's status line: the first while an answer is under way, then one of the other two
// once it has gone through.
constexpr std::string_view kWaiting = "Lumora/Social/FriendRequest/Waiting";
constexpr std::string_view kAccepted = "Lumora/Social/FriendRequest/AcceptedBody";
constexpr std::string_view kIgnored = "Lumora/Social/FriendRequest/Ignored";

// Gives one id per request, in the same order; two requests from one sender put that id in the
// list twice.
std::vector<std::string> SendersOf(const std::vector<FriendRequest>& requests) {
    std::vector<std::string> ids;
    for (const FriendRequest& request : requests)
        ids.push_back(request.FriendId);
    return ids;
}

} // namespace

FriendRequests::FriendRequests() = default;
FriendRequests::~FriendRequests() = default;

void FriendRequests::OnAwake() {
    HubViewState::OnAwake();
    m_FriendRequestsUI = InstantiateUI<FriendRequestsUI>(false);
    m_PreviewFriendRequestPopup =
        InstantiateUI<PreviewFriendRequestPopup>(true, UILayer::SafeFullScreenOverlay);
}

// Does the same work whether or not the screen is resumed, because leaving it empties the list.
// Each handler added here needs its matching removal in OnExit, or a second visit would add it
// again.
void FriendRequests::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_FriendRequestsUI)
        return;
    m_FriendRequestsUI->OnBackButtonPressed().Add(this, &FriendRequests::Back);
    m_FriendRequestsUI->OnFriendRequestAcceptButtonPressed().Add(this, &FriendRequests::Accept);
    m_FriendRequestsUI->OnFriendRequestIgnoreButtonPressed().Add(this, &FriendRequests::Ignore);
    m_FriendRequestsUI->OnPreviewFriendRequestPopupButtonPressed().Add(this, &FriendRequests::Preview);
    HubFriendsManager& friends = m_HubManager->FriendsManager();
    friends.m_OnFriendRequestsUpdate.Add(this, &FriendRequests::FriendRequestsUpdated);
    if (m_PreviewFriendRequestPopup) {
        m_PreviewFriendRequestPopup->OnAcceptButtonPressed.Add(this, &FriendRequests::Accept);
        m_PreviewFriendRequestPopup->OnIgnoreButtonPressed.Add(this, &FriendRequests::Ignore);
        // This is a single assigned callback rather than a list of handlers, so OnExit clears it
        // by assigning an empty one.
        m_PreviewFriendRequestPopup->OnCloseButtonPressed =
            WhileAlive(this, [this] { OnFriendRequestClosePopupButtonPressed(); });
    }
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->OnFriendOnlineStatusUpdated().Add(this, &FriendRequests::OnFriendOnlineStatusUpdated);
    m_FriendRequestsUI->ShowUI(true);
    // The task is not awaited, so marking the requests as seen does not wait for the senders'
    // profiles.
    SetupFriendRequestsUI(friends.GetPendingFriendRequestsReceived());
    friends.MarkFriendRequestsAsSeen();
}

void FriendRequests::OnExit() {
    HubViewState::OnExit();
    if (!m_FriendRequestsUI)
        return;
    m_FriendRequestsUI->OnBackButtonPressed().Remove(this, &FriendRequests::Back);
    m_FriendRequestsUI->OnFriendRequestAcceptButtonPressed().Remove(this, &FriendRequests::Accept);
    m_FriendRequestsUI->OnFriendRequestIgnoreButtonPressed().Remove(this, &FriendRequests::Ignore);
    m_FriendRequestsUI->OnPreviewFriendRequestPopupButtonPressed().Remove(this, &FriendRequests::Preview);
    m_HubManager->FriendsManager().m_OnFriendRequestsUpdate.Remove(this,
                                                                   &FriendRequests::FriendRequestsUpdated);
    if (m_PreviewFriendRequestPopup) {
        m_PreviewFriendRequestPopup->OnAcceptButtonPressed.Remove(this, &FriendRequests::Accept);
        m_PreviewFriendRequestPopup->OnIgnoreButtonPressed.Remove(this, &FriendRequests::Ignore);
        m_PreviewFriendRequestPopup->OnCloseButtonPressed = {};
    }
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->OnFriendOnlineStatusUpdated().Remove(this, &FriendRequests::OnFriendOnlineStatusUpdated);
    // Hiding the view also clears its rows, and the status lines of answered requests go with
    // them.
    m_FriendRequestsUI->ShowUI(false);
}

void FriendRequests::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_FriendRequestsUI)
        m_FriendRequestsUI->Dispose();
    // The null pointers are what the methods that resume after a wait test before they touch a
    // view.
    m_FriendRequestsUI = nullptr;
    if (m_PreviewFriendRequestPopup)
        m_PreviewFriendRequestPopup->Dispose();
    m_PreviewFriendRequestPopup = nullptr;
}

void FriendRequests::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

// No list at all and an empty list differ: the first logs a warning and stops, the second goes on
// and simply adds no rows. The old rows are cleared in both cases.
Task<> FriendRequests::SetupFriendRequestsUI(std::optional<std::vector<FriendRequest>> requests) {
    m_FriendRequestsUI->ClearFriendRequests();
    if (!requests) {
        Log::Warning("WARNING: No friend requests to display");
        co_return;
    }
    co_await AddRows(std::move(*requests), false);
}

// Only adds rows. A request that is no longer pending keeps the row it has, which is why an
// answered one can go on showing its status. A missing list counts as an empty one.
Task<> FriendRequests::OnFriendRequestsUpdate() {
    co_await AddRows(m_HubManager->FriendsManager().GetPendingFriendRequestsReceived().value_or(
                         std::vector<FriendRequest>()),
                     true);
}

// Fetches the profiles of all the senders in one call, then adds the rows in the order of the
// requests. With requests A and B and a row already shown for A, isOnlyNew set to true adds just
// B, while false adds both, so the caller has to clear the list first.
Task<> FriendRequests::AddRows(std::vector<FriendRequest> requests, bool isOnlyNew) {
    IPublicProfileProvider* provider = m_HubManager->PublicProfileProvider();
    // Without a provider the map stays empty, no profile is found below, and so no row is added.
    const auto profiles = provider ? co_await provider->GetPublicProfilesAsync(SendersOf(requests), false)
                                   : OrderedMap<std::string, PublicProfileSummaryData>();
    if (!m_FriendRequestsUI)
        co_return;
    for (const FriendRequest& request : requests) {
        if (isOnlyNew && m_FriendRequestsUI->IsFriendRequestOnUI(request.DocumentId))
            continue;
        const PublicProfileSummaryData* profile = profiles.Find(request.FriendId);
        if (!profile)
            continue;
        AddFriendRequestToUI(request, *profile);
    }
}

void FriendRequests::AddFriendRequestToUI(const FriendRequest& request,
                                          const PublicProfileSummaryData& profile) {
    // The row's task is not awaited, so the wait for one row's platform icon does not hold back
    // the next row.
    m_FriendRequestsUI->AddFriendRequest(request.DocumentId, request.RequestMessage, profile);
    m_HubManager->RequestAvatarUpdate(
        profile.Avatar,
        [view = m_FriendRequestsUI](std::string id, Sprite avatar) { view->SetAvatar(id, avatar); });
}

Task<> FriendRequests::OnFriendRequestAccepted(std::string requestId) {
    Log::Info("OnFriendRequestAccepted: " + requestId);
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    co_await AnswerFriendRequest(std::move(requestId), true);
}

Task<> FriendRequests::OnFriendRequestIgnored(std::string requestId) {
    PlayHubSfx(m_HubManager, "Hub_Button_Invalid");
    co_await AnswerFriendRequest(std::move(requestId), false);
}

// The common path for both answers. The result stays empty if the request throws a
// HubErrorException, and that emptiness, not the catch block, decides whether the error screen
// opens. Other exceptions are not caught here and end the task.
Task<> FriendRequests::AnswerFriendRequest(std::string requestId, bool isAccepted) {
    if (m_PreviewFriendRequestPopup && m_PreviewFriendRequestPopup->IsOpen())
        m_PreviewFriendRequestPopup->ShowUI(false);
    // Setting the waiting text also hides the row's buttons, so the row cannot send a second
    // answer while the first is under way.
    if (m_FriendRequestsUI)
        m_FriendRequestsUI->SetFriendRequestStatus(requestId, kWaiting);
    std::optional<HandleFriendRequestResult> result;
    try {
        result = co_await m_HubManager->FriendsManager().HandleFriendRequestAsync(requestId, isAccepted);
    } catch (const HubErrorException& error) {
        Log::Info("OnHandleFriendRequestError: " + error.HubError.ErrorMessage);
    }
    if (!result) {
        m_HubViewManager->PushState(HubViewStateType::HubError);
        co_return;
    }
    if (!isAccepted)
        Log::Info("OnHandleIgnoreFriendRequestOK");
    // The id in the result wins when there is one; otherwise the id that was sent finds the row.
    if (m_FriendRequestsUI)
        m_FriendRequestsUI->SetFriendRequestStatus(result->RequestId.value_or(requestId),
                                                   isAccepted ? kAccepted : kIgnored);
}

// Looks the id up in the manager's current list instead of relying on the row, so a request that
// is no longer pending opens no popup. The same holds when the sender's profile cannot be had.
Task<> FriendRequests::OnPreviewFriendRequestPopupButtonPressed(std::string requestId) {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    const auto pending = m_HubManager->FriendsManager().GetPendingFriendRequestsReceived();
    if (!pending)
        co_return;
    const auto request = std::ranges::find(*pending, requestId, &FriendRequest::DocumentId);
    if (request == pending->end())
        co_return;
    const FriendRequest chosen = *request;
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(chosen.FriendId);
    if (!profile || !m_PreviewFriendRequestPopup)
        co_return;
    // The popup is filled before it is shown, so it does not open with the name and message of the
    // request previewed before. The picture is asked for separately and may come later.
    m_PreviewFriendRequestPopup->SetInfo(requestId, profile->DisplayName, chosen.RequestMessage);
    m_HubManager->RequestAvatarUpdate(profile->Avatar,
                                      [popup = m_PreviewFriendRequestPopup](std::string id, Sprite avatar) {
                                          popup->SetAvatar(id, avatar);
                                      });
    m_PreviewFriendRequestPopup->ShowUI(true);
}

// Closing sends no answer: the request stays pending and its row keeps its buttons.
void FriendRequests::OnFriendRequestClosePopupButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    if (m_PreviewFriendRequestPopup && m_PreviewFriendRequestPopup->IsOpen())
        m_PreviewFriendRequestPopup->ShowUI(false);
}

void FriendRequests::OnFriendOnlineStatusUpdated(const std::string& vellowayId,
                                                 const FriendOnlineStatus& status) {
    if (m_FriendRequestsUI)
        m_FriendRequestsUI->OnFriendOnlineStatusUpdated(vellowayId, status);
}

} // namespace Corvanta::VLW::Hub
