/*
 * Shows a chat as a list of game invitations worked by gamepad, reusing the loading and adding of
 * messages from Chatroom. The overrides call HubViewState directly where the base room would set
 * up its own view or text input. The current invitation is the shared state: a new row or a moved
 * selection sets it, the Join hint, Join and Profile read it, and exit clears it. On a console the
 * gamepad actions are registered on entry and resume and released on suspend and exit.
 */
#include "hub/social/chat/ChatroomConsoles.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/screens/NativeProfile.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/social/chat/ChatroomConsolesUIBase.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/chatinfo/ChatInfo.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/invitations/LumoraClientApi.h"

namespace Corvanta::VLW::Hub {
namespace {

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

bool IsCrossPlayEnabled() {
    // No registered provider counts as cross-play being off.
    const auto* crossPlay = Engine::Current().ProjectContainer().TryResolve<ILumoraCrossPlayProvider>();
    return crossPlay && crossPlay->GetCrossPlayStatus();
}

// Registering and unregistering both walk this list, so an action added here is also released. It
// needs its own case in the switch too, or it would act as Join.
constexpr LumoraInputAction kActions[] = {
    LumoraInputAction::ChatroomConsoles_ReturnToGame, LumoraInputAction::ChatroomConsoles_Back,
    LumoraInputAction::ChatroomConsoles_PlayerInfo,   LumoraInputAction::ChatroomConsoles_Profile,
    LumoraInputAction::ChatroomConsoles_Invite,       LumoraInputAction::ChatroomConsoles_Join};

} // namespace

void ChatroomConsoles::OnAwake() {
    // Skips Chatroom::OnAwake, which would create the ordinary chat view instead of the console
    // one.
    HubViewState::OnAwake();
    m_ChatroomUI = InstantiateUI<ChatroomConsolesUIBase>(
        VellowayHubGameExtensions::IsChatroomFullscreen(HubManager::HubGame()));
}

// The unchecked cast relies on OnAwake having put a ChatroomConsolesUIBase in the field. A null
// view stays null.
ChatroomConsolesUIBase* ChatroomConsoles::ConsoleView() const {
    return static_cast<ChatroomConsolesUIBase*>(m_ChatroomUI);
}

// No new-game button, no keyboard and no input: the gamepad's actions stand for them.
void ChatroomConsoles::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_ChatroomUI)
        return;
    Subscribe(true);
    if (ILumoraAudioPlayer* audio = m_HubManager->AudioPlayer())
        m_ChatroomUI->SetSfxAction([audio](std::string_view id) { audio->PlaySfx(std::string(id)); });
    m_ChatroomUI->ShowUI(true);
    if (IsConsole())
        RegisterDirectControllerActions();
    // Calls the base version by name: this class's own OnResume would register the gamepad actions
    // a second time, right after the lines above.
    if (isResume)
        Chatroom::OnResume();
    else
        m_ChatMembers.reset();
}

// Releases the gamepad actions while the room is suspended; the event subscriptions stay until
// OnExit.
void ChatroomConsoles::OnSuspend() {
    HubViewState::OnSuspend();
    if (IsConsole())
        UnregisterDirectControllerActions();
}

void ChatroomConsoles::OnResume() {
    if (IsConsole())
        RegisterDirectControllerActions();
    Chatroom::OnResume();
}

void ChatroomConsoles::OnExit() {
    HubViewState::OnExit();
    // Reset ahead of the view check, so that the next visit can invite again even if this one had
    // no view.
    m_HasGameInviteBeenSent = false;
    if (!m_ChatroomUI)
        return;
    Subscribe(false);
    if (IsConsole())
        UnregisterDirectControllerActions();
    m_ChatroomUI->ShowUI(false);
    // This is the bare address of a row, so it must not outlast the visit in which that row was
    // selected.
    m_CurrentGameInvite = nullptr;
    m_Messages.clear();
}

