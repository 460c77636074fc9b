/*
 * Runs the profile tab: entry subscribes the screen to its view, the profile manager and the hub,
 * and exit takes those subscriptions away again. Many presses only push another screen, while a
 * name typed in place goes through Rename, which checks it, sends a changed copy of the profile
 * and waits for the answer. Name, code and picture reach the view through Refresh, on entry and on
 * each profile update. The last known name is set on entry, by an update that finds it empty, and
 * after a successful rename. The view is made once in OnAwake and stays until OnDestroy, shown and
 * hidden in between.
 */
#include "hub/accounts/profile/Profile.h"

#include "core/data/Lists.h"
#include "core/text/NameCharacters.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/accounts/profile/NameChangeAnnouncement.h"
#include "hub/accounts/profile/ProfileUI.h"
#include "hub/accounts/settings/DeleteAccountFlow.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/accounts/signin/PrivacyPolicyPopup.h"
#include "hub/core/HubManager.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/social/avatars/IHubAvatarManager.h"

namespace Corvanta::VLW::Hub {
namespace {

using Lumora::Infrastructure::ProfanityFilteringContext;

// A missing profile and a profile without its public part both give an empty string, so callers
// can pass PlayerProfile() straight in and read an empty result as "no name yet".
std::string DisplayNameOf(const HubPlayerProfile* profile) {
    return profile && profile->PublicProfile ? profile->PublicProfile->DisplayName : "";
}

// Empty text counts as blank too, since all_of holds for an empty range. The cast is needed
// because isspace is undefined for negative values other than EOF, and the bytes of a non-ASCII
// UTF-8 letter are negative where char is signed.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// The buttons that lead to a screen this build may not have yet: each shows only once its screen is bound,
// so that no press reaches a missing screen.
struct ScreenButton {
    // Has to match the name in the template, as ShowButton hands it to the bindings unchanged.
    std::string_view Button;
    HubViewStateType Screen;
};
// A row decides only whether its button shows. What a press does is wired apart from this, in
// kHandlers or, for adding a friend, in OnEnter.
constexpr ScreenButton kScreenButtons[] = {
    {"AvatarButton", HubViewStateType::PickAvatar},
    {"EditNameButton", HubViewStateType::ChangeName},
    {"AccountSettingsButton", HubViewStateType::AccountSettings},
    {"HelpAndSupportButton", HubViewStateType::HelpAndSupport},
    {"DeleteAccountButton", HubViewStateType::DeleteAccount_Confirmation},
    {"EnterRemoteLoginCodeButton", HubViewStateType::EnterRemoteLoginCode},
    {"AddFriendByCodeButton", HubViewStateType::AddFriend},
};

} // namespace

/// One event of the view without arguments, and what the screen does with it.
struct Profile::Handler {
    // Points to the accessor and not to an event, so the table can be constant and shared: the
    // event itself is fetched from the view at hand when a row is used.
    Event<>& (IProfileUI::*Event)();
    void (Profile::*Method)();
};

// OnEnter and OnExit both walk this table, so a row added here is subscribed and unsubscribed
// together. Events with arguments, and those that only ProfileUI has and IProfileUI lacks, do not
// fit a row; they are paired by hand in the two methods and must be kept in step there.
const Profile::Handler Profile::kHandlers[] = {
    {&IProfileUI::OnEditNameButtonPressed, &Profile::OnEditNameButtonPressed},
    {&IProfileUI::OnLogoutButtonPressed, &Profile::OnLogoutButtonPressed},
    {&IProfileUI::OnAvatarClicked, &Profile::OnAvatarClicked},
    {&IProfileUI::OnCopyFriendCodeButtonPressed, &Profile::OnCopyFriendCodeButtonPressed},
    {&IProfileUI::OnShareFriendCodeButtonPressed, &Profile::OnShareFriendCodeButtonPressed},
    {&IProfileUI::OnNameInputFieldSelected, &Profile::OnNameInputFieldSelected},
    {&IProfileUI::OnAccountSettingsPressed, &Profile::OnAccountSettingsPressed},
    {&IProfileUI::OnHelpAndSupportPressed, &Profile::OnHelpAndSupportPressed},
    {&IProfileUI::OnEnterRemoteLoginCodeButtonPressed, &Profile::OnEnterRemoteLoginCodeButtonPressed},
    {&IProfileUI::OnDeleteAccountButtonPressed, &Profile::OnDeleteAccountButtonPressed},
    {&IProfileUI::OnReviewLumoraConsentButtonPressed, &Profile::OnReviewLumoraConsentButtonPressed},
    {&IProfileUI::OnPrivacyPolicyButtonPressed, &Profile::OnPrivacyPolicyButtonPressed},
};

// The profile belongs to the manager and is only borrowed. Null means that there is no manager or
// that it holds no profile yet, so every caller has to allow for it.
const HubPlayerProfile* Profile::PlayerProfile() const {
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    return profiles ? profiles->PlayerProfile() : nullptr;
}

void Profile::PlayPositive() const {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
}

void Profile::OnAwake() {
    HubViewState::OnAwake();
    m_ProfileUI = InstantiateUI<ProfileUI>(false);
    if (!m_ProfileUI)
        return;
    for (const ScreenButton& each : kScreenButtons)
        m_ProfileUI->ShowButton(each.Button, m_HubViewManager->HasState(each.Screen));
    // Both halves are needed: the screen to ask on, and the service to store the answer, which the
    // two consent handlers use without a check of their own.
    const bool canReviewConsent =
        m_PrivacyConsent && m_HubViewManager->HasState(HubViewStateType::PrivacyConsent);
    m_ProfileUI->ShowButton("ReviewConsentButton", canReviewConsent);
    // The privacy policy is always there to read, so the account panel is never empty.
    m_ProfileUI->ShowButton("ManageAccountButton", true);
}

void Profile::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    // Made afresh on each entry and before any handler is added, so the logout press finds a
    // controller.
    m_LogoutButtonController = std::make_unique<LogoutButtonController>(*m_HubManager);
    m_HubViewManager->ShowTabs(true);
    if (!m_ProfileUI)
        return;
    // The accessor picks the event off the view, and Add pairs this screen with the method. OnExit
    // has to give Remove the same pair.
    for (const Handler& handler : kHandlers)
        (m_ProfileUI->*handler.Event)().Add(this, handler.Method);
    m_ProfileUI->OnEndEditNameInputValue().Add(this, &Profile::OnEndEditNameInputValue);
    m_ProfileUI->OnFriendRequestsButtonPressed().Add(this, &Profile::OnFriendRequestsButtonPressed);
    m_ProfileUI->OnAddFriendButtonPressed().Add(this, &Profile::OnAddFriendButtonPressed);
    m_ProfileUI->ShowUI(true);
    if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
        profiles->OnProfileUpdated().Add(this, &Profile::OnProfileUpdated);
    m_HubManager->OnFriendRequestsUpdated.Add(this, &Profile::OnFriendRequestsUpdated);
    m_ProfileUI->ShowPendingFriendRequests(Count(m_HubManager->GetAllReceivedFriendRequests()));
    // Null when the tab opens ahead of the profile. Refresh then blanks the name and code, and the
    // last known name starts empty, which is what lets OnProfileUpdated fill it later.
    const HubPlayerProfile* profile = PlayerProfile();
    Refresh(profile);
    m_LastKnownName = DisplayNameOf(profile);
    m_ProfileUI->ShowErrorText(false);
    // Every sign-in through the hub ends here, or on the profile's creation first. The profile manager
    // may still be checking the name when this screen opens: the sign-in is told of once it is done.
    m_ProfileUI->ShowSignedInNotice(m_HubManager->IsSignInToTell());
    m_HubManager->OnLoginSuccessful.Add(this, &Profile::OnLoginSuccessful);
}

