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

    /// What a move's check and its storing read of its event, which needs nothing of the game: the
    /// command as the rules read it, and the record that the store keeps. Reading them is a fifth of a
    /// move's time on its lane, so the listener reads them on the thread that received the request, before
    /// the move waits for its lane.
    class ReadEvent {
    public:
        /// Never throws: what cannot be read is thrown when it is asked for. `senderId` is who the request
        /// says sends it, which `Submit` holds to its caller.
        ReadEvent(const NetworkGameEvent& event, const std::string& senderId);

        /// A `MissingGameEventDataException` if the event's data is none that the rules read.
        std::shared_ptr<const GameCommand> Command() const;
        /// The event as it is stored and pushed: sent by `senderId`, its data the command as the rules read
        /// it, whatever else the text carried.
        const NetworkGameEvent& Stored() const { return m_Stored; }
        /// A `Refusal` if the record could not be read back.
        const std::string& Record() const;

    private:
        std::shared_ptr<const GameCommand> m_Command;
        NetworkGameEvent m_Stored;
        std::string m_Record;
        std::exception_ptr m_CommandError, m_RecordError;
    };

    /// A real move's text is some kilobytes at most, the largest a creation at a table of five; past this,
    /// it is refused unread.
    static constexpr size_t kMaxMoveSize = 64 * 1024;
    /// A time that a move names (its `TimestampUtc`, and a turn's start's `m_CommandTime`) is held to when
    /// the server received the move, in the move as it is stored and pushed, so that a turn's time is the
    /// server's: any time after it is replaced by the server's, since a move named late would charge its seat
    /// more than it took and a turn's start named late would give the seat that much more of its turn; and so
    /// is one more than this before it, as an honest device's clock, corrected to the server's, never is: a
    /// seat would otherwise be charged for less than the time that the server saw it take, or another seat
    /// for more.
    static constexpr TimeSpan kMaxNamedTimeEarly = TimeSpan::FromSeconds(1);

    /// `submitterId` is who the request says it comes from, and `isForAnother` that it is sent in another
    /// seat's place; `readEvent` is what was read of `event`, with that sender. The reply is the event's
    /// `GameEventResult`.
    WrittenReply Submit(const Caller& caller, const std::string& submitterId, const NetworkGameEvent& event,
                        const ReadEvent& readEvent, bool isForAnother);

    /// Whether the game's moves have ended it, by the rules. Under the lobby's lock.
    bool IsOver(const std::string& gameId) { return m_Referee.IsOver(gameId); }

    /// After a seat of `lobby`'s game was handed to the computer, under the lobby's lock, at the caller's
    /// request: stores and pushes the first turn's readiness that the game owes the seat, if it owes any.
    void SettleHandOver(const Caller& caller, const Lobby& lobby);

    /// The type that the JSON text `data` names at its top, as `Json::TypeNameOf(Json::Parse(data))` gives
    /// it: empty when it names none, nothing when the text is not JSON or the type not a text.
    static std::optional<std::string> TypeNameOf(std::string_view data);
    /// Whether `data` is one of the game's commands.
    static bool IsCommand(std::string_view data);

private:
    void RequireMember(const Caller& caller, const std::string& gameId);
    /// Stores and pushes the moves that the server makes itself; `isLast` that the request writes nothing
    /// after them.
    void Store(const std::vector<NetworkGameEvent>& events, const std::string& gameId, bool isLast);

    LobbyStore& m_Store;
    PushChannel& m_Channel;
    Referee m_Referee;
};

} // namespace Corvanta::Server
