#include "multiplayer/push/WebsocketMessageProcessor.h"

#include "core/data/Bytes.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/client/PlexorLogger.h"
#include "multiplayer/push/GZip.h"

namespace Corvanta::Plexor::Client::Websocket {
namespace {

constexpr std::string_view kLogPrefix = "WebsocketMessageProcessor: ProcessNewDataMessageReceived";

/// A stranger's text must not flood the log.
std::string Excerpt(std::string_view text) {
    constexpr int kMaxLength = 2048;
    return Strings::TruncateUtf16(text, kMaxLength);
}

template <typename T>
T MemberOr(const Json::Value& object, std::string_view name, T fallback) {
    const Json::Value* member = object.is_object() ? object.get_object().if_contains(name) : nullptr;
    return member ? Json::FromValue<T>(*member) : fallback;
}

std::string PayloadTextOf(const DataWebsocketMessage& message) {
    if (message.dataType == "json" || message.dataType == "text")
        return message.data;
    if (message.dataType != "binary")
        throw std::out_of_range(
            "WebsocketMessageProcessor.ProcessNewDataMessageReceived: Cannot convert message dataType [" +
            Excerpt(message.dataType) + "] to string");
    if (const auto bytes = Bytes::TryFromBase64(message.data))
        return GZip::Decompress(*bytes);
    throw std::invalid_argument("The payload is not base64");
}

template <typename Record>
void Raise(const Event<const Record&>& event, const Json::Value& json) {
    event(Json::FromValue<Record>(json, kPayloadJson));
}

} // namespace

void WebsocketMessageProcessor::ProcessIncomingWebsocketMessage(const WebSocketMessage& message) {
    if (message.Kind == WebSocketMessage::KindType::Close)
        return Log::Info("WebSocketMessageType.Close: [" + message.Data + "]");
    if (message.Kind == WebSocketMessage::KindType::Binary)
        return Log::Error("StartListenForMessages: Unable to process binary data " +
                          Excerpt(Bytes::ToBase64(message.Data)));
    try {
        ProcessIncomingJson(message.Data);
    } catch (const Json::Exception& error) {
        Log::Warning("WebsocketMessageProcessor.ProcessIncomingJson: Cannot convert incoming Websocket json "
                     "to an object: [" +
                     Excerpt(message.Data) + "]");
        Log::Warning(error.what());
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
}

void WebsocketMessageProcessor::ProcessIncomingJson(const std::string& text) {
    const Json::Value envelope = Json::Parse(text);
    const std::string type = MemberOr<std::string>(envelope, "type", "");
    if (type == "system")
        Raise(m_WebsocketEvents.OnSystemWebsocketMessageReceived, envelope);
    else if (type == "ack")
        Raise(m_WebsocketEvents.OnAckWebsocketMessageReceived, envelope);
    else if (type == "message")
        ProcessNewDataMessageReceived(Json::FromValue<DataWebsocketMessage>(envelope));
    else
        Log::Error("WebsocketMessageProcessor.ProcessIncomingJson: Cannot convert incoming Websocket message "
                   "type: [" +
                   Excerpt(type) + "]");
}

void WebsocketMessageProcessor::ProcessNewDataMessageReceived(const DataWebsocketMessage& message) {
    const std::string text = PayloadTextOf(message);
    const Json::Value payload = Json::Parse(text);
    const auto kind = MemberOr(payload, kPayloadKindKey, WebsocketMessageType::NetworkGameEvent);
    const std::string logLine = fmt::format("{0}: {1}: [{2}]", kLogPrefix, kind, Excerpt(text));

    // Anyone in a game's group can send to it, so only what the service itself sent is believed; a peer's
    // own heartbeat is the one thing a peer may say.
    const auto raiseIfFromServer = [&](const auto& event) {
        if (message.from != "server")
            return Log::Warning(
                fmt::format("{0}: Dropped a {1} sent by [{2}]", kLogPrefix, kind, message.fromUserId));
        Log::Info(logLine);
        Raise(event, payload);
    };
    switch (kind) {
    case WebsocketMessageType::NetworkGameEvent:
        return raiseIfFromServer(m_WebsocketEvents.OnNetworkGameEventMessageReceived);
    case WebsocketMessageType::LobbyInfo:
        return raiseIfFromServer(m_WebsocketEvents.OnLobbyInfoMessageReceived);
    case WebsocketMessageType::PlayerConnectionToGameUpdated:
        return raiseIfFromServer(m_WebsocketEvents.OnPlayersConnectionToGameUpdatedEvent);
    case WebsocketMessageType::ClientHeartbeat:
        PlexorLogger::Log(logLine);
        return ProcessHeartbeat(payload, message.fromUserId);
    }
    Log::Warning(
        fmt::format("WebsocketMessageProcessor: Cannot process incoming WebsocketMessageType [{0}] [{1}]",
                    kind, Excerpt(text)));
}

void WebsocketMessageProcessor::ProcessHeartbeat(const Json::Value& payload, const std::string& senderId) {
    const auto heartbeat = Json::FromValue<ClientHeartbeat::ClientHeartbeatMessage>(payload, kPayloadJson);
    if (heartbeat.UserId == senderId)
        m_WebsocketEvents.OnClientHeartbeatMessageReceived(heartbeat);
    else
        Log::Warning(fmt::format("{0}: Dropped another's heartbeat sent by [{1}]", kLogPrefix, senderId));
}

} // namespace Corvanta::Plexor::Client::Websocket
