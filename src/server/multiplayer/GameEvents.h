#pragma once

#include "server/multiplayer/Accounts.h"
#include "server/multiplayer/PushChannel.h"

namespace Corvanta::Server {

/// Each game's numbered list of moves. The service knows no rules and checks no turn: it only makes sure
/// that every number is taken once, in order, and by something that the game can read.
class GameEvents {
public:
    GameEvents(LobbyStore& store, PushChannel& channel) : m_Store(store), m_Channel(channel) {}

    std::vector<NetworkGameEvent> Fetch(const Caller& caller, const std::string& gameId);

    /// A reply's JSON text, as `Json::Write` gives it.
    struct WrittenReply {
        std::string Text;
    };

    /// `submitterId` is who the request says it comes from. The reply is the event's `GameEventResult`.
    WrittenReply Submit(const Caller& caller, const std::string& submitterId, const NetworkGameEvent& event);

    /// The type that the JSON text `data` names at its top, as `Json::TypeNameOf(Json::Parse(data))` gives
    /// it: empty when it names none, nothing when the text is not JSON or the type not a text.
    static std::optional<std::string> TypeNameOf(std::string_view data);
    /// Whether `data` is one of the game's commands.
    static bool IsCommand(std::string_view data);

private:
    void RequireMember(const Caller& caller, const std::string& gameId);

    LobbyStore& m_Store;
    PushChannel& m_Channel;
};

} // namespace Corvanta::Server
