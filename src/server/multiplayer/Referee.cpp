#include "server/multiplayer/Referee.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/commands/Checks.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/commands/Commands.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/GameStateUtilities.h"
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

/// A move in the place of a seat whose time has run out is what every device's timer makes for it: the turn's
/// start; the dealt tickets kept, but for the long ones beyond the map's limit; in a turn, a card from the
/// deck, else one from the row that the table lets it take, else a claim, else tickets, a station or a pass,
/// as the rules take them. Nothing else is played in an absent player's name, and no other decision of
/// theirs is made for them: their own device makes it when its time runs out.
void RequireForcedMove(const GameState& state, const GameCommand& command) {
    if (As<TurnStartCommand>(command) || As<InitialTurnStartCommand>(command))
        return;
    const auto refuse = [](std::string_view expected) {
        throw PlexorException(
            fmt::format("The seat's time has run out: only its timer's move is made for it, {0}", expected));
    };
    if (state.GamePhase == GamePhaseType::ChoosingInitialDestinationCards) {
        const auto* choice = As<ChooseInitialDestinationTicketsCommand>(command);
        if (!choice || !choice->m_DestinationCards)
            refuse("the dealt tickets");
        const std::vector<std::string> kept = DestinationTicketUtilities::GetDestinationTicketsForForcedMove(
            state, state.Player(choice->m_PlayerId));
        if (IdList(*choice->m_DestinationCards) != kept)
            refuse(fmt::format("which keeps {0}", fmt::join(kept, ", ")));
        return;
    }
    if (!command.m_ForcedMove)
        refuse("marked as forced");
    // Tickets drawn in the turn, by the seat or by the timer for it when nothing else was left, wait for a
    // choice that every device's countdown makes once it runs out.
    if (state.GamePhase == GamePhaseType::Turn &&
        !state.Player(state.CurrentPlayer()).DrawnDestinationCardIds.empty()) {
        const auto* choice = As<ChooseDestinationTicketsCommand>(command);
        const std::string kept = DestinationTicketUtilities::GetDestinationTicketForForcedChoice(state);
        if (!choice || !choice->m_DestinationCards ||
            IdList(*choice->m_DestinationCards) != std::vector{kept})
            refuse(fmt::format("the drawn ticket worth fewest points, {0}", kept));
        return;
    }
    if (state.AfterUpdatesViewState != GameViewStateType::MakeMove)
        refuse("and none is now");
    if (GameStateUtilities::IsFaceDownDrawAllowed(state)) {
        if (!As<DrawTrainCardFromDeckCommand>(command))
            refuse("a card from the deck");
        return;
    }
    const TrainColourType disabled = GameStateUtilities::GetDisabledFaceUpColour(state);
    const auto slots =
        Filter(state.ClaimablePiles(), [&](int slot) { return state.FaceUpTrainCards[slot] != disabled; });
    if (GameStateUtilities::IsFaceUpDrawAllowed(state) && !slots.empty()) {
        const auto* draw = As<DrawTrainCardFromPileCommand>(command);
        if (!draw || !Contains(slots, draw->m_PileNumber - 1))
            refuse("a card from the row");
        return;
    }
    if (!As<ClaimRouteCommand>(command) && !As<DrawDestinationTicketsCommand>(command) &&
        !As<BuildStationCommand>(command) && !As<PassTurnCommand>(command))
        refuse("a claim, tickets, a station or a pass");
}

/// The lobby's owner as it started creates the game, and another person seated at the start only in their
/// turn of the round robin, by the server's clock, whoever has been handed to the computer since (a member
/// who hands the owner's seat over becomes the owner, not its creator); earlier, the creation is answered as
/// a move already made, which the device sends again 3 s later. A lobby that an older server started names
/// no start: its seats' turns have come.
void CheckCreator(const Caller& caller, const Lobby& lobby) {
    const LobbyInfo& started = lobby.StartedAs ? *lobby.StartedAs : lobby.Info;
    if (caller.UserId == started.LobbyOwnerId)
        return;
    const Json::Value* mine = started.UserData.Find(caller.UserId);
    const std::optional<PlayerIdType> seat = mine ? SeatIn(*mine) : std::nullopt;
    if (!seat || (lobby.StartedAt &&
                  Clock::UtcNow() < *lobby.StartedAt + kCreationDelay + kCreationInterval * int(*seat)))
        throw ConflictingGameEventIdException(
            "The lobby's owner creates the game; another seat only in its turn, after the owner's device");
}

