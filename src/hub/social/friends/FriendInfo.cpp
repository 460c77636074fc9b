/*
 * Runs the screen for one friend: it fills the view with name, request date, platform icon and
 * picture, and carries out unfriending, blocking and reporting. SetupFriendInfoScreen stores the
 * friend's id, which the later actions read from m_FriendId. Unfriending and blocking share one
 * path: Confirm opens a popup, its yes button starts RunRequest, and that ends at the social tab
 * or at an error screen whose closing fills this screen again. Reporting goes through a popup of
 * its own, made on consoles only. Much of this runs in coroutines, so the screen may have changed
 * by the time they resume.
 */
#include "hub/social/friends/FriendInfo.h"

#include "core/Log.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/FriendInfoUI.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/friends/ReportPopup.h"

namespace Corvanta::VLW::Hub {
namespace {

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

// What differs between unfriending and blocking, handed to Confirm. The string views must point at
// text that outlives the coroutine, which the literals passed by the callers do. Request is a
// member pointer, called on the friends manager with the friend's id.
struct FriendInfo::Confirmation {
    std::string_view MissingFriendLog, PopupName, TitleTerm, BodyTerm;
    Task<> (HubFriendsManager::*Request)(std::string friendId);
};

void FriendInfo::OnAwake() {
    HubViewState::OnAwake();
    m_FriendInfoUI =
        InstantiateUI<FriendInfoUI>(VellowayHubGameExtensions::IsFriendInfoFullscreen(HubManager::HubGame()));
    if (!IsConsole() || !m_FriendInfoUI)
        return;
    // Needs the friend view, whose panel becomes its parent. As it is made on consoles only, the
    // other methods test the pointer before they use it.
    m_ReportPopupUI = InstantiateUI<ReportPopup>(true);
    if (m_ReportPopupUI) {
        m_ReportPopupUI->Object().SetParent(m_FriendInfoUI->PanelTransform(), false);
        m_ReportPopupUI->Object().SetName("FriendInfo.ReportPopupUI");
    }
}

void FriendInfo::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    // Without a view nothing gets subscribed, and OnExit leaves on the same test, so the two stay
    // paired.
    if (!m_FriendInfoUI)
        return;
    Subscribe(true);
    m_FriendInfoUI->ShowUI(true);
    // Off console this screen hides the top bar; OnExit shows it again under the same condition.
    if (!IsConsole())
        m_HubViewManager->ToggleTopBarVisibility(false);
}

// Entry and exit subscribe and unsubscribe the same handlers.
void FriendInfo::Subscribe(bool isSubscribing) {
    // One helper serves both directions, so a handler listed below is removed on exit without a
    // second list to maintain.
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    each(m_FriendInfoUI->OnUnfriendButtonPressed(), &FriendInfo::Unfriend);
    each(m_FriendInfoUI->OnBackButtonPressed(), &FriendInfo::Back);
    each(m_FriendInfoUI->OnBlockFriendButtonPressed(), &FriendInfo::Block);
    each(m_FriendInfoUI->OnReportFriendButtonPressed(), &FriendInfo::OnReportButtonPressed);
    // Without a chat manager the screen still works, but its platform icon no longer follows
    // status changes.
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        each(chat->OnFriendOnlineStatusUpdated(), &FriendInfo::OnFriendOnlineStatusUpdated);
    // What follows is for consoles: the report popup and the controller keys.
    if (!IsConsole())
        return;
    if (m_ReportPopupUI)
        each(m_ReportPopupUI->OnReportButtonPressed(), &FriendInfo::ReportFromPopup);
    if (isSubscribing)
        RegisterDirectControllerActions();
    else
        UnregisterDirectControllerActions();
}

void FriendInfo::OnExit() {
    HubViewState::OnExit();
    if (!m_FriendInfoUI)
        return;
    Subscribe(false);
    m_FriendInfoUI->ShowUI(false);
    if (!IsConsole())
        m_HubViewManager->ToggleTopBarVisibility(true);
}

void FriendInfo::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_FriendInfoUI)
        m_FriendInfoUI->Dispose();
    if (m_ReportPopupUI)
        m_ReportPopupUI->Dispose();
    // Coroutines that resume later test these pointers after their waits, and null tells them that
    // the view is gone.
    m_FriendInfoUI = nullptr;
    m_ReportPopupUI = nullptr;
}

