/*
 * Runs the add-friend screen: a friend code is looked up, the first player found is checked
 * against what is already known, and a request with a message can then be sent. Search remembers
 * the code and ShowFound the player, and SendRequest later uses both, so sending depends on a
 * search having gone before. The view is locked during either server call. Answers the player can
 * act on appear in the view itself, while other failures push the error screen.
 */
#include "hub/social/friends/AddFriend.h"

#include "core/Log.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Profiles.h"
#include "hub/social/friends/AddFriendUI.h"
#include "hub/social/friends/HubFriendsManager.h"

#include <fmt/format.h>

namespace Corvanta::VLW::Hub {

void AddFriend::OnAwake() {
    HubViewState::OnAwake();
    m_AddFriendUI = InstantiateUI<AddFriendUI>(false);
}

void AddFriend::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_AddFriendUI)
        return;
    // The view's handlers are attached for the length of a visit, on a resume as well, because
    // OnExit detaches them each time.
    SubscribeToView(true);
    // The profile's subscription outlives the visit; the event refuses the same handler twice.
    if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
        profiles->OnProfileUpdated().Add(this, &AddFriend::OnProfileUpdated);
    m_AddFriendUI->SetPlayerFriendCode(OwnFriendCode());
    // A resume returns before the reset below, so a player found before the interruption can still
    // be added.
    if (isResume) {
        HubViewState::OnResume();
        m_AddFriendUI->ResumeUI();
        return;
    }
    m_SearchedFriendProfile.reset();
    m_AddFriendUI->ShowUI(true);
}

// Entry and exit subscribe and unsubscribe the same handlers.
void AddFriend::SubscribeToView(bool isSubscribing) {
    // Removal names the same object and method as the addition, so one list serves both directions
    // and a new handler needs a single line here.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_AddFriendUI->OnSearchButtonPressed(), &AddFriend::OnSearchButtonPressed);
    each(m_AddFriendUI->OnBackButtonPressed(), &AddFriend::Back);
    each(m_AddFriendUI->OnAddFriendButtonPressed(), &AddFriend::OnAddFriendButtonPressed);
    each(m_AddFriendUI->OnCopyFriendCodeButtonPressed(), &AddFriend::CopyFriendCodeToClipboard);
    each(m_AddFriendUI->OnShareFriendCodeButtonPressed(), &AddFriend::ShareFriendCode);
    each(m_AddFriendUI->OnClearInputButtonPressed(), &AddFriend::OnClearInputButtonPressed);
    each(m_AddFriendUI->OnFriendNameInputFieldSelected(), &AddFriend::OnFriendNameInputFieldSelected);
}

void AddFriend::OnExit() {
    HubViewState::OnExit();
    if (!m_AddFriendUI)
        return;
    SubscribeToView(false);
    m_AddFriendUI->ShowUI(false);
}

void AddFriend::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_AddFriendUI)
        m_AddFriendUI->Dispose();
    m_AddFriendUI = nullptr;
}

void AddFriend::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

void AddFriend::OnFriendRequestDeepLinkRequested(const std::string& friendCode) {
    Log::Info("AddFriend: OnFriendRequestDeepLinkRequested: FriendCode: [" + friendCode + "]");
    if (m_AddFriendUI)
        m_AddFriendUI->SetSearchBar(friendCode);
    // The code is passed on directly and takes the same path as a typed one, including the checks
    // for an empty code and for the player's own.
    OnSearchButtonPressed(friendCode);
}

std::string AddFriend::OwnFriendCode() const {
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    const HubPlayerProfile* profile = profiles ? profiles->PlayerProfile() : nullptr;
    // Without a profile manager or a loaded profile the code is an empty string.
    return profile ? profile->FriendCode : "";
}

void AddFriend::OnProfileUpdated(const HubPlayerProfile* profile) {
    // Profile updates can still arrive after OnDestroy has cleared the view, hence the check.
    if (m_AddFriendUI)
        m_AddFriendUI->SetPlayerFriendCode(profile ? profile->FriendCode : "");
}

void AddFriend::OnFriendNameInputFieldSelected() {
    Log::Info("AddFriend: OnFriendNameInputFieldSelected");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
}

void AddFriend::OnClearInputButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

void AddFriend::CopyFriendCodeToClipboard() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    HubClipboardManager::CopyToClipboard(OwnFriendCode());
}

void AddFriend::ShareFriendCode() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubManager->ShareFriendCode();
}

void AddFriend::OnSearchButtonPressed(std::string friendCode) {
    Log::Info("OnSearchButtonPressed: FriendCode: [" + friendCode + "]");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // This test comes before the comparison with the player's own code, which is also empty while
    // no profile is loaded.
    if (friendCode.empty()) {
        Log::Info("AddFriend: OnSearchButtonPressed: Input was null or empty. Showing no result feedback");
        m_AddFriendUI->ShowEmptySearchResult();
        return;
    }
    if (friendCode == OwnFriendCode()) {
        Log::Info("AddFriend: OnSearchButtonPressed: Cannot add yourself");
        m_AddFriendUI->ShowEmptySearchResult();
        return;
    }
    Search(std::move(friendCode));
}