std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::ranges::sort(ids);
    return ids;
}

std::vector<std::string> KeysOf(const OrderedMap<std::string, LobbyUserData>& members) {
    return Sorted(Transform(members, [](const auto& entry) { return entry.first; }));
}

/// The computer player that holds a member's seat now, having taken it over since the start: its id and
/// its record.
const std::pair<std::string, LobbyUserData>* ReplacementOf(const LobbyData& now, const std::string& userId) {
    return FindIf(now.UserData, [&](const auto& member) {
        return IsComputerId(member.first) && member.second.ReplacedUserId == userId;
    });
}

/// Where the creation's table differs from the lobby as it started, in words; empty when it does not. The
/// seed is the sender's; what the rules read of the lobby must be the lobby's. A seat handed to the computer
/// since the start may be named as it started or as the computer player that holds it now, as a device that
/// heard of the hand-over names it.
std::string CreationDifference(const CreateGameCommand& creation, const LobbyData& started,
                               const LobbyData& now) {
    if (creation.m_PlayerOrderOverride || creation.m_TopTrainCardsOverride)
        return "Only a tutorial sets the turn order or the top of the deck";
    const LobbyData& sent = *creation.m_LobbyData;
    // Each member as the creation names them, and what it must say of them.
    struct Named {
        const std::string& Id;
        const LobbyUserData *Sent, *Expected;
    };
    std::vector<std::string> namedIds;
    std::vector<Named> members;
    for (const auto& [userId, member] : started.UserData) {
        const auto* computer = sent.UserData.contains(userId) ? nullptr : ReplacementOf(now, userId);
        const std::string& id = computer ? computer->first : userId;
        namedIds.push_back(id);
        if (const LobbyUserData* sentMember = sent.UserData.Find(id))
            members.push_back({id, sentMember, computer ? &computer->second : &member});
    }
    if (KeysOf(sent.UserData) != Sorted(namedIds) || Sorted(sent.UserIds) != Sorted(namedIds) ||
        KeysOf(sent.SpectatorsData) != KeysOf(started.SpectatorsData))
        return fmt::format("The game must seat exactly the lobby's members: {0}",
                           fmt::join(Sorted(started.UserIds), ", "));
    for (const auto& [id, named, member] : members) {
        if (named->PlayerIdType != member->PlayerIdType)
            return fmt::format("The lobby seats {0} at {1}, not {2}", id, member->PlayerIdType,
                               named->PlayerIdType);
        if (named->PlayerType != member->PlayerType)
            return fmt::format("The lobby has {0} as {1}, not {2}", id, member->PlayerType,
                               named->PlayerType);
    }
    const GameSetupInformation &room = started.LobbyRoomData, &sentRoom = sent.LobbyRoomData;
    if (creation.m_Map != room.MapName || sentRoom.MapName != room.MapName)
        return fmt::format("The lobby's map is {0}", room.MapName);
    if (sentRoom.GameMode != room.GameMode)
        return fmt::format("The lobby's game mode is {0}", room.GameMode);
    if (sentRoom.TimerMode != room.TimerMode)
        return fmt::format("The lobby's timer is {0}", room.TimerMode);
    return {};
}

/// The creation comes from whoever may send it, and names the lobby as it started: as the server kept it
/// when it took the start, or, started by an older server, as it is stored, whose seats and set-up the
/// game's flow cannot have changed since.
void CheckCreation(const Caller& caller, const Lobby& lobby, const GameCommand& command) {
    const auto* creation = As<CreateGameCommand>(command);
    if (!creation)
        throw PlexorException("A game's first move creates it");
    if (lobby.IsWaiting())
        throw PlexorException("The game is created once its lobby has started");
    CheckCreator(caller, lobby);
    if (!creation->m_LobbyData)
        return; // The rules refuse it.
    LobbyData started, now;
    try {
        started = LobbyData::FromLobbyInfo(lobby.StartedAs.value_or(lobby.Info));
        now = LobbyData::FromLobbyInfo(lobby.Info);
    } catch (const Json::Exception&) {
        throw PlexorException("The lobby's stored record cannot be read");
    }
    if (const std::string difference = CreationDifference(*creation, started, now); !difference.empty())
        throw PlexorException(fmt::format("The creation is not the lobby as it started: {0}", difference));
}

