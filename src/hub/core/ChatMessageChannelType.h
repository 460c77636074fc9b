#pragma once

#include "core/data/Enum.h"

namespace Corvanta::VLW::Hub {

/// Whom a chat message goes to. It travels by number.
enum class ChatMessageChannelType { Unknown = -1, Friend = 0, Group = 1 };
BOOST_DESCRIBE_ENUM(ChatMessageChannelType, Unknown, Friend, Group)

} // namespace Corvanta::VLW::Hub
