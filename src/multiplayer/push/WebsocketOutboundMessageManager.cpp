#include "multiplayer/push/WebsocketOutboundMessageManager.h"

#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "multiplayer/client/PlexorLogger.h"
#include "multiplayer/push/GZip.h"

namespace Corvanta::Plexor::Client::Websocket {
namespace {

std::string Pack(const ClientHeartbeat::ClientHeartbeatMessage& heartbeat) {
    Json::Object payload{{kPayloadKindKey, ToString(heartbeat.GetWebsocketMessageType())}};
    for (const auto& member : Json::WriteMembers(heartbeat, {}))
        payload[member.key()] = member.value();
    return Bytes::ToBase64(GZip::Compress(Json::Serialize(payload)));
}

} // namespace

WebsocketOutboundMessageManager::WebsocketOutboundMessageManager(WebsocketEvents& events,
                                                                 WebsocketClientProvider& clientProvider)
    : m_WebsocketEvents(events), m_WebsocketClientProvider(clientProvider) {
    events.OnAckWebsocketMessageReceived.Add(this, &WebsocketOutboundMessageManager::OnAckMessageReceived);
    events.OnWebsocketDisconnected.Add(this, &WebsocketOutboundMessageManager::ClearAcks);
}

Task<bool> WebsocketOutboundMessageManager::JoinGroupAsync(const std::string& groupId) {
    return SendGroupCommand(WebsocketSystemCommands::JOIN_GROUP, "Joining Group", groupId);
}

Task<bool> WebsocketOutboundMessageManager::LeaveGroupAsync(const std::string& groupId) {
    return SendGroupCommand(WebsocketSystemCommands::LEAVE_GROUP, "Leaving Group", groupId);
}

Task<bool>
WebsocketOutboundMessageManager::SendToGroupAsync(const std::string& groupId,
                                                  const ClientHeartbeat::ClientHeartbeatMessage& payload) {
    if (groupId.empty())
        return CompletedTask(false);
    return Send(Json::Object{{"type", WebsocketSystemCommands::SEND_TO_GROUP},
                             {"noEcho", true},
                             {"ackId", m_Ack},
                             {"group", groupId},
                             {"dataType", "binary"},
                             {"data", Pack(payload)}},
                "SendToGroupAsync: [" + groupId + "]");
}

Task<bool>
WebsocketOutboundMessageManager::SendEventToServer(const ClientHeartbeat::ClientHeartbeatMessage& payload) {
    const std::string name = ToString(payload.GetWebsocketMessageType());
    return Send(Json::Object{{"type", "event"},
                             {"event", name},
                             {"noEcho", true},
                             {"ackId", m_Ack},
                             {"dataType", "binary"},
                             {"data", Pack(payload)}},
                "SendEventToServer: [" + name + "]");
}

Task<bool> WebsocketOutboundMessageManager::SendGroupCommand(std::string_view type, std::string_view logName,
                                                             const std::string& groupId) {
    if (groupId.empty())
        return CompletedTask(false);
    return Send(Json::Object{{"type", type}, {"group", groupId}, {"ackId", m_Ack}},
                fmt::format("{0}: [{1}]", logName, groupId));
}

Task<bool> WebsocketOutboundMessageManager::Send(Json::Value envelope, std::string description) {
    if (!m_WebsocketEvents.IsWebsocketConnected())
        co_return false;
    PlexorLogger::Log(fmt::format("WebsocketOutboundMessageManager: {0} Ack: [{1}]", description, m_Ack));
    const Task<bool> verdict = m_Acks[m_Ack++].GetTask();

    // A socket that has just broken is about to be reported, and that cancels the wait.
    if (IWebSocket& socket = m_WebsocketClientProvider.Get(); socket.State() == WebSocketState::Open)
        socket.SendText(Json::Serialize(envelope));
    else
        Log::Info(fmt::format("WebsocketOutboundMessageManager.SendSystemWebsocketMessage: Cannot send "
                              "message as the websocket state is [{0}]",
                              socket.State()));
    co_return co_await verdict;
}

// An answered message is forgotten at once: heartbeats alone send two a second for the whole game. A
// second ack for it is then logged as one for a message without a record.
void WebsocketOutboundMessageManager::OnAckMessageReceived(const AckWebsocketMessage& ack) {
    if (const auto entry = m_Acks.extract(ack.ackId)) {
        if (ack.error)
            PlexorLogger::Log(fmt::format("WebsocketOutboundMessageManager: Ack [{0}] refused: {1}: {2}",
                                          ack.ackId, ack.error->name, ack.error->message));
        entry.mapped().SetResult(ack.success);
    } else
        Log::Error(fmt::format("WebsocketOutboundMessageManager.OnAckMessageReceived: Received ack [{0}] "
                               "[{1}] for message we dont have record for",
                               ack.ackId, ack.type));
}

void WebsocketOutboundMessageManager::ClearAcks() {
    m_Ack = 0;
    for (const auto& [ackId, verdict] : std::exchange(m_Acks, {}))
        verdict.SetCancelled();
}

} // namespace Corvanta::Plexor::Client::Websocket
