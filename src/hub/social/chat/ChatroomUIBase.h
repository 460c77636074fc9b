#pragma once

#include "core/async/Task.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/KeyboardAreaProvider.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/social/chat/ChatMessagePanel.h"
#include "hub/social/invitations/GameInvitePanel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One chat as rows: text messages, system notices, game invitations and the new-messages banner, with
/// the input to write and the buttons to the chat's info and to a new game.
class IChatroomUI {
public:
    using SfxAction = std::function<void(std::string_view)>;
    using AcceptAction = std::function<void()>;

    virtual ~IChatroomUI() = default;

    virtual Event<>& OnBackButtonPressed() = 0;
    virtual Event<const std::string&>& OnChatMessageSent() = 0;
    virtual Event<>& OnCreateGameButtonPressed() = 0;
    virtual Event<>& OnInfoButtonPressed() = 0;
    virtual Event<float>& OnKeyboardOpened() = 0;
    virtual Event<float>& OnKeyboardClosed() = 0;
    /// The row id, whether the chat is a friend's, and the message id.
    virtual Event<const std::string&, bool, int>& OnMessageRead() = 0;
    virtual Event<>& OnChatInputFieldSelected() = 0;

    virtual void AddChatStatusMessage(const ChatMessage& message, const std::string& rowId,
                                      ChatMessageStatusPanelType panelType) = 0;
    virtual Task<> AddGameInviteMessage(ChatMessage message, std::string rowId, bool weSent,
                                        BaseGameInvite invite, AcceptAction onAccepted,
                                        std::optional<Task<Sprite>> gameIcon) = 0;
    virtual Task<> AddGenericGameInviteMessage(ChatMessage message, std::string rowId, bool weSent,
                                               BaseGameInvite invite, std::optional<Task<Sprite>> gameIcon,
                                               AcceptAction onAccepted) = 0;
    virtual Task<> AddTextChatMessage(ChatMessage message, std::string rowId, bool isSent,
                                      std::string avatarId) = 0;
    /// At most one banner: a second is not made.
    virtual void AddUnreadMessageBanner(ChatMessageStatusPanelType type) = 0;
    /// Shows the input, or hides it behind the notice that the player may not chat in text.
    virtual void KwsEnableChatRoomInteractions() = 0;
    virtual void KwsDisableChatRoomInteractions() = 0;
    virtual void EnableButtonInteractions() = 0;
    /// Reports the highest message id placed, once.
    virtual void MarkAllMessagesAsRead() = 0;
    virtual void OrderChatMessages() = 0;
    virtual void PositionScrollView(bool rebuild) = 0;
    virtual void RebuildLayoutGroups() = 0;
    virtual void SetChatName(const std::string& name) = 0;
    virtual void SetSfxAction(SfxAction playSfx) = 0;
    virtual void SetGameInviteDetails(const std::string& gameRoomId, bool isGameActive,
                                      const std::vector<std::string>& playerNames) = 0;
    virtual void ShowCreateGameButton(bool show) = 0;
};

/// The chat room's view. Its template, "Hub_ChatroomUIBase", binds "Panel", "ScrollList" (the list, whose
/// content is "ScrollContent"), "MessageInput", "ChatName", "ScrollToBottomButton", "GroupInfoButton",
/// "CreateGameButton", "InvalidCharacterWarning", "SendChatMessageInputField" (the input row),
/// "SendChatMessageButton", "ChatRestrictedText" and "BackButton"; it may bind "BackgroundPanel".
class ChatroomUIBase : public LumoraUIBase, public IChatroomUI, public IAvatarHolder {
public:
    static constexpr std::string_view kTextSentTemplate = "Hub_ChatMessageSentPanel";
    static constexpr std::string_view kTextReceivedTemplate = "Hub_ChatMessageReceivedPanel";
    static constexpr std::string_view kInviteSentTemplate = "Hub_GameInviteSentPanel";
    static constexpr std::string_view kInviteReceivedTemplate = "Hub_GameInviteReceivedPanel";
    static constexpr std::string_view kGenericInviteSentTemplate = "Hub_GenericGameInviteSentPanel";
    static constexpr std::string_view kGenericInviteReceivedTemplate = "Hub_GenericGameInviteReceivedPanel";
    static constexpr std::string_view kStatusTemplate = "Hub_ChatMessageStatusPanel";
    static constexpr std::string_view kUnreadTemplate = "Hub_UnreadMessageStatusPanel";

    ChatroomUIBase();
    ~ChatroomUIBase() override;

    Event<>& OnBackButtonPressed() override { return m_OnBackButtonPressed; }
    Event<const std::string&>& OnChatMessageSent() override { return m_OnChatMessageSent; }
    Event<>& OnCreateGameButtonPressed() override { return m_OnCreateGameButtonPressed; }
    Event<>& OnInfoButtonPressed() override { return m_OnInfoButtonPressed; }
    Event<float>& OnKeyboardOpened() override { return m_OnKeyboardOpened; }
    Event<float>& OnKeyboardClosed() override { return m_OnKeyboardClosed; }
    Event<const std::string&, bool, int>& OnMessageRead() override { return m_OnMessageRead; }
    Event<>& OnChatInputFieldSelected() override { return m_OnChatInputFieldSelected; }

