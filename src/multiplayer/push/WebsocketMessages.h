#pragma once

#include "core/data/Enum.h"
#include "core/time/DateTime.h"

#include <optional>
#include <string>

namespace Corvanta::Plexor::Client::Websocket {

// The envelopes that arrive. Their members are spelled as on the wire.

/// This connection was opened or closed.
struct SystemWebsocketMessage {
    std::string event, userId, connectionId, message;
};
BOOST_DESCRIBE_STRUCT(SystemWebsocketMessage, (), (event, userId, connectionId, message))

/// Why the service refused a message.
struct AckWebsocketMessageError {
    std::string name, message;
};
BOOST_DESCRIBE_STRUCT(AckWebsocketMessageError, (), (name, message))

/// The outcome of a message that this client sent.
struct AckWebsocketMessage {
    std::string type;
    int ackId = 0;
    bool success = false;
    std::optional<AckWebsocketMessageError> error; ///< Absent on success.
};
BOOST_DESCRIBE_STRUCT(AckWebsocketMessage, (), (type, ackId, success, error))

/// A payload from the service or from another member of a group. The service fills in `from` and
/// `fromUserId`, so those can be trusted; `data` is whatever the sender chose.
struct DataWebsocketMessage {
    std::string from, fromUserId, group, dataType, data;
};
BOOST_DESCRIBE_STRUCT(DataWebsocketMessage, (), (from, fromUserId, group, dataType, data))

/// The kinds of envelope that the client sends, besides "event".
namespace WebsocketSystemCommands {
inline constexpr std::string_view JOIN_GROUP = "joinGroup", LEAVE_GROUP = "leaveGroup",
                                  SEND_TO_GROUP = "sendToGroup";
}

// The payloads. Each is a record's members, after one that names the record's kind.

inline constexpr std::string_view kPayloadKindKey = "WebsocketMessageType";

BOOST_DEFINE_ENUM_CLASS(WebsocketMessageType, NetworkGameEvent, LobbyInfo, PlayerConnectionToGameUpdated,
                        ClientHeartbeat)

namespace ClientHeartbeat {

struct ClientHeartbeatMessage {
    static constexpr std::string_view kJsonType =
        "Plexor.Client.Websocket.ClientHeartbeat.ClientHeartbeatMessage, Plexor.Client";

    std::string UserId, GroupName;
    int HeartbeatCount = 0;
    DateTime HeartbeatCreationTimestamp;

    static constexpr WebsocketMessageType GetWebsocketMessageType() {
        return WebsocketMessageType::ClientHeartbeat;
    }
};
BOOST_DESCRIBE_STRUCT(ClientHeartbeatMessage, (),
                      (UserId, GroupName, HeartbeatCount, HeartbeatCreationTimestamp))

} // namespace ClientHeartbeat

} // namespace Corvanta::Plexor::Client::Websocket
