#pragma once

#include "server/multiplayer/Accounts.h"
#include "server/multiplayer/PushChannel.h"
#include "server/multiplayer/Referee.h"

namespace Corvanta::Server {

/// Each game's numbered list of moves. Every number is taken once, in order, by a move that the referee
/// takes: one that the rules allow, from whoever may make it.
class GameEvents {
public:
    GameEvents(Database& database, LobbyStore& store, PushChannel& channel)
        : m_Store(store), m_Channel(channel), m_Referee(database, store) {}

    std::vector<NetworkGameEvent> Fetch(const Caller& caller, const std::string& gameId);

    /// A reply's JSON text, as `Json::Write` gives it.
    struct WrittenReply {
        std::string Text;
    };

    /// `submitterId` is who the request says it comes from, and `isForAnother` that it is sent in another
    /// seat's place. The reply is the event's `GameEventResult`.
    WrittenReply Submit(const Caller& caller, const std::string& submitterId, const NetworkGameEvent& event,
                        bool isForAnother);

    /// Whether the game's moves have ended it, by the rules. Under the lobby's lock.
    bool IsOver(const std::string& gameId) { return m_Referee.IsOver(gameId); }

    /// The type that the JSON text `data` names at its top, as `Json::TypeNameOf(Json::Parse(data))` gives
    /// it: empty when it names none, nothing when the text is not JSON or the type not a text.
    static std::optional<std::string> TypeNameOf(std::string_view data);
    /// Whether `data` is one of the game's commands.
    static bool IsCommand(std::string_view data);

private:
    /// The move's command, or a `MissingGameEventDataException` if the text is none that the rules read.
    static std::shared_ptr<const GameCommand> ReadCommand(std::string_view data);
    void RequireMember(const Caller& caller, const std::string& gameId);

    LobbyStore& m_Store;
    PushChannel& m_Channel;
    Referee m_Referee;
};

} // namespace Corvanta::Server
