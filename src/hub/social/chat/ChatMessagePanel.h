#pragma once

#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/social/chat/ChatRecords.h"

#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// Every row of a chat room: the message it shows, and the row id by which its reading is reported (the
/// channel in a group chat, the friend's account in a friend chat).
class IChatMessage {
public:
    virtual ~IChatMessage() = default;

    virtual const std::string& ChannelId() const = 0;
    virtual const ChatMessage& GetChatMessage() const = 0;
    virtual void SetChatMessage(const std::string& rowId, const ChatMessage& message) = 0;
    /// Moves the row to that place among the rows of its list.
    virtual void SetChatMessageSiblingIndex(int index) = 0;
};

/// What the rows share: the row id and message, and the place among the list's rows.
class ChatRowBase : public LumoraPanelBase, public IChatMessage, public ITemplateInstance {
public:
    const std::string& ChannelId() const override { return m_ChannelId; }
    const ChatMessage& GetChatMessage() const override { return m_ChatMessage; }
    void SetChatMessage(const std::string& rowId, const ChatMessage& message) override {
        m_ChannelId = rowId;
        m_ChatMessage = message;
    }
    void SetChatMessageSiblingIndex(int index) override { Object().SetSiblingIndex(index); }
    void Dispose() override { LumoraPanelBase::Dispose(); }

protected:
    void ForgetMessage() {
        m_ChannelId.clear();
        m_ChatMessage = {};
    }
    UITools::BindingManager& UI() const;

private:
    std::string m_ChannelId;
    ChatMessage m_ChatMessage;
};

/// A text message. Its templates, "Hub_ChatMessageSentPanel" and "Hub_ChatMessageReceivedPanel", bind
/// "DateText" and "MessageText", and may bind "GroupNameText" (the sender, in a group chat) and
/// "GroupImage" (the sender's avatar).
class ChatMessagePanel : public ChatRowBase, public IAvatarHolder {
public:
    void SetPanelFields(const std::string& senderName, const std::string& text,
                        const std::string& timestampText);
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    void ResetInstance() override;
};

enum class ChatMessageStatusPanelType { Separator = 0, Plain = 1 };

/// A system notice, translated in the reader's language, or the new-messages separator. Its templates,
/// "Hub_ChatMessageStatusPanel" and "Hub_UnreadMessageStatusPanel", bind "SeparatorGroup", "PlainTextGroup"
/// and the localised "PlainText".
class ChatMessageStatusPanel : public ChatRowBase {
public:
    void SetPanelFields(ChatMessageStatusPanelType panelType, const std::string& term = "",
                        const ChatSystemMessageMetadata::Parameters& parameters = {});
    void ResetInstance() override { ForgetMessage(); }

protected:
    void OnCreated() override;
};

} // namespace Corvanta::VLW::Hub