/// `isForAnother` is true for a move sent in another seat's place, as the computer players' and the forced
/// ones are, which an honest device may send after another's took the turn: those are answered as a number
/// already taken.
void CheckSender(const Caller& caller, const Lobby& lobby, const Holders& holders, const GameState& state,
                 const Learned& learned, const GameCommand& command, bool isForAnother) {
    const bool isOwner = caller.UserId == lobby.Info.LobbyOwnerId;
    const bool isCompanion = state.LobbyData && state.LobbyData->IsCompanionApp();
    if (As<CreateGameCommand>(command))
        return; // The rules refuse it.
    if (As<CompanionAppShowVictoryScreenCommand>(command) || As<UpdatePlayerStatusCommand>(command)) {
        if (!isOwner)
            throw PlexorException("Only the lobby's owner sends this");
        // The rules would add a record of anybody else to the game's lobby, a second holder of its seat on
        // every device.
        const auto* update = As<UpdatePlayerStatusCommand>(command);
        if (update && update->m_LobbyUserData && state.LobbyData &&
            !state.LobbyData->UserData.contains(update->m_LobbyUserData->UserId))
            throw PlexorException("A record in a move is of a member of the game");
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
    if (IsOverdue(state, learned, command, *seat)) {
        RequireForcedMove(state, command);
        return;
    }
    if (!isForAnother)
        throw PlexorException(fmt::format("Seat {0} is another player's", *seat));
    if (IsComputerId(*holder))
        throw ConflictingGameEventIdException(
            "Only the device that runs the computer players sends their moves");
    throw ConflictingGameEventIdException(
        fmt::format("Seat {0} is another player's, and its time has not run out", *seat));
}

/// Whether the command is one of the moves that a turn is played with, after its start.
bool IsTurnMove(const GameCommand& command) {
    return As<DrawTrainCardFromDeckCommand>(command) || As<DrawTrainCardFromPileCommand>(command) ||
           As<DrawDestinationTicketsCommand>(command) || As<ChooseDestinationTicketsCommand>(command) ||
           As<ClaimRouteCommand>(command) || As<ClaimTunnelRouteCommand>(command) ||
           As<BuildStationCommand>(command) || As<PassTurnCommand>(command);
}

/// The rules take a turn's start whenever it comes, and it sets the turn's draws back to none; they take a
/// turn's move before its start, and a choice of the first tickets while the turn order is still shown.
/// So a turn starts once, when it is its seat's, and nothing of it is played before: what every device's
/// flow and timer send. A start that comes again is answered as a move already made.
void CheckTurnFlow(const GameState& state, const GameCommand& command) {
    const bool isTurn = state.GamePhase == GamePhaseType::Turn && !state.IsGameOver;
    const PlayerIdType current = state.CurrentPlayer();
    if (const auto* start = As<TurnStartCommand>(command)) {
        if (!isTurn || start->m_PlayerId != current)
            throw PlexorException(fmt::format("It is not the turn of {0} to start", start->m_PlayerId));
        if (state.IsReadyToPlay.GetData(current))
            throw ConflictingGameEventIdException("The turn has started already, and starts once");
        return;
    }
    if (As<ChooseInitialDestinationTicketsCommand>(command) &&
        state.GamePhase == GamePhaseType::ShowingPlayerOrder)
        throw PlexorException("The first tickets are chosen once every seat is ready to play");
    if (isTurn && IsTurnMove(command) && !state.IsReadyToPlay.GetData(current))
        throw PlexorException("The turn has not started: its start comes first");
}

/// A member's record in a move holds no text longer than its bound, as a lobby takes them.
void CheckRecords(const GameCommand& command) {
    const auto check = [](const LobbyUserData& member) {
        if (const std::string broken = RecordBoundBroken(member); !broken.empty())
            throw PlexorException(broken);
    };
    if (const auto* creation = As<CreateGameCommand>(command); creation && creation->m_LobbyData) {
        for (const auto& [userId, member] : creation->m_LobbyData->UserData)
            check(member);
        for (const auto& [userId, member] : creation->m_LobbyData->SpectatorsData)
            check(member);
    }
    if (const auto* update = As<UpdatePlayerStatusCommand>(command); update && update->m_LobbyUserData)
        check(*update->m_LobbyUserData);
}

/// The move as the rules read it in this game, when it holds more: what they pass over here is dropped, so
/// that a stored move holds only what they read and its length follows from the rules, whatever a sender
/// adds. A text that they read and that names nothing of the map they refuse themselves; what they would take
/// while reading less of it than it holds is refused here. Null when the move is already as they read it.
std::shared_ptr<const GameCommand> AsTheRulesRead(const GameCommand& command, const GameState& state) {
    if (const auto* claim = As<ClaimRouteCommand>(command);
        claim && claim->m_ChosenNode && !state.IsRuleEnabled(ExtraGameRuleType::Souvenirs)) {
        auto read = std::make_shared<ClaimRouteCommand>(*claim);
        read->m_ChosenNode.reset();
        return read;
    }
    if (const auto* tunnel = As<ClaimTunnelRouteCommand>(command);
        tunnel && !tunnel->m_IsClaiming && tunnel->m_ExtraCardsUsed && !tunnel->m_ExtraCardsUsed->empty()) {
        auto read = std::make_shared<ClaimTunnelRouteCommand>(*tunnel);
        read->m_ExtraCardsUsed.reset();
        return read;
    }
    // The rules only compare the version with their own, and take the first tickets with a ticket listed
    // twice as if it were once.
    if (const auto* ready = As<InitialTurnStartCommand>(command);
        ready && Strings::Utf16Length(ready->m_GameVersion) > kMaxIdUnits)
        throw PlexorException(fmt::format("A game's version is at most {0} characters long", kMaxIdUnits));
    if (const auto* first = As<ChooseInitialDestinationTicketsCommand>(command);
        first && first->m_DestinationCards &&
        Checks::CountDistinct(*first->m_DestinationCards) != Count(*first->m_DestinationCards))
        throw PlexorException("The first tickets list each ticket once");
    return nullptr;
}

/// What a move may change of the game: all that the rules play by, but the reason of the last refusal,
/// which a move that they take clears. A member's record is not in it: a record's move is compared apart.
struct Position {
    GamePosition Plain;
    std::string LastPlacedSouvenirNode;
    int PreReplenishCardCount = 0;

    explicit Position(const GameState& state)
        : Plain(state),
          LastPlacedSouvenirNode(state.LastPlacedSouvenirNode),
          PreReplenishCardCount(state.PreReplenishCardCount) {}

    /// Compared with the state as it is, with no copy of it: a move's check takes one. The reason of the last
    /// refusal is the one member that a move may change and still leave the game as it was.
    bool IsStill(GameState& state) {
        std::swap(Plain.ErrorDescription, state.ErrorDescription);
        const bool isSame = Plain == static_cast<const GamePosition&>(state) &&
                            LastPlacedSouvenirNode == state.LastPlacedSouvenirNode &&
                            PreReplenishCardCount == state.PreReplenishCardCount;
        std::swap(Plain.ErrorDescription, state.ErrorDescription);
        return isSame;
    }
};

/// A move that the rules take and that leaves the game as it was would be stored and played by every device
/// for nothing, and it would put off the limit of the next turn's start. One that a device's own flow or
/// timer sends again when another device made it first (a seat's readiness or its first tickets once the
/// game has had them, the victory screen once shown, a record as the game holds it) is answered as a move
/// already made, which a device takes as routine; any other is refused.
[[noreturn]] void RefuseUnchanged(const GameCommand& command, const GameState& state) {
    const auto* choice = As<ChooseInitialDestinationTicketsCommand>(command);
    if (As<InitialTurnStartCommand>(command) || As<CompanionAppShowVictoryScreenCommand>(command) ||
        As<UpdatePlayerStatusCommand>(command) ||
        (choice && state.GetPlayerGameState(choice->m_PlayerId) &&
         state.IsInitialTicketsChosen.GetData(choice->m_PlayerId)))
        throw ConflictingGameEventIdException(
            "The game has had this move already, and it changes nothing now");
    throw PlexorException("The move changes nothing of the game");
}

/// Whether the rules may take the move and leave the game as it was: a turn's moves, and the souvenirs'
/// placing, change it whenever they are taken (a card, a track, tickets, a station or the turn itself moves
/// on), and a turn starts once, so only the game's flow's own moves are compared, and a record apart.
bool MayChangeNothing(const GameCommand& command) {
    return !IsTurnMove(command) && !As<TurnStartCommand>(command) && !As<PlaceSouvenirCommand>(command) &&
           !As<UpdatePlayerStatusCommand>(command);
}

/// A record that the game's lobby holds as it is.
bool IsKnownRecord(const GameCommand& command, const GameState& state) {
    const auto* update = As<UpdatePlayerStatusCommand>(command);
    if (!update || !update->m_LobbyUserData || !state.LobbyData)
        return false;
    const LobbyUserData* known = state.LobbyData->UserData.Find(update->m_LobbyUserData->UserId);
    return known && *known == *update->m_LobbyUserData;
}

/// The part of the game's bound that a move spends: for a seat's move, the seat's own when its player sends
/// it (the person whom the game's lobby seats there), else the seat's part of the moves made for it (a
/// computer player's, the shared screen's, the timer's move that another member makes, the server's own
/// readiness); the table's for a move of no seat. Worked out alike from a move as it comes and as it is
/// stored, by its sender and the game's state before it.
constexpr size_t kTablePart = 0, kReserve = Referee::kParts;
constexpr size_t kSeats = size_t(PlayerIdType::Player5);

size_t PartOf(const GameCommand& command, const GameState& state, const std::string& senderId) {
    const std::optional<PlayerIdType> seat = SeatOfCommand(command, state);
    if (!seat || *seat < PlayerIdType::Player1 || *seat > PlayerIdType::Player5)
        return kTablePart;
    const LobbyUserData* player = state.LobbyData ? state.LobbyData->GetPlayerData(*seat) : nullptr;
    return player && player->UserId == senderId ? size_t(*seat) : size_t(*seat) + kSeats;
}

bool IsMadeForSeat(size_t part) {
    return part > kSeats && part != kReserve;
}

std::string NameOfPart(size_t part) {
    if (part == kTablePart)
        return "The table";
    if (IsMadeForSeat(part))
        return fmt::format("What is made for seat {0}", PlayerIdType(part - kSeats));
    return fmt::format("Seat {0}", PlayerIdType(part));
}

GameEventData EventOf(const NetworkGameEvent& event, std::shared_ptr<const GameCommand> command) {
    return {event.GameId, event.UserId, event.TimestampUtc, std::move(command), event.EventId};
}

/// What the moves counted in one part of the game's bound have spent of it.
struct Spent {
    size_t Moves = 0, Text = 0;

    bool HasRoom(size_t part, size_t textSize) const {
        const bool isReserve = part == kReserve;
        return Moves < (isReserve ? Referee::kReserveMoves : Referee::kPartMoves) &&
               Text + textSize <= (isReserve ? Referee::kReserveText : Referee::kPartText);
    }
    void Add(size_t textSize) {
        ++Moves;
        Text += textSize;
    }
};
using Parts = std::array<Spent, Referee::kParts + 1>;

/// Executes a stored move as every device executes it, refusals and all: one that cannot be read or
/// executed is passed over, as a device's replay passes it. With `spent`, counts it in the part of the game's
/// bound that the referee counted it in when it took it: its own while that has room, else the reserve.
void Replay(GameState& state, const NetworkGameEvent& event, Parts* spent = nullptr) {
    std::shared_ptr<const GameCommand> command;
    try {
        command = CommandJson::Read(event.Data);
    } catch (const std::exception&) {
    }
    if (spent) {
        size_t part = event.EventId == 0 || !command ? kReserve : PartOf(*command, state, event.UserId);
        if (part != kReserve && !(*spent)[part].HasRoom(part, event.Data.size()))
            part = kReserve;
        (*spent)[part].Add(event.Data.size());
    }
    if (!command)
        return;
    try {
        state.ErrorDescription.clear();
        state.UpdateGameState(EventOf(event, std::move(command)));
    } catch (const std::exception&) {
    }
}

} // namespace

