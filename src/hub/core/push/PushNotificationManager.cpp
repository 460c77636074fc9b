#include "core/Log.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/HubGenericButtonPopupUI.h"
#include "hub/core/ui/HubUIFactory.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/ui/UILayer.h"
#include "hub/core/utils/PersistentDataManager.h"

namespace Corvanta::VLW::Hub {

void BasePushNotificationManager::InitialiseUI(HubViewManager& hubViewManager) {
    Log::Info("HubPushNotificationManager: InitialiseUI");
    // A repeated call would otherwise leave the previous popup object in the scene with nothing
    // pointing to it.
    ClearUI();
    m_HubPushNotificationPopupUI = HubUIFactory::InstantiateUIAndInject<HubPushNotificationPopupUI>(
        hubViewManager.GetContentPanel(true));
}

void BasePushNotificationManager::ClearUI() {
    // The member is emptied before the object is destroyed, so code that runs during the
    // destruction finds no popup. With no popup this does nothing, so it can be called repeatedly.
    if (HubPushNotificationPopupUI* popup = std::exchange(m_HubPushNotificationPopupUI, nullptr).Get())
        popup->Object().Destroy();
}

void BasePushNotificationManager::SetToken(std::optional<std::string> token) {
    m_Token = std::move(token);
    // Passes the member, because the parameter has been moved from. An absent token is announced
    // as well.
    OnPushNotificationTokenChanged(m_Token);
}

void BasePushNotificationManager::AutoRequestPermission(PermissionCallback onComplete) {
    Log::Info("HubPushNotificationManager: AutoRequestPermission");
    if (HasNotificationPermission()) {
        Log::Info("HubPushNotificationManager: AutoRequestPermission not showing, already have permission");
        return Complete(onComplete);
    }
    // A key that was never written reads as "N", so a fresh install counts as not yet asked.
    if (PersistentDataManager::GetString(AutoPushNotificationRequestAskedKey, "N") == "Y") {
        Log::Info("HubPushNotificationManager: AutoRequestPermission already shown. Returning");
        return Complete(onComplete);
    }
    // Leaves before the key is written, so being turned away here does not use up the one
    // automatic question.
    if (!DeviceInfo::IsCurrentDeviceMobile()) {
        Log::Info("HubPushNotificationManager: AutoRequestPermission not showing as we're on a non mobile "
                  "platform. Returning");
        return Complete(onComplete);
    }
    // Before the popup shows, so that whatever the answer the automatic question comes only once.
    PersistentDataManager::SetString(AutoPushNotificationRequestAskedKey, "Y");
    RequestPermission(std::move(onComplete));
}

void BasePushNotificationManager::RequestPermission(PermissionCallback onComplete) {
    Log::Info("HubPushNotificationManager: Base RequestPermission");
    if (HasNotificationPermission()) {
        Log::Info("HubPushNotificationManager: RequestPermission not showing, already have permission");
        return Complete(onComplete);
    }
    ShowRequestPermissionPopup(std::move(onComplete));
}

void BasePushNotificationManager::ShowRequestPermissionPopup(PermissionCallback onComplete) {
    Log::Info("HubPushNotificationManager: ShowRequestPermissionPopup");
    // SkyTV gets no question: the callback hears true at once and no stored permission is touched.
    if (DeviceInfo::GetDevicePlatform() == DevicePlatform::SkyTV)
        return Invoke(onComplete, true);
    HubPushNotificationPopupUI* popup = PopupUI();
    if (!popup) {
        Log::Warning("HubPushNotificationManager: the permission cannot be asked for without the hub's UI");
        return Complete(onComplete);
    }
    // Both lambdas hold their own copy of onComplete, since either button may be the one that
    // answers.
    OpenPopup(
        *popup, "RequestNotificationPermissionPopup", "Lumora/CreateAccount/PushNotificationRequest/Header",
        "Lumora/CreateAccount/PushNotificationRequest/Body", "Lumora/Button/Yes", "Lumora/Button/No",
        [this, onComplete] { OnPopupRequestConfirmed(onComplete); },
        [this, onComplete] { OnPopupRequestCancelled(onComplete); });
    // The popup object is reused, so this position outlasts the question and also applies to a
    // later revoke popup.
    SafeAreaHelper::PositionDialog(popup->Object(), UILayer::SafeFullScreenOverlay);
    popup->Object().SetName("BasePushNotificationManager.HubPushNotificationPopupUI");
}

// Unlike RequestPermission, it asks without first looking at the current permission.
void BasePushNotificationManager::RevokePermission(PermissionCallback onComplete) {
    Log::Info("HubPushNotificationManager: RevokePermission");
    HubPushNotificationPopupUI* popup = PopupUI();
    if (!popup) {
        Log::Warning("HubPushNotificationManager: the permission cannot be given up without the hub's UI");
        return Complete(onComplete);
    }
    // It stays where it is: under the hub's full-screen panel, unless an earlier question moved it.
    OpenPopup(
        *popup, "RevokeNotificationPermissionPopup", "Lumora/Profile/Notifications/Off/Header",
        "Lumora/Profile/Notifications/On/Body", "Lumora/Button/TurnOff", "Lumora/Button/Cancel",
        [this, onComplete] { OnPopupRevokeConfirmed(onComplete); },
        [this, onComplete] { OnPopupRevokeCancelled(onComplete); });
}

// Closing the popup answers as its cancel does.
void BasePushNotificationManager::OpenPopup(HubPushNotificationPopupUI& popup, std::string name,
                                            std::string title, std::string body, std::string confirm,
                                            std::string cancel, Action onConfirm, Action onCancel) {
    LumoraPopupArgs args(std::move(name));
    args.ShowExitButton = false;
    args.TitleTerm = std::move(title);
    args.BodyTerm = std::move(body);
    args.ConfirmButtonTerm = std::move(confirm);
    args.CancelButtonTerm = std::move(cancel);
    args.OnConfirmButtonPressed = std::move(onConfirm);
    // Copied here and moved on the next line. In the opposite order the close action would receive
    // an already emptied callback.
    args.OnCloseButtonPressed = onCancel;
    args.OnCancelButtonPressed = std::move(onCancel);
    popup.Open(args);
}

void NullPushNotificationManager::Initialise() {
    Log::Info("HubPushNotificationManager: Initialising [NullPushNotificationManager]");
    // Set directly rather than through SetPermission, so no permission change is announced at
    // start, while SetToken does announce the token. From here on RequestPermission finds the
    // permission granted, until a revoke is confirmed.
    m_HasPermission = true;
    SetToken("EDITOR");
}

// Stores the new value first, then answers the caller, then announces a change only if there was
// one. Confirming a revoke while the flag is true gives onComplete(false) followed by the change
// event with false; cancelling it gives onComplete(true) and no event.
void NullPushNotificationManager::SetPermission(bool hasPermission, std::string_view outcome,
                                                const PermissionCallback& onComplete) {
    const bool hadPermission = std::exchange(m_HasPermission, hasPermission);
    Log::Info(fmt::format("HubPushNotificationManager: {0}. HasNotificationPermission = [{1}]", outcome,
                          hasPermission));
    Invoke(onComplete, hasPermission);
    if (hadPermission != hasPermission)
        OnPermissionNotificationChanged(hasPermission);
}

void NullPushNotificationManager::OnPopupRequestConfirmed(PermissionCallback onComplete) {
    SetPermission(true, "RequestPermission Confirmed", onComplete);
}

void NullPushNotificationManager::OnPopupRequestCancelled(PermissionCallback onComplete) {
    SetPermission(false, "RequestPermission Cancelled", onComplete);
}

void NullPushNotificationManager::OnPopupRevokeConfirmed(PermissionCallback onComplete) {
    SetPermission(false, "RevokePermission Confirmed", onComplete);
}

void NullPushNotificationManager::OnPopupRevokeCancelled(PermissionCallback onComplete) {
    SetPermission(true, "RevokePermission Cancelled", onComplete);
}

namespace PushNotificationArgumentBuilder {

// The invite travels as its JSON text, neither parsed nor checked here.
Route FromGameInvite(const std::string& gameInviteJson) {
    return {{"route", "JoinGame"}, {"GameInviteJson", gameInviteJson}};
}
Route OpenFriendRequests() {
    return {{"route", "OpenFriendRequests"}};
}
Route JoinChatChannel(std::string chatChannelId) {
    return {{"route", "JoinChatChannel"}, {"ChatChannelId", std::move(chatChannelId)}};
}
Route AddFriend(std::string friendCode) {
    return {{"route", "AddFriend"}, {"FriendCode", std::move(friendCode)}};
}
// The route value is "LumoraSocial", without the "Open" of the function name, whereas
// OpenFriendRequests keeps it. Whatever reads the route must match the string, not the function.
Route OpenLumoraSocial() {
    return {{"route", "LumoraSocial"}};
}
Route OpenLumoraProfile() {
    return {{"route", "LumoraProfile"}};
}

} // namespace PushNotificationArgumentBuilder

} // namespace Corvanta::VLW::Hub