// Entry and exit subscribe and unsubscribe the same handlers.
void ChatroomConsoles::Subscribe(bool isSubscribing) {
    const auto each = [&](auto& event, auto method) {
        if (isSubscribing)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    // Dereferenced without a check; entry and exit both return early when there is no view.
    ChatroomConsolesUIBase& view = *ConsoleView();
    each(view.OnBackButtonPressed(), &ChatroomConsoles::Back);
    each(view.OnInfoButtonPressed(), &ChatroomConsoles::OnInfoButtonPressed);
    each(view.OnMessageRead(), &ChatroomConsoles::MarkMessageAsRead);
    each(view.OnGameInvitePanelSelectionChanged(), &ChatroomConsoles::OnGameInvitePanelSelectionChanged);
    // A single callback slot rather than an event with a list: assigning replaces what was there.
    // The empty value on exit matters because the lambda holds this room's pointer.
    view.OnMessageAdded() =
        isSubscribing ? IChatroomConsolesUI::MessageAdded([this](SceneObject row) { OnMessageAdded(row); })
                      : IChatroomConsolesUI::MessageAdded();
    if (IHubChatManager* chat = m_HubManager->ChatManager()) {
        each(chat->OnChatMessagesReceived(), &ChatroomConsoles::OnChatMessagesReceived);
        each(chat->OnFriendOnlineStatusUpdated(), &ChatroomConsoles::OnFriendOnlineStatusUpdated);
    }
    each(m_HubManager->FriendsManager().m_OnFriendsListUpdate, &ChatroomConsoles::OnFriendsListUpdate);
    each(m_HubManager->GroupsManager().m_OnGroupsListUpdate, &ChatroomConsoles::OnGroupsListUpdate);
}

// Which messages show: on a console only invitations to this app's game.

bool ChatroomConsoles::IsSkippedBeforeAdding(const ChatMessage& message) const {
    // Runs before the id is noted, so skipped messages leave no trace in m_Messages. Off a console
    // nothing is skipped here.
    return IsConsole() && (message.MessageType == ChatMessageType::TextMessage ||
                           message.MessageType == ChatMessageType::SystemMessage);
}

void ChatroomConsoles::ShowMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                                   const std::optional<BaseGameInvite>& invite, const std::string&) {
    // Invitations to a known game are the one kind with a row in this room. Anything else that
    // gets this far is logged and adds nothing.
    if (message.MessageType == ChatMessageType::GameInvite && invite &&
        invite->GameInviteIsFor != VellowayHubGame::Unknown) {
        AddGameInviteMessage(message, rowId, sentByPlayer, *invite);
        return;
    }
    Log::Error(fmt::format("Unsupported ChatMessageType [{0}]", ToString(message.MessageType)));
}

void ChatroomConsoles::AddGameInviteMessage(const ChatMessage& message, const std::string& rowId,
                                            bool sentByPlayer, const BaseGameInvite& invite) {
    // Invitations to other games are dropped without a log entry.
    if (invite.GameInviteIsFor != HubManager::HubGame())
        return;
    Log::Info(fmt::format("Chatroom: AddGameInviteMessage for [{0}]", ToString(invite.GameInviteIsFor)));
    AddOwnGameInviteMessage(message, rowId, sentByPlayer, invite);
}

// The selection: the latest row is selected as it comes, and Join shows only where it can be used.

void ChatroomConsoles::OnMessageAdded(SceneObject row) {
    if (row) {
        if (m_LumoraControllerInputSupport)
            m_LumoraControllerInputSupport->SelectSceneObject(row);
        // A row that is no invitation panel leaves the earlier selection in place.
        if (auto* panel = row.GetComponent<InvitePanelCommon>()) {
            panel->OnSelect();
            m_CurrentGameInvite = panel;
        }
    }
    // Runs for an empty row too, so the Join hint is refreshed in either case.
    ApplySelectionChange();
}

void ChatroomConsoles::OnGameInvitePanelSelectionChanged(IGameInvitePanelBase& row) {
    m_CurrentGameInvite = &row;
    ApplySelectionChange();
}

void ChatroomConsoles::ApplySelectionChange() {
    // With nothing selected the result is false and Join is hidden.
    Invoke(OnOverrideKeyItemVisibility(), LumoraInputAction::ChatroomConsoles_Join,
           m_CurrentGameInvite && m_CurrentGameInvite->CanJoinGame());
}

void ChatroomConsoles::OnFriendOnlineStatusUpdated(const std::string& vellowayId,
                                                   const FriendOnlineStatus& status) {
    if (ChatroomConsolesUIBase* view = ConsoleView())
        view->UpdateFriendOnlineStatus(vellowayId, status);
}

// The gamepad's actions.

void ChatroomConsoles::OnPlayerInfoPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    if (m_IsGroup) {
        if (auto* info = dynamic_cast<ChatInfo*>(m_HubViewManager->PushState(HubViewStateType::ChatInfo)))
            info->Init(m_ChannelId, m_ChatMembers);
        return;
    }
    // The new screen is on top after the push, so PeekState returns it. The cast is null if
    // another state is there, and then no friend is set.
    m_HubViewManager->PushState(HubViewStateType::FriendInfo);
    if (auto* info = dynamic_cast<FriendInfo*>(m_HubViewManager->PeekState()))
        info->SetupFriendInfoScreen(m_FriendId);
}

