#pragma once

#include "core/data/OrderedMap.h"
#include "hub/core/ChatMessageChannelType.h"
#include "hub/core/values/Social.h"

#include <optional>
#include <string>

/// What travels through a chat service: messages, the notices that tell an account to download its social
/// data again, and the metadata from which every reader translates a system notice into its own language.
namespace Corvanta::VLW::Hub {

enum class ChatMessageType { Unknown = -1, TextMessage = 0, SystemMessage = 1, GameInvite = 2 };
BOOST_DESCRIBE_ENUM(ChatMessageType, Unknown, TextMessage, SystemMessage, GameInvite)
BOOST_DEFINE_ENUM_CLASS(ChatStatusMessageType, FriendsUpdated, FriendRequestsUpdated, GroupsUpdated)
enum class ChatSystemMessageType { Unknown = -1, NoTranslation = 0, TranslateFromParams = 1 };
BOOST_DESCRIBE_ENUM(ChatSystemMessageType, Unknown, NoTranslation, TranslateFromParams)

/// One message of a channel. The service numbers a channel's messages from 0 in the order they were
/// posted; a sender leaves `MsgId` 0.
struct ChatMessage {
    int MsgId = 0;
    std::optional<std::string> SenderId;
    /// A group's id in a group chat; in a friend chat the friend's account, or the channel for a new name.
    std::optional<std::string> ReceiverId;
    /// A system notice as the sender read it; readers translate its metadata instead.
    std::optional<std::string> MessageText;
    DateTime Timestamp;
    ChatMessageType MessageType = ChatMessageType::TextMessage;
    ChatMessageChannelType ChannelType = ChatMessageChannelType::Friend;
    /// A system notice's `ChatSystemMessageMetadata`, or a game invitation.
    std::optional<std::string> MetadataJson;
    /// Kept for older readers: the sender is looked up by `SenderId`.
    std::optional<PublicProfileSummaryData> SenderProfile;

    /// One compact object, nulls written, the enums as numbers.
    std::string ToJson() const;
    /// Absent keys keep their defaults.
    static ChatMessage CreateFromJson(std::string_view json);
};
BOOST_DESCRIBE_STRUCT(ChatMessage, (),
                      (MsgId, SenderId, ReceiverId, MessageText, Timestamp, MessageType, ChannelType,
                       MetadataJson, SenderProfile))

namespace ChatMessageExtensions {
/// Any readable object in the metadata is taken as an invitation, whatever the message's type.
bool TryGetGameInvite(const ChatMessage& message, std::optional<BaseGameInvite>& invite);
} // namespace ChatMessageExtensions

/// Tells one account that its friends, friend requests or groups changed.
struct ChatStatusMessage {
    std::optional<PublicProfileSummaryData> SenderProfile;
    std::string SenderId;
    ChatStatusMessageType StatusType = ChatStatusMessageType::FriendsUpdated;
    std::string StatusText;
    DateTime Timestamp;
};
BOOST_DESCRIBE_STRUCT(ChatStatusMessage, (), (SenderProfile, SenderId, StatusType, StatusText, Timestamp))

/// A system notice's term and its parameters. The parameters are never absent.
class ChatSystemMessageMetadata {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    ChatSystemMessageMetadata(ChatSystemMessageType systemMessageType, std::string localisationTag,
                              std::optional<Parameters> translationStringParams);

    ChatSystemMessageType SystemMessageType() const { return m_SystemMessageType; }
    const std::string& LocalisationTag() const { return m_LocalisationTag; }
    const Parameters& TranslationStringParams() const { return m_TranslationStringParams; }

    std::string ToJson() const;
    /// A notice written without parameters reads back with none.
    static ChatSystemMessageMetadata FromJson(std::string_view json);

private:
    ChatSystemMessageType m_SystemMessageType;
    std::string m_LocalisationTag;
    Parameters m_TranslationStringParams;
};

} // namespace Corvanta::VLW::Hub