struct Referee::Game {
    GameState State;
    Learned Times;
    int EventCount = 0;
    size_t Text = 0;        ///< The length of its moves' texts.
    Parts Spent;            ///< By part: the table's, each seat's, then the reserve.
    bool IsCreated = false; ///< Its first move created a game that the rules run.
    std::string LobbyRecord;
    int64_t LobbyRevision = LobbyStore::kNoRevision;
    Lobby Seats;
    Holders SeatHolders;
    uint64_t LastUse = 0;
};

Referee::Referee(Database& database, LobbyStore& store)
    : m_Database(database), m_Store(store), m_Tables(PackagedTables()) {}

Referee::~Referee() = default;

std::optional<std::string> Referee::Check(const Caller& caller, const NetworkGameEvent& event,
                                          std::shared_ptr<const GameCommand> command,
                                          const LobbyStore::MoveRead& read, bool isForAnother) {
    // The rules tell a device's log of every move and shuffle; here the reply says what the server found.
    const Log::Muted muted;
    Game& game = Sync(event.GameId, read.EventCount);
    Reseat(game, event.GameId, caller.UserId, read);
    // Once finished, a game takes no move: but for a phones' table, whose shared screen shows the victory
    // screen on every phone after it has finished the game that its moves ended.
    if (game.Seats.Info.LobbyState == LobbyState::GameFinished &&
        !(game.State.IsGameOver && As<CompanionAppShowVictoryScreenCommand>(*command)))
        throw PlexorException("The game is finished, and takes no more moves");
    if (size_t(game.EventCount) >= kMaxMoves || game.Text + event.Data.size() > kMaxGameText)
        throw PlexorException(
            fmt::format("A game holds at most {0} moves, of {1} characters in all", kMaxMoves, kMaxGameText));
    CheckRecords(*command);
    std::optional<std::string> stored;
    if (event.EventId == 0)
        CheckCreation(caller, game.Seats, *command);
    else if (!game.IsCreated)
        throw PlexorException("The game was never created by the rules, and takes no moves");
    else {
        if (auto read = AsTheRulesRead(*command, game.State)) {
            stored = CommandJson::Write(*read);
            command = std::move(read);
        }
        CheckSender(caller, game.Seats, game.SeatHolders, game.State, game.Times, *command, isForAnother);
        CheckTurnFlow(game.State, *command);
    }
    const size_t size = stored ? stored->size() : event.Data.size();

    GameState& state = game.State;
    const size_t account = Account(game, event, *command, size);
    if (IsKnownRecord(*command, state))
        RefuseUnchanged(*command, state);
    std::optional<Position> before;
    if (event.EventId != 0 && MayChangeNothing(*command))
        before.emplace(state);
    bool isKept = true;
    const std::shared_ptr<const GameCommand> executed = command;
    if (const std::string refusal = TryMove(state, EventOf(event, std::move(command)), isKept);
        !refusal.empty()) {
        // A refusal is undone, so that a flood of refused moves costs no replay of the game; only a move that
        // threw leaves the state in doubt, and the game is then rebuilt from its rows when next asked.
        if (!isKept)
            Forget(event.GameId);
        throw PlexorException(fmt::format("The rules refuse this move: {0}", refusal));
    }
    if (before && before->IsStill(state)) {
        state.ForgetLastEvent();
        state.ErrorDescription = before->Plain.ErrorDescription;
        RefuseUnchanged(*executed, state);
    }
    Note(game, executed.get(), event.EventId);
    if (event.EventId == 0)
        game.IsCreated = state.LobbyData != nullptr;
    Count(game, event.GameId, account, size);
    return stored;
}

