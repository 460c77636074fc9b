#include "server/multiplayer/GameEvents.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/Commands.h"
#include "server/multiplayer/Lobbies.h"
#include "server/storage/StoredJson.h"

#include <boost/json/basic_parser_impl.hpp>

namespace Corvanta::Server {
namespace {

constexpr std::string_view kCommands[] = {
    "BuildStation",
    "ChooseDestinationTickets",
    "ChooseInitialDestinationTickets",
    "ClaimRoute",
    "ClaimTunnelRoute",
    "CompanionAppShowVictoryScreen",
    "CreateGame",
    "DrawDestinationTickets",
    "DrawTrainCardFromDeck",
    "DrawTrainCardFromPile",
    "InitialTurnStart",
    "PassTurn",
    "PlaceSouvenir",
    "TurnStart",
    "UpdatePlayerStatus",
};

/// Reads JSON text without building it, keeping only the top object's last "$type" (as a parsed object
/// would hold it): a move's command was parsed whole once for its name alone, a twentieth of the lane's
/// time. Anything that does not hold, on the way, ends the reading as an error.
class TypeNameReader {
public:
    static constexpr size_t max_object_size = size_t(-1), max_array_size = size_t(-1),
                            max_key_size = size_t(-1), max_string_size = size_t(-1);

    /// The top object's "$type", empty when there is none, and nothing when the text is not JSON or the
    /// last "$type" is not a text.
    std::optional<std::string> Name() const {
        if (m_IsTypeOther)
            return std::nullopt;
        return m_Type;
    }

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code&) { return Open(); }
    bool on_object_end(size_t, boost::system::error_code&) { return Close(); }
    bool on_array_begin(boost::system::error_code&) { return Open(); }
    bool on_array_end(size_t, boost::system::error_code&) { return Close(); }
    bool on_key_part(std::string_view part, size_t, boost::system::error_code&) {
        if (m_Depth == 1)
            m_Key += part;
        return true;
    }
    bool on_key(std::string_view part, size_t, boost::system::error_code&) {
        if (m_Depth == 1) {
            m_Key += part;
            m_AtType = m_Key == Json::kTypeKey;
            m_Key.clear();
        }
        return true;
    }
    bool on_string_part(std::string_view part, size_t, boost::system::error_code&) {
        if (m_AtType && m_Depth == 1)
            m_Text += part;
        return true;
    }
    bool on_string(std::string_view part, size_t, boost::system::error_code&) {
        if (m_AtType && m_Depth == 1) {
            m_Text += part;
            m_Type = std::move(m_Text);
            m_IsTypeOther = false;
            m_Text.clear();
        }
        m_AtType = false;
        return true;
    }
    bool on_number_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_int64(int64_t, std::string_view, boost::system::error_code&) { return Other(); }
    bool on_uint64(uint64_t, std::string_view, boost::system::error_code&) { return Other(); }
    bool on_double(double, std::string_view, boost::system::error_code&) { return Other(); }
    bool on_bool(bool, boost::system::error_code&) { return Other(); }
    bool on_null(boost::system::error_code&) { return Other(); }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    bool Open() {
        // An object or a list as the type is not a text.
        Other();
        ++m_Depth;
        return true;
    }
    bool Close() {
        --m_Depth;
        return true;
    }
    bool Other() {
        if (m_AtType && m_Depth == 1) {
            m_IsTypeOther = true;
            m_Type.clear();
        }
        m_AtType = false;
        return true;
    }

    int m_Depth = 0;
    bool m_AtType = false, m_IsTypeOther = false;
    std::string m_Key, m_Text, m_Type;
};

} // namespace

std::optional<std::string> GameEvents::TypeNameOf(std::string_view data) {
    // As `Json::Parse` reads: the same depth, and the whole text.
    constexpr size_t kMaxDepth = 64;
    boost::json::basic_parser<TypeNameReader> parser({.max_depth = kMaxDepth});
    boost::system::error_code error;
    const size_t read = parser.write_some(false, data.data(), data.size(), error);
    if (error || !parser.done() || read != data.size())
        return std::nullopt;
    return parser.handler().Name();
}

bool GameEvents::IsCommand(std::string_view data) {
    constexpr std::string_view kPrefix = "Corvanta.", kSuffix = "Command, Corvanta";
    const auto type = TypeNameOf(data);
    return type && type->starts_with(kPrefix) && type->ends_with(kSuffix) &&
           type->size() >= kPrefix.size() + kSuffix.size() &&
           Contains(kCommands, std::string_view(*type).substr(kPrefix.size(), type->size() - kPrefix.size() -
                                                                                  kSuffix.size()));
}

namespace {

/// The time named, or the server's when the named one is outside the bounds around it: no move is named
/// later than the server took it, nor much earlier.
DateTime Bounded(DateTime named, DateTime now) {
    return named > now || named < now - GameEvents::kMaxNamedTimeEarly ? now : named;
}

} // namespace