// The profile passed in is not needed, since the notice depends only on what the hub says of the
// sign-in.
void Profile::OnLoginSuccessful(const HubPlayerProfile& /*profile*/) {
    if (m_ProfileUI)
        m_ProfileUI->ShowSignedInNotice(m_HubManager->IsSignInToTell());
}

void Profile::OnExit() {
    HubViewState::OnExit();
    // The hub and the manager are let go of ahead of the check for a view, so these subscriptions
    // end whether or not there is one.
    m_HubManager->OnLoginSuccessful.Remove(this, &Profile::OnLoginSuccessful);
    if (IHubProfileManager* profiles = m_HubManager->HubProfileManager())
        profiles->OnProfileUpdated().Remove(this, &Profile::OnProfileUpdated);
    m_HubManager->OnFriendRequestsUpdated.Remove(this, &Profile::OnFriendRequestsUpdated);
    if (!m_ProfileUI)
        return;
    for (const Handler& handler : kHandlers)
        (m_ProfileUI->*handler.Event)().Remove(this, handler.Method);
    m_ProfileUI->OnEndEditNameInputValue().Remove(this, &Profile::OnEndEditNameInputValue);
    m_ProfileUI->OnFriendRequestsButtonPressed().Remove(this, &Profile::OnFriendRequestsButtonPressed);
    m_ProfileUI->OnAddFriendButtonPressed().Remove(this, &Profile::OnAddFriendButtonPressed);
    m_ProfileUI->ShowUI(false);
}

void Profile::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_ProfileUI)
        m_ProfileUI->Dispose();
    // The image callback and a waiting Rename both test this pointer, so an answer that comes
    // after the view is disposed of leaves it alone.
    m_ProfileUI = nullptr;
}

