/*
 * Turns chat messages and system notices into JSON and back, and recognises game invitations in a
 * message's metadata. A notice's metadata is itself JSON text inside a message, so it is written
 * and read apart from the message that carries it.
 */
#include "hub/social/chat/ChatRecords.h"

#include "core/data/Json.h"

namespace Corvanta::VLW::Hub {

namespace {
constexpr Json::Options kWire{.WriteNulls = true, .IgnoreCase = true};
} // namespace

std::string ChatMessage::ToJson() const {
    return Json::Write(*this, kWire);
}

ChatMessage ChatMessage::CreateFromJson(std::string_view json) {
    return Json::Read<ChatMessage>(json, kWire);
}

bool ChatMessageExtensions::TryGetGameInvite(const ChatMessage& message,
                                             std::optional<BaseGameInvite>& invite) {
    // Cleared first, so that a false return never leaves an earlier invitation behind.
    invite.reset();
    if (!message.MetadataJson || message.MetadataJson->empty())
        return false;
    try {
        // Malformed metadata makes the read throw before the assignment, so `invite` stays empty
        // and the caller just gets false.
        invite = Json::Read<BaseGameInvite>(*message.MetadataJson, kWire);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

ChatSystemMessageMetadata::ChatSystemMessageMetadata(ChatSystemMessageType systemMessageType,
                                                     std::string localisationTag,
                                                     std::optional<Parameters> translationStringParams)
    : m_SystemMessageType(systemMessageType),
      m_LocalisationTag(std::move(localisationTag)),
      m_TranslationStringParams(std::move(translationStringParams).value_or(Parameters())) {}

namespace {
// The wire form of the metadata, whose own members are read-only.
struct MetadataForm {
    // The fields must keep this order, because `ToJson` fills the form by position.
    ChatSystemMessageType SystemMessageType = ChatSystemMessageType::Unknown;
    std::string LocalisationTag;
    // Optional so that a notice with null or absent parameters can be read; the constructor then
    // turns the missing value into an empty map.
    std::optional<ChatSystemMessageMetadata::Parameters> TranslationStringParams;
};
BOOST_DESCRIBE_STRUCT(MetadataForm, (), (SystemMessageType, LocalisationTag, TranslationStringParams))
} // namespace

std::string ChatSystemMessageMetadata::ToJson() const {
    return Json::Write(MetadataForm{m_SystemMessageType, m_LocalisationTag, m_TranslationStringParams});
}

ChatSystemMessageMetadata ChatSystemMessageMetadata::FromJson(std::string_view json) {
    MetadataForm form = Json::Read<MetadataForm>(json, kWire);
    return {form.SystemMessageType, std::move(form.LocalisationTag), std::move(form.TranslationStringParams)};
}

std::string ChatSummary::ToString() const {
    // `Corvanta::` is required: inside this method the bare name `ToString` finds the member,
    // which takes no argument, and hides the free function for enums.
    return fmt::format("Id: [{0}] LumoraChatType: [{1}] ChatName: [{2}] ChatChannelId: [{3}] "
                       "LastMessageTimeStamp: [{4}] LastMessage: [{5}] Avatar: [{6}]",
                       Id, Corvanta::ToString(LumoraChatType), ChatName, ChatChannelId,
                       LastMessageTimeStamp.ToString(), LastMessage, AvatarId);
}

} // namespace Corvanta::VLW::Hub