    void AddChatStatusMessage(const ChatMessage& message, const std::string& rowId,
                              ChatMessageStatusPanelType panelType) override;
    Task<> AddGameInviteMessage(ChatMessage message, std::string rowId, bool weSent, BaseGameInvite invite,
                                AcceptAction onAccepted, std::optional<Task<Sprite>> gameIcon) override;
    Task<> AddGenericGameInviteMessage(ChatMessage message, std::string rowId, bool weSent,
                                       BaseGameInvite invite, std::optional<Task<Sprite>> gameIcon,
                                       AcceptAction onAccepted) override;
    Task<> AddTextChatMessage(ChatMessage message, std::string rowId, bool isSent,
                              std::string avatarId) override;
    void AddUnreadMessageBanner(ChatMessageStatusPanelType type) override;
    void KwsEnableChatRoomInteractions() override;
    void KwsDisableChatRoomInteractions() override;
    void EnableButtonInteractions() override;
    void MarkAllMessagesAsRead() override;
    void OrderChatMessages() override;
    void PositionScrollView(bool rebuild) override;
    void RebuildLayoutGroups() override;
    void SetChatName(const std::string& name) override;
    void SetSfxAction(SfxAction playSfx) override { m_PlaySfx = std::move(playSfx); }
    void SetGameInviteDetails(const std::string& gameRoomId, bool isGameActive,
                              const std::vector<std::string>& playerNames) override;
    void ShowCreateGameButton(bool show) override;

    void ShowUI(bool isShow) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    void Dispose() override;

    /// The rows in the order they were placed; the banner is not one of them.
    const std::vector<ChatRowBase*>& Messages() const { return m_Messages; }
    ChatMessageStatusPanel* UnreadBanner() const { return m_UnreadBanner; }

    // What the template's buttons do.
    void OnBackButtonPressedCB();
    void OnInfoButtonPressedCB();
    void OnSendButtonPressedCB();
    void OnCreateGameButtonPressedCB();
    void OnScrollToBottomButtonPressedCB();

protected:
    void OnCreated() override;
    /// The row pools under the list, and the panels on their layers, named after `owner`.
    void MakeRowsAndLayers(std::string_view owner);
    UITools::BindingManager& UI() const;
    void ClearRows();
    /// A placed row; the first after the banner is the one the banner stays before.
    void Place(ChatRowBase& row);
    /// An invitation to this app's game, once its fields are set; none when it is not shown, or the rows
    /// were cleared meanwhile.
    Task<GameInvitePanelBase*> PlaceGameInvite(ChatMessage message, std::string rowId, bool weSent,
                                               BaseGameInvite invite, AcceptAction onAccepted,
                                               std::optional<Task<Sprite>> gameIcon);

    std::vector<ChatRowBase*> m_Messages;
    SfxAction m_PlaySfx;
    /// Rows ask for their sender after they are placed; a row cleared meanwhile is not filled.
    std::shared_ptr<int> m_Generation = std::make_shared<int>(0);

private:
    void SendMessageOnInputFieldSubmit();
    void RaiseTypedText();
    void OnInputValueChanged(const std::string& text);
    void OnInputSelected();
    void OnInputDeselected();
    void OnInputEndEdit();
    void OnApplicationPaused();
    Task<> WatchKeyboardArea();
    void AdjustPanelToKeyboard(const KeyboardArea& area);
    void ResetPanel();
    /// A row's sender as the row shows them, and the avatar under which it waits for a picture.
    struct Sender {
        std::string Name;
        std::string AvatarId;
        bool IsKnown = false;
    };
    Task<Sender> SenderOf(ChatMessage message);
    std::string InvitationText(const BaseGameInvite& invite, bool weSent) const;
    template <typename Row>
    Row* PlaceInvite(TemplatePool<Row>& pool, const ChatMessage& message, const std::string& rowId,
                     const BaseGameInvite& invite);

    Event<> m_OnBackButtonPressed{"IChatroomUI.OnBackButtonPressed"};
    Event<const std::string&> m_OnChatMessageSent{"IChatroomUI.OnChatMessageSent"};
    Event<> m_OnCreateGameButtonPressed{"IChatroomUI.OnCreateGameButtonPressed"};
    Event<> m_OnInfoButtonPressed{"IChatroomUI.OnInfoButtonPressed"};
    Event<float> m_OnKeyboardOpened{"IChatroomUI.OnKeyboardOpened"};
    Event<float> m_OnKeyboardClosed{"IChatroomUI.OnKeyboardClosed"};
    Event<const std::string&, bool, int> m_OnMessageRead{"IChatroomUI.OnMessageRead"};
    Event<> m_OnChatInputFieldSelected{"IChatroomUI.OnChatInputFieldSelected"};

    UIAvatarManager m_AvatarManager;
    ChatMessageStatusPanel* m_UnreadBanner = nullptr;
    /// The message the banner goes before, which keeps it there when the rows are ordered.
    std::optional<int> m_UnreadBannerBefore;
    std::unique_ptr<IKeyboardAreaProvider> m_KeyboardAreaProvider;
    KeyboardArea m_LastKeyboardArea;
    Task<> m_KeyboardAreaPollingRoutine;
    bool m_IsWatchingKeyboard = false;
    std::string m_LastInputText;

    std::unique_ptr<TemplatePool<ChatMessagePanel>> m_TextSentPool, m_TextReceivedPool;
    std::unique_ptr<TemplatePool<GameInvitePanelBase>> m_InviteSentPool, m_InviteReceivedPool;
    std::unique_ptr<TemplatePool<GenericGameInvitePanel>> m_GenericInviteSentPool,
        m_GenericInviteReceivedPool;
    std::unique_ptr<TemplatePool<ChatMessageStatusPanel>> m_StatusPool, m_UnreadPool;
};

} // namespace Corvanta::VLW::Hub