// The code is taken by value so that the coroutine owns it while suspended; the caller starts the
// search and does not wait for it.
Task<> AddFriend::Search(std::string friendCode) {
    m_AddFriendUI->SetUILockState(true);
    // SendRequest sends this code rather than anything from the entry found, so it must be the one
    // last searched.
    m_FriendCode = friendCode;
    std::optional<PlayerSearchesByFriendCodeResult> result;
    try {
        result = co_await m_HubManager->FriendsManager().SearchByFriendCodeAsync(friendCode);
    } catch (const std::exception& error) {
        Log::Info(std::string("AddFriend: OnSearchError: ") + error.what());
    }
    // An exception leaves the result empty. The lock is not lifted on this path, since leaving for
    // the error screen does that.
    if (!result) {
        ShowError();
        co_return;
    }
    Log::Info("AddFriend: OnSearchOK");
    m_AddFriendUI->SetUILockState(false);
    const std::vector<FriendEntry>& found = result->FriendSummaries.FriendList;
    if (found.empty()) {
        m_AddFriendUI->ShowEmptySearchResult();
        co_return;
    }
    ShowFound(found.front());
}

void AddFriend::ShowFound(const FriendEntry& entry) {
    const HubFriendsManager& friends = m_HubManager->FriendsManager();
    const std::optional<ChildPermissions> child = m_HubManager->GetChildPermissions();
    // The order decides which message wins: a child without the permission reads about the parent
    // even when the player found is already a friend. Without child permissions this first test is
    // passed over.
    if (child && !KWS::ChildPermissionsExtensions::CanAcceptFriendInvitesViaPublicLobbies(*child)) {
        ShowFeedbackAbout(NeedsParentTerm, entry);
    } else if (friends.GetFriend(entry.VellowayId)) {
        ShowFeedbackAbout(AlreadyFriendsTerm, entry);
    } else if (const auto& sent = friends.GetFriendRequestsSent();
               std::ranges::find(sent, entry.VellowayId, &FriendRequest::FriendId) != sent.end()) {
        ShowFeedbackAbout(FriendRequestAlreadySentTerm, entry);
    } else {
        m_AddFriendUI->ShowSearchResult(entry.DisplayName);
        // Only this branch, the one that offers the add, remembers the player, whose name
        // SendRequest needs for its feedback.
        m_SearchedFriendProfile = entry;
        RequestAvatar(entry.Avatar);
    }
}

void AddFriend::ShowFeedbackAbout(std::string_view term, const FriendEntry& entry) {
    m_AddFriendUI->ShowFeedback(term, entry.DisplayName);
    RequestAvatar(entry.Avatar);
}

void AddFriend::RequestAvatar(const std::string& avatarId) {
    m_HubManager->RequestAvatarUpdate(
        avatarId, [view = m_AddFriendUI](std::string id, Sprite avatar) { view->SetAvatar(id, avatar); });
}

// Pushing the error screen exits this one, which hides and unlocks the view; popping it resumes here.
void AddFriend::ShowError() {
    m_SearchedFriendProfile.reset();
    m_HubViewManager->PushState(HubViewStateType::HubError);
}

void AddFriend::OnAddFriendButtonPressed(std::string message) {
    Log::Info("OnAddFriendButtonPressed. Message: [" + message + "]");
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The lock is set before the request starts, so a second press cannot send it twice;
    // SendRequest lifts it once the answer or an exception is in.
    m_AddFriendUI->SetUILockState(true);
    SendRequest(std::move(message));
}

Task<> AddFriend::SendRequest(std::string message) {
    std::optional<HubError> refusal;
    std::string failure;
    bool isFriends = false;
    try {
        isFriends =
            co_await m_HubManager->FriendsManager().EnterFriendCodeAsync(m_FriendCode, std::move(message));
    } catch (const HubErrorException& error) {
        // Handlers are tried in order, so the specific one stands first. A refusal carries a code
        // that the switch below can explain to the player, whereas any other exception is kept
        // only as text.
        refusal = error.HubError;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    m_AddFriendUI->SetUILockState(false);
    // This is a copy because the refusal path resets the member and still has to name the player
    // afterwards. With nobody remembered, the entry is blank.
    const FriendEntry searched = m_SearchedFriendProfile.value_or(FriendEntry{});
    // A request that never reached the server is told like any other failure, and leaves nothing locked.
    if (!failure.empty()) {
        Log::Info("AddFriend: OnEnterFriendCodeError: " + failure);
        ShowError();
        co_return;
    }
    if (!refusal) {
        Log::Info("OnEnterFriendCodeOK");
        // The call returns true when the two are friends straight away, for which there is a
        // separate text; false means that the request now waits for an answer.
        m_AddFriendUI->ShowFeedback(isFriends ? FriendsAtOnceTerm : FriendRequestSentConfirmationTerm,
                                    searched.DisplayName);
        m_AddFriendUI->SetSearchBar("");
        co_return;
    }
    Log::Info("AddFriend: OnEnterFriendCodeError");
    m_SearchedFriendProfile.reset();
    // Three refusals are explained in place and go on to clear the search field. The default case
    // returns early, so the typed code is left in the field when the error screen opens.
    switch (refusal->HubErrorCode) {
    case HubErrorType::UnrecognisedFriendCode: m_AddFriendUI->ShowEmptySearchResult(); break;
    case HubErrorType::FriendRequestAlreadySent:
        ShowFeedbackAbout(FriendRequestAlreadySentTerm, searched);
        break;
    case HubErrorType::FriendRequestAlreadyFriends: ShowFeedbackAbout(AlreadyFriendsTerm, searched); break;
    default:
        Log::Info(fmt::format("AddFriend: OnEnterFriendCodeError: {0}", refusal->ToString()));
        ShowError();
        co_return;
    }
    // The feedback stays until the next search; only the code goes, without the clear button's sound.
    m_AddFriendUI->SetSearchBar("");
}

} // namespace Corvanta::VLW::Hub