// A friend's own page; in a group, that of the current invitation's sender, unless it is the player.
void ChatroomConsoles::OnProfilePressed() {
    if (!m_IsGroup) {
        NativeProfile::Show(*m_HubManager, m_FriendId, {});
        return;
    }
    // A cast from the invitation interface to the chat row that holds the message. It gives null
    // when nothing is selected, and the sender is then blank and no page opens.
    const auto* row = dynamic_cast<const ChatRowBase*>(m_CurrentGameInvite);
    const std::string sender = row ? row->GetChatMessage().SenderId.value_or("") : "";
    if (!Strings::IsBlank(sender) && sender != PlayerId())
        NativeProfile::Show(*m_HubManager, sender, {});
}

void ChatroomConsoles::OnJoinPressed() {
    // Checked again here because hiding the Join hint does not unregister the action, so the
    // button can still be pressed.
    if (!m_CurrentGameInvite || !m_CurrentGameInvite->CanJoinGame())
        return;
    const auto* row = dynamic_cast<const ChatRowBase*>(m_CurrentGameInvite);
    std::optional<BaseGameInvite> invite;
    // The order matters: TryGetGameInvite fills the invitation that the next two checks
    // dereference. If any of them fails, control falls through to the cross-play popup.
    if (row && ChatMessageExtensions::TryGetGameInvite(row->GetChatMessage(), invite) &&
        invite->GameInviteIsFor == HubManager::HubGame() && invite->CanJoinInvite(IsCrossPlayEnabled())) {
        Log::Info("Game Accepted!");
        if (ILumoraAnalytics* analytics = m_HubManager->LumoraAnalytics())
            analytics->GameInviteAcceptedThroughChat(invite->GameInviteIsFor,
                                                     row->GetChatMessage().ChannelType);
        // The acceptance is counted before this point, and so also when the game has given no
        // callback.
        if (const AcceptGameInvite accept =
                LumoraChatAndGameInvitesUtilities::GetAcceptGameInviteCallbackForGame(*m_HubManager))
            accept(*invite);
        return;
    }
    OpenCrossPlayError();
}

void ChatroomConsoles::OpenCrossPlayError() {
    LumoraPopupArgs args{"CrossPlay Error Popup"};
    // With the exit button hidden, the confirm button is the one this popup sets up.
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/Social/Conversation/GameInvitation/CrossPlayError/Title";
    args.BodyTerm = "Lumora/Social/Conversation/GameInvitation/CrossPlayError/Body";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    m_HubViewManager->LumoraPopup().Open(args);
}

// Once a visit: the next visit may send another.
Task<> ChatroomConsoles::OnInvitePressed() {
    if (m_HasGameInviteBeenSent)
        co_return;
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    const VLW::Hub::CreateGame create =
        LumoraChatAndGameInvitesUtilities::GetCreateGameCallbackForGame(*m_HubManager);
    // Returns before the flag is set, so a later press in the same visit can try again.
    if (!create) {
        Log::Warning("WARNING - Create Game button pressed with no button subscribers");
        co_return;
    }
    // Set before the await, so a second press while the invitations are still going out returns at
    // the top.
    m_HasGameInviteBeenSent = true;
    co_await InviteMembersToNewGame(create);
}

void ChatroomConsoles::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    // Each registered callback keeps its own copy of this lambda, and with it the room's pointer,
    // so the actions have to be released before the room goes.
    const auto perform = [this](LumoraInputAction action) {
        switch (action) {
        case LumoraInputAction::ChatroomConsoles_ReturnToGame: m_HubManager->CloseHub(); break;
        case LumoraInputAction::ChatroomConsoles_Back: OnBackButtonPressed(); break;
        case LumoraInputAction::ChatroomConsoles_PlayerInfo: OnPlayerInfoPressed(); break;
        case LumoraInputAction::ChatroomConsoles_Profile: OnProfilePressed(); break;
        case LumoraInputAction::ChatroomConsoles_Invite: OnInvitePressed(); break;
        // Of the actions in kActions, Join is the one without a case of its own.
        default: OnJoinPressed(); break;
        }
    };
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [perform, action](const InputContext&) { perform(action); });
}

void ChatroomConsoles::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    // Action name and owner must be the same pair that was used to register.
    for (const LumoraInputAction action : kActions)
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

} // namespace Corvanta::VLW::Hub