void FriendInfo::OnBackButtonPressed() {
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

// Must run before the screen's actions can work, since it sets m_FriendId. The view fills in
// stages: name and date once the profile is there, then the platform icon after a second lookup,
// and last the picture. An unknown friend leaves the view as it was.
Task<> FriendInfo::SetupFriendInfoScreen(std::string friendId) {
    m_FriendId = friendId;
    // Not awaited, so the screen does not wait for the profile lookup made in there. That lookup
    // reads m_FriendId, which is why the id is stored first.
    RegisterProfileControllerAction();
    const FriendData* found = m_HubManager->FriendsManager().GetFriend(friendId);
    if (!found) {
        Log::Info("ERROR - can't find friend: " + friendId);
        co_return;
    }
    // Copied before the first wait, because the friend list can change meanwhile and leave the
    // pointer dangling.
    const DateTime since = found->RequestDate;
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(friendId);
    if (!profile || !m_FriendInfoUI)
        co_return;
    m_FriendInfoUI->SetFriendInfo(profile->DisplayName, since);
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(friendId);
    // The view can be disposed of during the lookup, so the test made after the first wait is
    // repeated.
    if (!m_FriendInfoUI)
        co_return;
    m_FriendInfoUI->SetPlatformIconSprite(icon);
    m_HubManager->RequestAvatarUpdate(
        profile->Avatar,
        [view = m_FriendInfoUI](std::string id, Sprite avatar) { view->SetAvatar(id, avatar); });
}

Task<> FriendInfo::OnUnfriendButtonPressed() {
    co_await Confirm({.MissingFriendLog = "ERROR - can't find friend: ",
                      .PopupName = "UnfriendConfirmationPopup",
                      .TitleTerm = "Lumora/Social/RemoveFriend/Confirm/Title",
                      .BodyTerm = "Lumora/Social/RemoveFriend/Confirm/Body",
                      .Request = &HubFriendsManager::DeleteFriendAsync});
}

Task<> FriendInfo::OnBlockFriendButtonPressed() {
    co_await Confirm({.MissingFriendLog = "ERROR - can't find friend, returning null: ",
                      .PopupName = "BlockFriendConfirmationPopup",
                      .TitleTerm = "Lumora/Social/BlockUser/Title",
                      .BodyTerm = "Lumora/Social/BlockUser/Body",
                      .Request = &HubFriendsManager::BlockFriendAsync});
}

// Opens the popup and ends without waiting for the answer; the request starts from the yes
// callback alone.
Task<> FriendInfo::Confirm(Confirmation confirmation) {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    const Confirmation asked = confirmation;
    // Someone who is not in the friend list gets a log line and no popup.
    if (!m_HubManager->FriendsManager().GetFriend(m_FriendId)) {
        Log::Info(std::string(asked.MissingFriendLog) + m_FriendId);
        co_return;
    }
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(m_FriendId);
    LumoraPopupArgs args{std::string(asked.PopupName)};
    args.ShowExitButton = false;
    args.TitleTerm = asked.TitleTerm;
    args.BodyTerm = asked.BodyTerm;
    // A failed profile lookup does not stop the popup; the body then has an empty name.
    args.BodyParameters["Player"] = profile ? profile->DisplayName : "";
    args.ConfirmButtonTerm = "Lumora/Button/Yes";
    args.CancelButtonTerm = "Lumora/Button/No";
    // The press can come long after this coroutine has ended. The member pointer is therefore
    // captured by value, as asked is gone by then, and WhileAlive ties the callback to this
    // screen. The friend's id is read at the press, not when the popup opens.
    args.OnConfirmButtonPressed = WhileAlive(this, [this, request = asked.Request] {
        m_FriendInfoUI->SetUILockState(true);
        RunRequest((m_HubManager->FriendsManager().*request)(m_FriendId));
    });
    args.OnCancelButtonPressed = [] {};
    m_HubViewManager->LumoraPopup().Open(args);
}

// Takes the request's failure upon itself, as the yes callback does not wait for it. Success
// leaves for the social tab, since the person shown is no longer a friend; a std::exception is
// logged and leads to the error screen.
Task<> FriendInfo::RunRequest(Task<> request) {
    bool isDone = false;
    try {
        co_await request;
        isDone = true;
    } catch (const std::exception& error) {
        Log::Info(std::string("FriendInfo: request failed: ") + error.what());
    }
    // Kept outside the try block, so that an exception from switching the tab is not logged as a
    // failed request.
    if (isDone)
        m_HubViewManager->SwitchToTab(HubTabType::Social);
    else
        ShowErrorAndRefill();
}

void FriendInfo::ShowErrorAndRefill() {
    // The cast gives null when the pushed state is of another type; then no refill is attached.
    auto* error = dynamic_cast<HubErrorViewState*>(m_HubViewManager->PushState(HubViewStateType::HubError));
    // Closing the error runs the whole setup again for the same friend, with new lookups.
    if (error)
        error->OnClosedCallback(WhileAlive(this, [this] { SetupFriendInfoScreen(m_FriendId); }));
}

void FriendInfo::OnReportButtonPressed() {
    if (!IsConsole() || !m_ReportPopupUI)
        return;
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    m_ReportPopupUI->ShowUI(true);
    // Without a profile manager the reporter's id is empty.
    const IHubProfileManager* profiles = m_HubManager->HubProfileManager();
    m_ReportPopupUI->SetInfo(profiles ? profiles->VellowayId() : "", m_FriendId);
}

// Has three ends: with no reasons chosen it explains that and leaves the report popup open, after
// a sent report it closes the popup, and after a failure it shows the error screen without closing
// the popup.
Task<> FriendInfo::OnReportButtonPressedFromReportPopup(std::string reporter, std::string offender,
                                                        std::vector<ReportReasons> reasons) {
    if (!IsConsole())
        co_return;
    if (reasons.empty()) {
        const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(offender);
        LumoraPopupArgs args{"ReportFriendNoReasonsGivenPopup"};
        args.ShowExitButton = false;
        args.TitleTerm = "Lumora/Social/Report/Validation/NoReasonGiven/Title";
        args.TitleParameters["Player"] = profile ? profile->DisplayName : "";
        args.BodyTerm = "Lumora/Social/Report/Validation/NoReasonGiven/Body";
        args.ConfirmButtonTerm = "Lumora/Button/OK";
        // The report popup was left open, so the controller's selection goes back to it and the
        // player can choose a reason.
        args.OnConfirmButtonPressed = WhileAlive(this, [this] {
            if (m_ReportPopupUI)
                m_ReportPopupUI->SetDefaultSelectedSceneObjectForController();
        });
        m_HubViewManager->LumoraPopup().Open(args);
        co_return;
    }
    bool isSent = false;
    try {
        // The ids and reasons are moved from here, so nothing below may read them.
        co_await m_HubManager->FriendsManager().ReportFriendAsync(
            PlayerReportsFriendArgs{std::move(reporter), std::move(offender), std::move(reasons)});
        isSent = true;
    } catch (const std::exception& error) {
        Log::Info(std::string("FriendInfo: report failed: ") + error.what());
    }
    if (!isSent) {
        ShowErrorAndRefill();
        co_return;
    }
    // Sending may have outlasted the popup, which OnDestroy sets to null.
    if (m_ReportPopupUI)
        m_ReportPopupUI->ShowUI(false);
}

void FriendInfo::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(LumoraInputAction::FriendInfo_ReturnToGame), this,
        [this](const InputContext&) { m_HubManager->CloseHub(); });
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(LumoraInputAction::FriendInfo_Back), this,
        [this](const InputContext&) { OnBackButtonPressed(); });
}