// A profile that arrives after the entry also gives the name that a rename starts from.
void Profile::OnProfileUpdated(const HubPlayerProfile* profile) {
    Refresh(profile);
    // Only an empty name is filled. An update that arrives while Rename waits must not replace the
    // old name, which Rename still needs for the announcement and, after a failure, to put back in
    // the field.
    if (m_LastKnownName.empty())
        m_LastKnownName = DisplayNameOf(profile);
}

// Without a profile the name and code are blanked but the picture stays as it was. The picture
// also stays when there is no avatar manager or no public part, while the name and code are still
// written.
void Profile::Refresh(const HubPlayerProfile* profile) {
    if (!m_ProfileUI)
        return;
    if (!profile) {
        m_ProfileUI->SetPlayerFriendCode("");
        m_ProfileUI->SetDisplayName("");
        return;
    }
    m_ProfileUI->SetPlayerFriendCode(profile->FriendCode);
    m_ProfileUI->SetDisplayName(DisplayNameOf(profile));
    IHubAvatarManager* avatars = m_HubManager->HubAvatarManager();
    if (!avatars || !profile->PublicProfile)
        return;
    avatars->GetAvatarImage(profile->PublicProfile->Avatar,
                            [this](const std::string& avatarId, const Sprite& image) {
                                // The picture comes through a callback, possibly after this method
                                // has returned, so the view is tested again.
                                if (m_ProfileUI)
                                    m_ProfileUI->SetAvatar(avatarId, image);
                            },
                            {});
}

// Only received requests count, as they are the ones the player can answer; the sent ones are
// ignored.
void Profile::OnFriendRequestsUpdated(const HubManager::FriendRequests&,
                                      const HubManager::FriendRequests& received) {
    if (m_ProfileUI)
        m_ProfileUI->ShowPendingFriendRequests(Count(received));
}

void Profile::OnFriendRequestsButtonPressed() {
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::FriendRequests);
}

void Profile::OnAvatarClicked() {
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::PickAvatar);
}

void Profile::OnEditNameButtonPressed() {
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::ChangeName);
}

void Profile::OnCopyFriendCodeButtonPressed() {
    PlayPositive();
    // Without a profile the press still sounds, but the clipboard keeps what it had.
    if (const HubPlayerProfile* profile = PlayerProfile())
        HubClipboardManager::CopyToClipboard(profile->FriendCode);
}

void Profile::OnShareFriendCodeButtonPressed() {
    PlayPositive();
    m_HubManager->ShareFriendCode();
}

void Profile::OnLogoutButtonPressed() {
    PlayPositive();
    m_LogoutButtonController->OnLogoutButtonPressed();
}

void Profile::OnAccountSettingsPressed() {
    Log::Info("Profile: OnAccountSettingsPressed");
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::AccountSettings);
}

// The social tab, where the add-friend screen lives, is not shown in this build: the friend code beside
// this button is where a player looks for it.
void Profile::OnAddFriendButtonPressed() {
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::AddFriend);
}

void Profile::OnHelpAndSupportPressed() {
    Log::Info("Profile: OnHelpAndSupportPressed");
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::HelpAndSupport);
}

void Profile::OnEnterRemoteLoginCodeButtonPressed() {
    PlayPositive();
    m_HubViewManager->PushState(HubViewStateType::EnterRemoteLoginCode);
}

// The deletion flow asks first, so it plays no sound of its own here.
void Profile::OnDeleteAccountButtonPressed() {
    DeleteAccountFlow::StartDeleteAccountFlow(*m_HubManager);
}

void Profile::OnReviewLumoraConsentButtonPressed() {
    PlayPositive();
    // The push has to come before the peek, because the consent screen is reached as the one on
    // top of the stack.
    m_HubViewManager->PushState(HubViewStateType::PrivacyConsent);
    auto* consent = dynamic_cast<IPrivacyConsent*>(m_HubViewManager->PeekState());
    if (!consent) {
        Log::Error(
            "Profile: OnReviewLumoraConsentButtonPressed: Cannot cast PrivacyConsent view state to it's "
            "interface");
        // Takes back the push above, so the player is not left on a screen whose answer nobody
        // hears.
        m_HubViewManager->PopState();
        return;
    }
    // Whichever answer comes first takes both handlers away through StopListeningToConsent.
    consent->OnConsentGranted().Add(this, &Profile::OnConsentGranted);
    consent->OnConsentDenied().Add(this, &Profile::OnConsentDenied);
}

// Looks the screen up by its type and not by its place on the stack. Both handlers go together,
// since an answer raises one event and leaves the other subscribed.
void Profile::StopListeningToConsent() {
    if (auto* consent =
            dynamic_cast<IPrivacyConsent*>(m_HubViewManager->GetState(HubViewStateType::PrivacyConsent))) {
        consent->OnConsentGranted().Remove(this, &Profile::OnConsentGranted);
        consent->OnConsentDenied().Remove(this, &Profile::OnConsentDenied);
    }
}