GameEvents::ReadEvent::ReadEvent(const NetworkGameEvent& event, const std::string& senderId) {
    // Taken as received: each device counts a turn's time from the times that its moves name.
    const DateTime now = Clock::UtcNow();
    m_Stored = {event.GameId, Bounded(event.TimestampUtc, now), senderId, {}, event.EventId};
    try {
        if (event.Data.size() > kMaxMoveSize)
            throw MissingGameEventDataException(
                fmt::format("A move is at most {0} characters long", kMaxMoveSize));
        // The rules tell a device's log of what they read; here the reply says what the server found.
        const Log::Muted muted;
        try {
            const std::shared_ptr<GameCommand> command = CommandJson::Read(event.Data);
            DateTime* start = nullptr;
            if (auto* turn = dynamic_cast<TurnStartCommand*>(command.get()))
                start = &turn->m_CommandTime;
            else if (auto* first = dynamic_cast<InitialTurnStartCommand*>(command.get()))
                start = &first->m_CommandTime;
            if (start)
                *start = Bounded(*start, now);
            m_Command = command;
        } catch (const Json::Exception& error) {
            // A text that the rules read is one of the commands, so its type is read apart only to say why
            // the move is refused: the whole reading serves the referee too.
            if (!IsCommand(event.Data))
                throw MissingGameEventDataException();
            throw MissingGameEventDataException(fmt::format("The move cannot be read: {0}", error.what()));
        }
        // What the rules did not read is neither kept nor passed on to the table.
        m_Stored.Data = CommandJson::Write(*m_Command);
    } catch (...) {
        m_CommandError = std::current_exception();
    }
    try {
        m_Record = StoredJson::Write(m_Stored);
    } catch (...) {
        m_RecordError = std::current_exception();
    }
}

std::shared_ptr<const GameCommand> GameEvents::ReadEvent::Command() const {
    if (m_CommandError)
        std::rethrow_exception(m_CommandError);
    return m_Command;
}

const std::string& GameEvents::ReadEvent::Record() const {
    if (m_RecordError)
        std::rethrow_exception(m_RecordError);
    return m_Record;
}

std::vector<NetworkGameEvent> GameEvents::Fetch(const Caller& caller, const std::string& gameId) {
    RequireMember(caller, gameId);
    return m_Store.Events(gameId);
}

GameEvents::WrittenReply GameEvents::Submit(const Caller& caller, const std::string& submitterId,
                                            const NetworkGameEvent& event, const ReadEvent& readEvent,
                                            bool isForAnother) {
    // The event's number must be the next, whichever server another member's move reached.
    m_Store.Lock(event.GameId);
    if (event.GameId.empty())
        throw MissingGameIdException();
    // Whether the caller plays in it, how many events it has and who holds its seats, in one read: this is
    // every move's.
    const auto read =
        m_Store.ReadForMove(event.GameId, caller.UserId, m_Referee.LobbyRevisionOf(event.GameId));
    if (!read)
        throw LobbyDoesNotExistException();
    if (read->EventCount == LobbyStore::kNotMember)
        throw UserNotFoundInLobbyException();
    // Before all else: a conflict is routine, while any other error throws the player out of the game.
    if (event.EventId != read->EventCount)
        throw ConflictingGameEventIdException();
    RequireSelf(caller, submitterId);
    const std::optional<std::string> asRead =
        m_Referee.Check(caller, readEvent.Stored(), readEvent.Command(), *read, isForAnother);
    // Only a move that held what the rules pass over in this game is written again.
    std::optional<NetworkGameEvent> rewritten;
    std::string rewrittenRecord;
    if (asRead) {
        rewritten = readEvent.Stored();
        rewritten->Data = *asRead;
    }
    const NetworkGameEvent& stored = rewritten ? *rewritten : readEvent.Stored();

    // The reply is the event as it is stored, in a `GameEventResult`: written out once, for both.
    const std::string* record = nullptr;
    std::vector<NetworkGameEvent> owed;
    try {
        // A creation that names as a person a seat handed to the computer since the start owes its readiness.
        if (event.EventId == 0)
            owed = m_Referee.Settle(event.GameId, caller.UserId);
        if (rewritten) {
            rewrittenRecord = StoredJson::Write(*rewritten);
            record = &rewrittenRecord;
        } else {
            record = &readEvent.Record();
        }
        m_Store.AddEvent(stored, *record, owed.empty());
    } catch (...) {
        m_Referee.Forget(event.GameId);
        throw;
    }
    m_Channel.PushEvent(stored);
    Store(owed, event.GameId, true);
    return {R"({"GameEvent":)" + *record + "}"};
}

void GameEvents::SettleHandOver(const Caller& caller, const Lobby& lobby) {
    const std::string& gameId = lobby.Info.GameId;
    if (lobby.IsWaiting() || lobby.Info.LobbyOwnerId.empty())
        return;
    auto read = m_Store.ReadForMove(gameId, caller.UserId, m_Referee.LobbyRevisionOf(gameId));
    if (!read)
        return;
    if (read->EventCount == LobbyStore::kNotMember)
        read->EventCount = m_Store.EventCount(gameId);
    if (read->EventCount == 0)
        return; // Its creation, when it comes, settles it.
    std::vector<NetworkGameEvent> owed;
    try {
        owed = m_Referee.Settle(gameId, caller.UserId, &*read);
    } catch (...) {
        m_Referee.Forget(gameId);
        throw;
    }
    Store(owed, gameId, true);
}

void GameEvents::Store(const std::vector<NetworkGameEvent>& events, const std::string& gameId, bool isLast) {
    try {
        for (size_t index = 0; index < events.size(); ++index)
            m_Store.AddEvent(events[index], StoredJson::Write(events[index]),
                             isLast && index + 1 == events.size());
    } catch (...) {
        m_Referee.Forget(gameId);
        throw;
    }
    for (const NetworkGameEvent& event : events)
        m_Channel.PushEvent(event);
}

void GameEvents::RequireMember(const Caller& caller, const std::string& gameId) {
    if (gameId.empty())
        throw MissingGameIdException();
    const auto isMember = m_Store.IsMember(gameId, caller.UserId);
    if (!isMember)
        throw LobbyDoesNotExistException();
    if (!*isMember)
        throw UserNotFoundInLobbyException();
}

} // namespace Corvanta::Server
