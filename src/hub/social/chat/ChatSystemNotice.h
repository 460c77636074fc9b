#pragma once

#include "engine/text/Localisation.h"
#include "hub/social/chat/ChatRecords.h"

#include <string_view>

namespace Corvanta::VLW::Hub {

class HubManager;

/// A system notice from the signed-in player to one chat: the text as the player reads it, and the term
/// with its parameters, from which every reader translates it into their own language.
ChatMessage SystemNoticeFromPlayer(const HubManager& hubManager, ChatMessageChannelType channelType,
                                   const std::string& receiverId, std::string_view term,
                                   const TermParameters& parameters);

} // namespace Corvanta::VLW::Hub