// A seat that has spent its part refuses only its own player's further moves: the moves made for it, and the
// reserve behind them, keep the game going to its end for everybody else.
size_t Referee::Account(const Game& game, const NetworkGameEvent& event, const GameCommand& command,
                        size_t size) {
    const size_t part = event.EventId == 0 ? kReserve : PartOf(command, game.State, event.UserId);
    if (part != kReserve && game.Spent[part].HasRoom(part, size))
        return part;
    const bool mayDrawOnReserve =
        event.EventId == 0 || IsMadeForSeat(part) || As<CompanionAppShowVictoryScreenCommand>(command);
    if (mayDrawOnReserve && game.Spent[kReserve].HasRoom(kReserve, size))
        return kReserve;
    if (part == kReserve)
        throw PlexorException("The game has no room left for its creation");
    throw PlexorException(fmt::format(
        "{0} has spent its part of the game, {1} moves of {2} characters in all: only the moves that keep "
        "the game going are taken for it now",
        NameOfPart(part), kPartMoves, kPartText));
}

void Referee::Count(Game& game, const std::string& gameId, size_t account, size_t textSize) {
    ++game.EventCount;
    game.Text += textSize;
    game.Spent[account].Add(textSize);
    m_Database.AfterCommit(
        [this, gameId](bool isDurable) {
            if (isDurable)
                return;
            const std::scoped_lock lock(m_UndoneMutex);
            m_Undone.push_back(gameId);
            m_IsAnyUndone = true;
        },
        Database::Runs::Anywhere);
}