void Profile::OnConsentGranted() {
    StopListeningToConsent();
    m_PrivacyConsent->SetConsent(true);
    m_HubViewManager->PopState();
}

// Without consent the hub keeps nothing of the player: the account is signed out, and the hub closes.
void Profile::OnConsentDenied() {
    StopListeningToConsent();
    m_PrivacyConsent->SetConsent(false);
    m_HubManager->LogoutHub();
    m_HubManager->CloseHub();
}

void Profile::OnPrivacyPolicyButtonPressed() {
    PlayPositive();
    PrivacyPolicyPopup::OpenPrivacyPolicyPage(*m_HubViewManager);
}

void Profile::OnNameInputFieldSelected() {
    Log::Info("Profile: OnNameInputFieldSelected");
    PlayPositive();
}

// Rename tells the player its outcome itself, through the view or the error screen, so its task is
// not awaited here.
void Profile::OnEndEditNameInputValue(std::string displayName) {
    Rename(std::move(displayName));
}

// The name is taken by value so that it lives in the coroutine across the waits; a reference could
// outlive the caller's string. The cheap checks come first, then the word filter, then the server.
Task<> Profile::Rename(std::string displayName) {
    if (IsBlank(displayName)) {
        if (m_ProfileUI)
            m_ProfileUI->SetDisplayName(DisplayNameOf(PlayerProfile()));
        co_return;
    }
    // The comparison is exact: with "Ana" known, leaving the field at "Ana" ends here in silence,
    // while "ana" goes on as a rename.
    if (displayName == m_LastKnownName)
        co_return;
    const bool needsParent = KWS::ChildPermissionsExtensions::MustKeepGivenName(PlayerProfile());
    // The service would refuse a name that shows nothing; the player is told why here, by the field.
    const bool showsNothing = !NameCharacters::IsFitForAName(displayName);
    bool isBadWord = false;
    // The filter is asked only when the local checks have passed, so a name already refused costs
    // no wait.
    if (!needsParent && !showsNothing)
        isBadWord = co_await m_ProfanityFilter->IsBadWordAsync(displayName, ProfanityFilteringContext::Name);
    if (isBadWord || needsParent || showsNothing) {
        PlayHubSfx(m_HubManager, "Hub_Button_Negative");
        if (m_ProfileUI) {
            // When more than one reason holds, the parent's comes first: a player who must keep
            // the given name would gain nothing from being told to type a better one.
            m_ProfileUI->ShowErrorText(true, needsParent    ? NeedsParentTerm
                                             : showsNothing ? ShowsNothingTerm
                                                            : HubNameErrorTerm);
            m_ProfileUI->SetDisplayName(DisplayNameOf(PlayerProfile()));
        }
        co_return;
    }
    IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    // Read again after the wait for the filter, during which the manager may have replaced or
    // dropped its profile.
    const HubPlayerProfile* held = PlayerProfile();
    if (!profiles || !held)
        co_return;
    PlayPositive();
    // Reported before the server has answered, so it stands for a name that was sent and not for
    // one that was accepted.
    if (ILumoraAnalytics* analytics = m_HubManager->LumoraAnalytics())
        analytics->NameChanged(displayName);
    if (m_ProfileUI)
        m_ProfileUI->ShowErrorText(false);
    // The held profile is const and belongs to the manager, so the new name goes into a copy.
    HubPlayerProfile profile = *held;
    profile.SetPublicDisplayName(displayName);
    bool isUpdated = false;
    try {
        co_await profiles->UpdateProfile(profile, false);
        isUpdated = true;
    } catch (const OperationCancelledException&) {
        // A cancellation is passed on and not treated as a refusal: no old name is put back and no
        // error screen opens. This handler has to stand before the general one, which would
        // swallow any cancellation derived from std::exception.
        throw;
    } catch (const std::exception&) {
    }
    if (!isUpdated) {
        // The held profile was never changed, so only the view needs the old name back.
        if (m_ProfileUI)
            m_ProfileUI->SetDisplayName(m_LastKnownName);
        m_HubViewManager->PushState(HubViewStateType::HubError);
        co_return;
    }
    // Compared again because the known name can change during the wait. If it was empty and an
    // update has meanwhile filled it with "Bea", a rename to "Bea" has no old name to announce.
    if (m_LastKnownName != displayName) {
        // The announcement needs the old name, so it has to come before the assignment.
        AnnounceNameChange(*m_HubManager, m_LastKnownName, displayName);
        m_LastKnownName = displayName;
    }
}

} // namespace Corvanta::VLW::Hub
