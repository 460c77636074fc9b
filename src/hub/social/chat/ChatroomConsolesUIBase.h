#pragma once

#include "hub/social/chat/ChatroomUIBase.h"
#include "hub/social/chatinfo/ScrollGlide.h"

#include <functional>

namespace Corvanta::Lumora::Inputs {
class ILumoraInputActionKeyManager;
}

namespace Corvanta::VLW::Hub {

/// A chat on a console: only its invitations to this app's game, walked with the gamepad.
class IChatroomConsolesUI {
public:
    using MessageAdded = std::function<void(SceneObject)>;

    virtual ~IChatroomConsolesUI() = default;

    /// The row that now holds the selection.
    virtual Event<IGameInvitePanelBase&>& OnGameInvitePanelSelectionChanged() = 0;
    /// Raised after each ordering with the latest row, or none without rows.
    virtual MessageAdded& OnMessageAdded() = 0;
    /// The invitation rows of that account's messages take their platform's mark again.
    virtual Task<> UpdateFriendOnlineStatus(std::string vellowayId, FriendOnlineStatus status) = 0;
};

/// The console chat room's view: the chat room's rows without the writing, the buttons and the scroll to
/// the foot, its rows linked for the gamepad, and the list gliding to the selected row. Its template,
/// "Hub_ChatroomConsolesUIBase", binds "Panel", "ScrollList" with its content "ScrollContent", "ChatName"
/// and "BackButton"; it may bind "BackgroundPanel". Its field "scrollLerpDuration" gives the seconds of a
/// glide.
class ChatroomConsolesUIBase : public ChatroomUIBase, public IChatroomConsolesUI {
public:
    void Construct(Lumora::Inputs::ILumoraInputActionKeyManager* keyManager) { m_KeyManager = keyManager; }

    Event<IGameInvitePanelBase&>& OnGameInvitePanelSelectionChanged() override {
        return m_OnGameInvitePanelSelectionChanged;
    }
    MessageAdded& OnMessageAdded() override { return m_OnMessageAdded; }
    Task<> UpdateFriendOnlineStatus(std::string vellowayId, FriendOnlineStatus status) override;

    Task<> AddGameInviteMessage(ChatMessage message, std::string rowId, bool weSent, BaseGameInvite invite,
                                AcceptAction onAccepted, std::optional<Task<Sprite>> gameIcon) override;
    void OrderChatMessages() override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

    /// The view's selection handler: the row reported as selected, and whether the gamepad moved there.
    void OnGameInvitePanelSelected(IGameInvitePanelBase& row, bool isByController);
    float ScrollTarget() const { return m_Scroll.Target; }

protected:
    void OnCreated() override;
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// The rows in the order of their ids.
    std::vector<GameInvitePanelBase*> RowsInOrder() const;

    Event<IGameInvitePanelBase&> m_OnGameInvitePanelSelectionChanged{
        "IChatroomConsolesUI.OnGameInvitePanelSelectionChanged"};
    MessageAdded m_OnMessageAdded;
    Lumora::Inputs::ILumoraInputActionKeyManager* m_KeyManager = nullptr;
    IGameInvitePanelBase* m_CurrentGameInvitePanel = nullptr;
    ScrollGlide m_Scroll;
    /// What the gamepad had selected in the last frame, to tell a row when it comes or goes.
    SceneObject m_LastSelected;
};

} // namespace Corvanta::VLW::Hub