std::vector<NetworkGameEvent> Referee::Settle(const std::string& gameId, const std::string& senderId,
                                              const LobbyStore::MoveRead* read) {
    const Log::Muted muted;
    Game* game = read ? &Sync(gameId, read->EventCount) : Find(gameId);
    if (!game)
        return {};
    if (read)
        Reseat(*game, gameId, senderId, *read);
    std::vector<NetworkGameEvent> owed;
    GameState& state = game->State;
    // The rules wait for the readiness of every seat that the game's own lobby names as a person's: the
    // creation's, whatever the lobby says since.
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        if (!game->IsCreated || state.GamePhase != GamePhaseType::ShowingPlayerOrder)
            break;
        const std::optional<std::string>& holder = game->SeatHolders[size_t(seat)];
        const LobbyUserData* named = state.LobbyData->GetPlayerData(seat);
        if (!holder || !IsComputerId(*holder) || !named || named->IsAI() || state.IsReadyToPlay.GetData(seat))
            continue;
        auto ready = std::make_shared<InitialTurnStartCommand>(seat, InitialTurnStartCommand::kGameVersion,
                                                               Clock::UtcNow());
        ready->m_ForcedMove = true;
        NetworkGameEvent event{gameId, Clock::UtcNow(), senderId, CommandJson::Write(*ready),
                               game->EventCount};
        const size_t part = PartOf(*ready, state, senderId);
        bool isKept = true;
        if (const std::string refusal = TryMove(state, EventOf(event, ready), isKept); !refusal.empty()) {
            Forget(gameId);
            throw std::logic_error("A seat's readiness was refused: " + refusal);
        }
        Note(*game, ready.get(), event.EventId);
        Count(*game, gameId, game->Spent[part].HasRoom(part, event.Data.size()) ? part : kReserve,
              event.Data.size());
        owed.push_back(std::move(event));
    }
    return owed;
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
    game.Text = 0;
    game.Spent = {};
    game.IsCreated = false;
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
        Replay(game.State, event, &game.Spent);
        const auto& history = game.State.GameCommandsHistory();
        Note(game, history.empty() ? nullptr : history.back().GameCommand.get(), event.EventId);
        game.Text += event.Data.size();
        if (event.EventId == 0)
            game.IsCreated = game.State.LobbyData != nullptr;
    }
    game.EventCount = eventCount;
}

// A move that another server took, or that an older store holds, is timed from when this one read it:
// a forced move may then wait up to a decision longer, never less.
void Referee::Note(Game& game, const GameCommand* command, int eventId) {
    const DateTime now = Clock::UtcNow();
    Learned& times = game.Times;
    times.LastMove = now;
    if (eventId == 0)
        times.Creation = now;
    // A turn's start, taken once a turn, names its time, which may be the one that the start before it
    // named; a repeated first readiness changes nothing, and so puts off no seat's allowance.
    const bool isStart = command && As<TurnStartCommand>(*command);
    if (const DateTime named = game.State.GetTurnStartTimestamp(); isStart || named != times.TurnStartNamed) {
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
}

void Referee::Reseat(Game& game, const std::string& gameId, const std::string& userId,
                     const LobbyStore::MoveRead& read) {
    if (!read.Lobby.empty())
        Seat(game, read);
    else if (game.LobbyRevision != read.LobbyRevision)
        // The record that the read took as known is no longer kept: its game was undone or rebuilt meanwhile.
        Seat(game, m_Store.ReadForMove(gameId, userId).value_or(LobbyStore::MoveRead{}));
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
