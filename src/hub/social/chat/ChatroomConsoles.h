#pragma once

#include "hub/social/chat/Chatroom.h"

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class ChatroomConsolesUIBase;
class IGameInvitePanelBase;

/// A chat on a console: a log of invitations to this app's game, worked with the gamepad. The player
/// moves through them, joins one, invites the chat's members to a new game once a visit, or opens the
/// chat's info and an invitation's sender's own platform page. Text messages and notices are not shown,
/// and nothing is written here. Opening, reading marks, the unread banner, blocked senders and closing
/// when the friend or group is gone are the chat room's.
class ChatroomConsoles : public Chatroom {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ChatroomConsoles;

    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnSuspend() override;
    void OnResume() override;
    void OnExit() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    ChatroomConsolesUIBase* ConsoleView() const;
    IGameInvitePanelBase* CurrentGameInvite() const { return m_CurrentGameInvite; }

    // The gamepad's actions.
    void OnPlayerInfoPressed();
    void OnProfilePressed();
    Task<> OnInvitePressed();
    void OnJoinPressed();

protected:
    std::string_view LogName() const override { return "ChatroomConsoles"; }
    bool IsSkippedBeforeAdding(const ChatMessage& message) const override;
    void ShowMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                     const std::optional<BaseGameInvite>& invite, const std::string& avatarId) override;
    void AddGameInviteMessage(const ChatMessage& message, const std::string& rowId, bool sentByPlayer,
                              const BaseGameInvite& invite) override;

private:
    void Subscribe(bool isSubscribing);
    void OnGameInvitePanelSelectionChanged(IGameInvitePanelBase& row);
    void OnMessageAdded(SceneObject row);
    void ApplySelectionChange();
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);
    void OpenCrossPlayError();
    void Back() { OnBackButtonPressed(); }

    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    IGameInvitePanelBase* m_CurrentGameInvite = nullptr;
    /// A new invitation was sent during this visit.
    bool m_HasGameInviteBeenSent = false;
};

} // namespace Corvanta::VLW::Hub
