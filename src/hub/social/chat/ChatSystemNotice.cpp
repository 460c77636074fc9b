/*
 * Builds a system notice in the signed-in player's name and hands it back; sending it is left to
 * the caller. The text is translated here, while the metadata keeps the term and parameters beside
 * it.
 */
#include "hub/social/chat/ChatSystemNotice.h"

#include "core/time/Clock.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/localisation/LumoraLocalisationStrings.h"

namespace Corvanta::VLW::Hub {

ChatMessage SystemNoticeFromPlayer(const HubManager& hubManager, ChatMessageChannelType channelType,
                                   const std::string& receiverId, std::string_view term,
                                   const TermParameters& parameters) {
    ChatMessage notice;
    notice.MsgId = 0;
    notice.MessageType = ChatMessageType::SystemMessage;
    notice.ChannelType = channelType;
    // Without a profile manager the sender id is an empty string, and the notice is still built.
    notice.SenderId = hubManager.HubProfileManager() ? hubManager.HubProfileManager()->VellowayId() : "";
    notice.SenderProfile = hubManager.GetPublicProfile();
    notice.ReceiverId = receiverId;
    notice.MessageText = Localisation::LumoraLocalisationStrings::GetTranslation(term, &parameters, nullptr);
    notice.MetadataJson =
        ChatSystemMessageMetadata(ChatSystemMessageType::TranslateFromParams, std::string(term), parameters)
            .ToJson();
    notice.Timestamp = Clock::UtcNow();
    return notice;
}

} // namespace Corvanta::VLW::Hub
