#include "server/multiplayer/Referee.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/commands/Commands.h"
#include "rules/queries/TurnDeadlines.h"

namespace Corvanta::Server {
namespace {

using Plexor::Values::Lobby::ConflictingGameEventIdException;
using Plexor::Values::Lobby::PlexorException;

template <typename Command>
const Command* As(const GameCommand& command) {
    return dynamic_cast<const Command*>(&command);
}

/// The seat of a member's record, if it has one: a number from 1 to 5.
std::optional<PlayerIdType> SeatIn(const Json::Value& record) {
    const auto* object = record.if_object();
    const auto* seat = object ? object->if_contains("PlayerIdType") : nullptr;
    if (!seat || !seat->is_number())
        return std::nullopt;
    const double number = seat->to_number<double>();
    if (number < double(PlayerIdType::Player1) || number > double(PlayerIdType::Player5))
        return std::nullopt;
    return PlayerIdType(int(number));
}

/// Who holds each seat, by its number, as the lobby's record says: the records are read once for all the
/// moves until the record changes.
using Holders = std::array<std::optional<std::string>, size_t(PlayerIdType::Player5) + 1>;

Holders HoldersOf(const Lobby& lobby) {
    Holders holders;
    for (const auto& [userId, record] : lobby.Info.UserData)
        if (const auto seat = SeatIn(record); seat && !holders[size_t(*seat)])
            holders[size_t(*seat)] = userId;
    return holders;
}

/// When the server learned of the moves that start the devices' clocks, by its own clock: the devices
/// time a decision from the time that its turn's move names, which the server does not trust.
struct Learned {
    DateTime Creation, LastMove, TurnStart;
    DateTime TurnStartNamed; ///< The latest start of a turn that the moves named, as of `TurnStart`.
};

/// Every device forces the move of a seat whose time has run out: the allowance that the devices count,
/// here from when the server learned of the move that began it, by the server's clock.
bool IsOverdue(const GameState& state, const Learned& learned, const GameCommand& command,
               PlayerIdType seat) {
    const DateTime now = Clock::UtcNow();
    if (!state.GetPlayerGameState(seat))
        return false;
    if (As<InitialTurnStartCommand>(command))
        return learned.Creation +
                   (TurnDeadlines::FirstTurnStart(state) - state.GameCreatedCommandTimeStamp()) <
               now;
    if (As<TurnStartCommand>(command))
        return learned.LastMove + (TurnDeadlines::TurnStart(state, seat) - state.GetLastActionTimeStamp()) <
               now;
    return TurnDeadlines::IsTimed(state) &&
           learned.TurnStart + (TurnDeadlines::Decision(state, seat) - state.GetTurnStartTimestamp()) < now;
}

/// Any member may create the game, since every device does when the owner's is slow, but only as its
/// lobby seats them.
void CheckCreation(const Caller& caller, const Lobby& lobby, const GameCommand& command) {
    const auto* creation = As<CreateGameCommand>(command);
    if (!creation)
        throw PlexorException("A game's first move creates it");
    if (lobby.IsWaiting())
        throw PlexorException("The game is created once its lobby has started");
    const Json::Value* mine = lobby.Info.UserData.Find(caller.UserId);
    if ((!mine || !SeatIn(*mine)) && caller.UserId != lobby.Info.LobbyOwnerId)
        throw PlexorException("Only a player of the table creates its game");
    if (!creation->m_LobbyData)
        return; // The rules refuse it.
    int seated = 0;
    for (const auto& [userId, user] : creation->m_LobbyData->UserData) {
        if (user.PlayerIdType < PlayerIdType::Player1 || user.PlayerIdType > PlayerIdType::Player5)
            continue;
        const Json::Value* stored = lobby.Info.UserData.Find(userId);
        if (!stored || SeatIn(*stored) != user.PlayerIdType)
            throw PlexorException(
                fmt::format("The lobby does not seat {0} at seat {1}", userId, user.PlayerIdType));
        ++seated;
    }
    const auto storedSeats = std::ranges::count_if(
        lobby.Info.UserData.Values(), [](const Json::Value& record) { return SeatIn(record).has_value(); });
    if (seated != storedSeats)
        throw PlexorException("The game must seat every seated member of its lobby");
}

/// `isForAnother` is true for a move sent in another seat's place, as the computer players' and the forced
/// ones are, which an honest device may send after another's took the turn: those are answered as a number
/// already taken.
void CheckSender(const Caller& caller, const Lobby& lobby, const Holders& holders, const GameState& state,
                 const Learned& learned, const GameCommand& command, bool isForAnother) {
    const bool isOwner = caller.UserId == lobby.Info.LobbyOwnerId;
    const bool isCompanion = state.LobbyData && state.LobbyData->IsCompanionApp();
    if (As<CreateGameCommand>(command))
        return; // The rules ignore it.
    if (As<CompanionAppShowVictoryScreenCommand>(command) || As<UpdatePlayerStatusCommand>(command)) {
        if (!isOwner)
            throw PlexorException("Only the lobby's owner sends this");
        return;
    }
    const std::optional<PlayerIdType> seat = SeatOfCommand(command, state);
    if (!seat)
        throw PlexorException("The move names no seat");
    if (*seat == PlayerIdType::Spectator) {
        if (isOwner && isCompanion)
            return;
        throw PlexorException("Only a phones' table's shared screen moves as the spectator");
    }
    const bool isSeat = *seat >= PlayerIdType::Player1 && *seat <= PlayerIdType::Player5;
    const std::optional<std::string>& holder = holders[isSeat ? size_t(*seat) : 0];
    if (!holder)
        throw PlexorException(fmt::format("Nobody holds seat {0}", *seat));
    if (*holder == caller.UserId)
        return;
    // The shared screen plays for every seat of its table, and the owner's device runs the computer players.
    if (isOwner && (isCompanion || IsComputerId(*holder)))
        return;
    if (IsOverdue(state, learned, command, *seat))
        return;
    if (!isForAnother)
        throw PlexorException(fmt::format("Seat {0} is another player's", *seat));
    if (IsComputerId(*holder))
        throw ConflictingGameEventIdException(
            "Only the device that runs the computer players sends their moves");
    throw ConflictingGameEventIdException(
        fmt::format("Seat {0} is another player's, and its time has not run out", *seat));
}

GameEventData EventOf(const NetworkGameEvent& event, std::shared_ptr<const GameCommand> command) {
    return {event.GameId, event.UserId, event.TimestampUtc, std::move(command), event.EventId};
}

/// Executes a stored move as every device executes it, refusals and all: one that cannot be read or
/// executed is passed over, as a device's replay passes it.
void Replay(GameState& state, const NetworkGameEvent& event) {
    try {
        state.ErrorDescription.clear();
        state.UpdateGameState(EventOf(event, CommandJson::Read(event.Data)));
    } catch (const std::exception&) {
    }
}

} // namespace

struct Referee::Game {
    GameState State;
    Learned Times;
    int EventCount = 0;
    bool IsCreated = false; ///< Its first move created a game that the rules run.
    std::string LobbyRecord;
    int64_t LobbyRevision = LobbyStore::kNoRevision;
    Lobby Seats;
    Holders SeatHolders;
    /// Whether the state plays on with `Seats`, once it has a lobby of its own.
    bool IsLobbyApplied = false;
    uint64_t LastUse = 0;
};

Referee::Referee(Database& database, LobbyStore& store)
    : m_Database(database), m_Store(store), m_Tables(PackagedTables()) {}

Referee::~Referee() = default;

void Referee::Check(const Caller& caller, const NetworkGameEvent& event,
                    std::shared_ptr<const GameCommand> command, const LobbyStore::MoveRead& read,
                    bool isForAnother) {
    // The rules tell a device's log of every move and shuffle; here the reply says what the server found.
    const Log::Muted muted;
    Game& game = Sync(event.GameId, read.EventCount);
    if (!read.Lobby.empty())
        Seat(game, read);
    else if (game.LobbyRevision != read.LobbyRevision)
        // The record that the read took as known is no longer kept: its game was undone or rebuilt meanwhile.
        Seat(game, m_Store.ReadForMove(event.GameId, caller.UserId).value_or(LobbyStore::MoveRead{}));
    ApplyLobby(game);
    if (event.EventId == 0)
        CheckCreation(caller, game.Seats, *command);
    else if (!game.IsCreated)
        throw PlexorException("The game was never created by the rules, and takes no moves");
    else
        CheckSender(caller, game.Seats, game.SeatHolders, game.State, game.Times, *command, isForAnother);

    GameState& state = game.State;
    if (const std::string refusal = ExecuteMove(state, EventOf(event, std::move(command)));
        !refusal.empty()) {
        // The state has seen the move: the game is rebuilt from its rows when next asked.
        Forget(event.GameId);
        throw PlexorException(fmt::format("The rules refuse this move: {0}", refusal));
    }
    Note(game, event.EventId);
    if (event.EventId == 0) {
        game.IsCreated = state.LobbyData != nullptr;
        // The lobby as stored takes the creation's place at the next move, as on every device.
        game.IsLobbyApplied = false;
    }
    ++game.EventCount;
    m_Database.AfterCommit(
        [this, gameId = event.GameId](bool isDurable) {
            if (isDurable)
                return;
            const std::scoped_lock lock(m_UndoneMutex);
            m_Undone.push_back(gameId);
            m_IsAnyUndone = true;
        },
        Database::Runs::Anywhere);
}

bool Referee::IsOver(const std::string& gameId) {
    const Log::Muted muted;
    ForgetUndone();
    const Game& game = Sync(gameId, m_Store.EventCount(gameId));
    return game.IsCreated && game.State.IsGameOver;
}

void Referee::Forget(const std::string& gameId) {
    if (const auto found = m_Games.find(gameId); found != m_Games.end())
        Erase(found);
}

void Referee::Erase(std::unordered_map<std::string, std::unique_ptr<Game>>::const_iterator game) {
    m_Found = nullptr;
    m_Games.erase(game);
}

Referee::Game* Referee::Find(const std::string& gameId) {
    if (m_Found && m_Found->first == gameId)
        return m_Found->second.get();
    const auto found = m_Games.find(gameId);
    if (found == m_Games.end())
        return nullptr;
    m_Found = &*found;
    return found->second.get();
}

int64_t Referee::LobbyRevisionOf(const std::string& gameId) {
    ForgetUndone();
    const Game* game = Find(gameId);
    return game ? game->LobbyRevision : LobbyStore::kNoRevision;
}

void Referee::ForgetUndone() {
    if (!m_IsAnyUndone.load())
        return;
    std::vector<std::string> undone;
    {
        const std::scoped_lock lock(m_UndoneMutex);
        undone.swap(m_Undone);
        m_IsAnyUndone = false;
    }
    for (const std::string& gameId : undone)
        Forget(gameId);
}

Referee::Game& Referee::Sync(const std::string& gameId, int eventCount) {
    ForgetUndone();
    Game* game = Find(gameId);
    if (!game) {
        if (m_Games.size() >= kMaxGames)
            Erase(std::ranges::min_element(m_Games, {},
                                           [](const auto& entry) { return entry.second->LastUse; }));
        game = m_Games.emplace(gameId, std::make_unique<Game>()).first->second.get();
        game->State.Construct(m_Tables);
        Rebuild(*game, gameId, eventCount);
    } else if (game->EventCount > eventCount) {
        Rebuild(*game, gameId, eventCount);
    } else if (game->EventCount < eventCount) {
        CatchUp(*game, gameId, eventCount);
    }
    game->LastUse = ++m_Uses;
    return *game;
}

void Referee::Rebuild(Game& game, const std::string& gameId, int eventCount) {
    game.State.Reset();
    game.EventCount = 0;
    game.IsCreated = false;
    game.IsLobbyApplied = false;
    game.LobbyRecord.clear();
    game.LobbyRevision = LobbyStore::kNoRevision;
    CatchUp(game, gameId, eventCount);
}

// What the store holds was taken when it was stored, by this server or another, or by an older one that
// checked nothing: it is executed as every device executes it, refusals and all.
void Referee::CatchUp(Game& game, const std::string& gameId, int eventCount) {
    if (eventCount <= game.EventCount)
        return;
    for (const NetworkGameEvent& event : m_Store.Events(gameId, game.EventCount, eventCount - 1)) {
        Replay(game.State, event);
        Note(game, event.EventId);
        if (event.EventId == 0)
            game.IsCreated = game.State.LobbyData != nullptr;
    }
    game.EventCount = eventCount;
}

// A move that another server took, or that an older store holds, is timed from when this one read it:
// a forced move may then wait up to a decision longer, never less.
void Referee::Note(Game& game, int eventId) {
    const DateTime now = Clock::UtcNow();
    Learned& times = game.Times;
    times.LastMove = now;
    if (eventId == 0)
        times.Creation = now;
    if (const DateTime named = game.State.GetTurnStartTimestamp(); named != times.TurnStartNamed) {
        times.TurnStartNamed = named;
        times.TurnStart = now;
    }
}

void Referee::Seat(Game& game, const LobbyStore::MoveRead& read) {
    if (game.LobbyRecord == read.Lobby) {
        game.LobbyRevision = read.LobbyRevision;
        return;
    }
    try {
        game.Seats = Json::Read<Lobby>(read.Lobby);
    } catch (const Json::Exception&) {
        game.LobbyRecord.clear();
        game.LobbyRevision = LobbyStore::kNoRevision;
        throw PlexorException("The lobby's stored record cannot be read");
    }
    game.LobbyRecord = read.Lobby;
    game.LobbyRevision = read.LobbyRevision;
    game.SeatHolders = HoldersOf(game.Seats);
    game.IsLobbyApplied = false;
}

void Referee::ApplyLobby(Game& game) {
    if (game.IsLobbyApplied)
        return;
    game.IsLobbyApplied = true;
    // Every device plays on with the lobby as it is now, as long as it seats as many: the rules ask it
    // whether a seat is a computer player's, whose readiness nobody waits for.
    GameState& state = game.State;
    if (state.LobbyData && Count(state.LobbyData->UserIds) == Count(game.Seats.Info.UserIds))
        state.LobbyData = std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(game.Seats.Info));
}

std::optional<std::vector<FinalSeat>> FinalSeatsOf(LobbyStore& store, const std::string& gameId) {
    const Log::Muted muted;
    DataProvider tables = PackagedTables();
    GameState state;
    state.Construct(tables);
    const std::vector<NetworkGameEvent> events = store.Events(gameId);
    if (events.empty() || events.front().EventId != 0)
        return std::nullopt;
    for (const NetworkGameEvent& event : events)
        Replay(state, event);
    if (!state.LobbyData || !state.IsGameOver)
        return std::nullopt;
    return FinalSeatsOf(state);
}

} // namespace Corvanta::Server