void FriendInfo::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    // Removal goes by action and owner, the same pair used to register. An action added to
    // RegisterDirectControllerActions must be added to this list as well.
    for (const LumoraInputAction action :
         {LumoraInputAction::FriendInfo_ReturnToGame, LumoraInputAction::FriendInfo_Back})
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
    if (m_IsProfileActionRegistered)
        m_LumoraControllerInputSupport->UnregisterActionCallback(
            ToString(LumoraInputAction::FriendInfo_Profile), this);
}

// The profile key is offered only for a friend who plays on this device's kind of console.
Task<> FriendInfo::RegisterProfileControllerAction() {
    if (!IsConsole() || !m_LumoraControllerInputSupport)
        co_return;
    const HubManager::Profile profile = co_await m_HubManager->GetPublicProfileAsync(m_FriendId);
    // Without a profile the friend's platforms are unknown, so a key offered earlier is withdrawn.
    if (!profile || !DeviceInfo::IsCurrentDeviceConsole()) {
        UnregisterProfileAction();
        co_return;
    }
    const DevicePlatform device = DeviceInfo::GetDevicePlatform();
    // One matching login is enough. Exact values are compared, not families, so a PS4 login does
    // not match a PS5.
    const bool isOnThisPlatform = std::ranges::any_of(
        profile->PlatformLoginInfo, [&](const auto& login) { return login.DevicePlatform == device; });
    if (!isOnThisPlatform && m_IsProfileActionRegistered) {
        UnregisterProfileAction();
        co_return;
    }
    Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::FriendInfo_Profile, true);
    // The callback reads m_FriendId when the key is pressed, so it opens the profile of the friend
    // shown at that time.
    m_LumoraControllerInputSupport->RegisterActionCallback(
        ToString(LumoraInputAction::FriendInfo_Profile), this,
        [this](const InputContext&) { NativeProfile::Show(*m_HubManager, m_FriendId, {}); });
    m_IsProfileActionRegistered = true;
}

// Takes back both halves of the registration, the key's visibility and its callback. The flag
// makes a second call do nothing.
void FriendInfo::UnregisterProfileAction() {
    if (!m_IsProfileActionRegistered)
        return;
    Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::FriendInfo_Profile, false);
    m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(LumoraInputAction::FriendInfo_Profile),
                                                             this);
    m_IsProfileActionRegistered = false;
}

// The updates can concern other accounts, which are dropped here. For the friend shown, the news
// only prompts a fresh icon lookup; the status itself is not read.
void FriendInfo::OnFriendOnlineStatusUpdated(const std::string& friendVellowayId, const FriendOnlineStatus&) {
    if (friendVellowayId == m_FriendId)
        UpdatePlatformIcon(friendVellowayId);
}

// The id is taken by value, because the coroutine can outlive the event argument it came from.
Task<> FriendInfo::UpdatePlatformIcon(std::string friendId) {
    const Sprite icon = co_await m_HubManager->GetPlatformIconForVellowayIdAsync(friendId);
    if (m_FriendInfoUI)
        m_FriendInfoUI->SetPlatformIconSprite(icon);
}

} // namespace Corvanta::VLW::Hub
