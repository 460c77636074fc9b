#include "server/multiplayer/Lobbies.h"

#include "core/Random.h"
#include "core/data/Guid.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/LobbyUserData.h"
#include "multiplayer/records/service/PlexorException.h"
#include "server/multiplayer/RecordBounds.h"

namespace Corvanta::Server {
namespace {

constexpr int kRoomCodeDraws = 1000;

void RequireObject(const Json::Value& data) {
    if (!data.is_object())
        throw MissingUserDataException();
}

/// A member's record, as the lobby takes it: its texts go into the game's creation, which holds them to the
/// same bounds.
void RequireRecord(const Json::Value& data) {
    RequireObject(data);
    if (const std::string broken = RecordBoundBroken(data); !broken.empty())
        throw PlexorException(broken);
}

/// A computer player's id is "AI_" and a GUID: it goes into the game's creation as a member's, and is held to
/// the same bound.
void RequireComputerId(const std::string& id) {
    if (Strings::Utf16Length(id) > kMaxIdUnits)
        throw PlexorException(
            fmt::format("A computer player's id is at most {0} characters long", kMaxIdUnits));
}

void RequireManager(const Caller& caller, const Lobby& lobby) {
    if (!lobby.IsMember(caller.UserId))
        throw UserNotFoundInLobbyException();
    if (!lobby.IsManagedBy(caller.UserId))
        throw PlexorException("Only the lobby's owner may do this, and only before the start");
}

bool HasSeat(const Json::Value& member) {
    const auto* seat = member.as_object().if_contains("PlayerIdType");
    return seat && seat->is_number() && *seat != 0;
}

/// The blocks that a device sends, with those that the hub keeps for the account, which hold whether or
/// not the device has heard of them yet.
std::vector<std::string> BlocksOf(const Caller& caller, std::vector<std::string> sent) {
    for (const std::string& blocked : caller.BlockedUserIds)
        if (std::ranges::find(sent, blocked) == sent.end())
            sent.push_back(blocked);
    return sent;
}

/// Numbers match by value, as a count may come back as 2.0 or as unsigned; anything else as it was sent.
bool FilterValueMatches(const Json::Value& allowed, const Json::Value& value) {
    if (allowed.is_number() && value.is_number())
        return allowed.to_number<double>() == value.to_number<double>();
    return allowed == value;
}

/// Every filtered member of the set-up holds one of its allowed values.
bool MatchesFilter(const Lobby& lobby, const FilterMap& filter) {
    return std::ranges::all_of(filter, [&](const auto& entry) {
        const auto* value = lobby.Info.LobbyData.as_object().if_contains(entry.first);
        return value && std::ranges::any_of(entry.second, [&](const Json::Value& allowed) {
                   return FilterValueMatches(allowed, *value);
               });
    });
}

/// Six digits. A leading 2 marks a companion game.
std::string DrawRoomCode(bool isCompanion) {
    constexpr std::string_view kOtherFirstDigits = "13456789";
    const char first = isCompanion ? '2' : kOtherFirstDigits[Random::Range(0, Count(kOtherFirstDigits))];
    return fmt::format("{0}{1:05}", first, Random::Range(0, 100'000));
}

/// How far a device has got changes at every move, and no other device needs to be told.
bool DiffersOnlyInProgress(Json::Object before, Json::Object after) {
    before.erase("LastProcessedEventId");
    after.erase("LastProcessedEventId");
    return before == after;
}

/// The set-up, or the default one where the stored data cannot be read as one.
GameSetupInformation SetupOf(const Lobby& lobby) {
    try {
        return Json::FromValue<GameSetupInformation>(lobby.Info.LobbyData);
    } catch (const Json::Exception&) {
        return {};
    }
}

/// A live online table, where the others may hand an away player's turns to the computer: not a
/// long-distance game, whose players come and go, nor a phones' table.
/// A table with no time limit counts too: friends often play one in a sitting, and the game offers the
/// others the same hand-over there once a player's program is gone.
bool MayHandOverTheAway(const Lobby& lobby) {
    return lobby.Info.LobbyState == LobbyState::GameInProgress &&
           SetupOf(lobby).GameMode == GameModeType::Multiplayer;
}

/// Once the game has begun, the devices write only whose turn it is and until when, and the shared screen
/// of a phones' table that its game is removed.
bool IsFlowChange(Json::Value before, Json::Value after, bool isOwner) {
    if (!before.is_object() || !after.is_object())
        return before == after;
    for (const char* member : {"CurrentPlayersTurnId", "CurrentTurnExpireTime", "IsGameRemoved"})
        if (std::string_view(member) != "IsGameRemoved" || isOwner) {
            before.as_object().erase(member);
            after.as_object().erase(member);
        }
    return before == after;
}

/// What places a member at the table: fixed once the game has begun, since the moves go by it.
bool KeepsItsPlace(const Json::Value& before, const Json::Value& after) {
    for (const char* member : {"PlayerIdType", "PlayerType", "ReplacedUserId"}) {
        const auto* was = before.as_object().if_contains(member);
        const auto* is = after.as_object().if_contains(member);
        if ((was == nullptr) != (is == nullptr) || (was && *was != *is))
            return false;
    }
    return true;
}

void RequirePlace(const Lobby& lobby, const std::string& userId, const Json::Value& data) {
    const Json::Value* seat = lobby.Info.UserData.Find(userId);
    if (!lobby.IsWaiting() && seat && seat->is_object() && !KeepsItsPlace(*seat, data))
        throw PlexorException("A member's seat is fixed once the game has begun");
}

/// Whether every seat but the caller's is a computer player's.
bool IsLastPerson(const Lobby& lobby, const std::string& userId) {
    return std::ranges::all_of(lobby.Info.UserIds, [&](const std::string& member) {
        return member == userId || IsComputerId(member);
    });
}

/// The seat's number, from 1 to 5, if the record names one; 0 for none.
int SeatNumberOf(const Json::Value& record) {
    const auto* object = record.if_object();
    const auto* seat = object ? object->if_contains("PlayerIdType") : nullptr;
    return seat && seat->is_number() ? seat->to_number<int>() : 0;
}

/// A computer player takes the very seat that it is handed, as a computer player: at any other, the seat
/// would be nobody's, and the game would wait for it for good.
void RequireSameSeat(const Lobby& lobby, const std::string& userId, const Json::Value& aiData) {
    LobbyUserData computer;
    try {
        computer = Json::FromValue<LobbyUserData>(aiData);
    } catch (const Json::Exception&) {
        throw MissingUserDataException();
    }
    if (SeatNumberOf(aiData) != SeatNumberOf(*lobby.Info.UserData.Find(userId)) || !computer.IsAI())
        throw PlexorException("A computer player takes the seat that it is handed, as a computer player");
}

/// Before the start, a member's own record may not move to a seat that another member holds: only the owner
/// seats the table.
void RequireFreeSeat(const Lobby& lobby, const std::string& userId, const Json::Value& data) {
    const int seat = SeatNumberOf(data);
    const Json::Value* record = lobby.Info.UserData.Find(userId);
    if (!lobby.IsWaiting() || seat < int(PlayerIdType::Player1) || seat > int(PlayerIdType::Player5) ||
        (record && SeatNumberOf(*record) == seat))
        return;
    for (const auto& [other, record] : lobby.Info.UserData)
        if (other != userId && SeatNumberOf(record) == seat)
            throw PlexorException(fmt::format("Seat {0} is another member's", seat));
}

} // namespace

void RequireSelf(const Caller& caller, const std::string& userId) {
    if (userId.empty())
        throw MissingUserIdException();
    if (userId != caller.UserId)
        throw PlexorException("A player may only speak for themselves");
}

LobbyInfo Lobbies::Read(const Caller& caller, const PlayerRequestsLobbyArgs& args) {
    return Poll(caller, Load(args.GameId));
}

LobbyInfo Lobbies::ReadByRoomCode(const Caller& caller, const PlayerRequestsLobbyByRoomCodeArgs& args) {
    return Poll(caller, LoadByRoomCode(caller, args.RoomCode));
}

PlayerRequestsLobbiesResult Lobbies::ReadMany(const Caller& caller, const PlayerRequestsLobbiesArgs& args) {
    PlayerRequestsLobbiesResult result;
    std::set<std::string> seen;
    for (const auto& gameId : args.GameIds) {
        if (!seen.insert(gameId).second)
            continue;
        if (const auto lobby = m_Store.Find(gameId))
            result.LobbyInfo.push_back(Poll(caller, *lobby));
        else
            result.LobbiesNotFound.push_back(gameId);
    }
    return result;
}

// A block made after a member sat down keeps the blocked out as well as one made before.
bool Lobbies::HasBlockWith(const Lobby& lobby, const Caller& caller,
                           const std::vector<std::string>& blocked) {
    return lobby.HasBlockWith(caller.UserId, blocked) ||
           m_HubAccounts.IsBlockedByAny(lobby.Info.UserIds, caller.UserId);
}

std::vector<LobbyInfo> Lobbies::ListPublic(const Caller& caller,
                                           const PlayerRequestsPublicLobbiesArgs& args) {
    RequireSelf(caller, args.UserId);
    const auto blocked = BlocksOf(caller, args.BlockedUserIds);
    const int wanted = args.MaxResults.value_or(INT_MAX);
    std::vector<LobbyInfo> selected;
    if (wanted > 0)
        m_Store.VisitWaitingInPublic([&](const Lobby& lobby) {
            if (!lobby.IsFull() &&
                lobby.Info.CanJoinLobbyWithCrossPlaySettings(caller.Platform, caller.IsCrossPlayEnabled) &&
                MatchesFilter(lobby, args.Filter) && !HasBlockWith(lobby, caller, blocked))
                selected.push_back(m_Channel.ViewOf(lobby));
            return Count(selected) < wanted;
        });
    return selected;
}

std::vector<LobbyInfo> Lobbies::ListInviteOnly(const Caller& caller,
                                               const PlayerRequestsInviteOnlyLobbiesArgs& args) {
    RequireSelf(caller, args.UserId);
    return Select(m_Store.OfMember(caller.UserId), args.MaxResults, [](const Lobby& lobby) {
        return lobby.Info.LobbyVisibility == LobbyVisibility::InviteOnly;
    });
}

std::vector<LobbyInfo> Lobbies::ListInProgress(const Caller& caller,
                                               const PlayerRequestsInProgressLobbiesArgs& args) {
    RequireSelf(caller, args.UserId);
    return Select(m_Store.OfMember(caller.UserId), args.MaxResults, std::not_fn(&Lobby::IsWaiting));
}

std::vector<LobbyInfo> Lobbies::ListOwn(const Caller& caller,
                                        const PlayerRequestsAllTheirOnlineLobbiesArgs& args) {
    RequireSelf(caller, args.UserId);
    return Select(m_Store.OfMember(caller.UserId), std::nullopt, [](const Lobby&) { return true; });
}

LobbyInfo Lobbies::Create(const Caller& caller, const PlayerCreatesLobbyArgs& args) {
    RequireSelf(caller, args.UserId);
    RequireSelf(caller, args.LobbyOwnerId);
    RequireRecord(args.UserData);
    RequireObject(args.LobbyData);
    if (args.LobbyVisibility != LobbyVisibility::OpenToPublic &&
        args.LobbyVisibility != LobbyVisibility::InviteOnly)
        throw UnknownLobbyVisibilityException();

    m_Store.DeleteExpired();
    Lobby lobby{.Info = {.GameId = Guid::New(),
                         .LobbyOwnerId = caller.UserId,
                         .LobbyRoomCode = FreeRoomCode(args.LobbyRoomCode),
                         .LobbyData = args.LobbyData,
                         .LobbyVisibility = args.LobbyVisibility,
                         .LobbyState = LobbyState::WaitingForPlayers,
                         .CreationTime = Clock::UtcNow(),
                         .CrossPlayEnabled = caller.IsCrossPlayEnabled,
                         .LobbyPlatform = caller.Platform},
                .Ttl = args.LobbyTtl,
                .PlayerLimit = args.HardPlayerLimit,
                .BlockedByMember = {{caller.UserId, BlocksOf(caller, args.BlockedUserIds)}}};
    if (args.SoftPlayerLimit)
        lobby.PlayerLimit = std::min(*args.SoftPlayerLimit, args.HardPlayerLimit.value_or(INT_MAX));
    lobby.Info.AddUser(caller.UserId, args.UserData);
    return Publish(lobby);
}

LobbyInfo Lobbies::Join(const Caller& caller, const PlayerJoinsLobbyArgs& args) {
    Lobby lobby = Load(args.GameId);
    RequireRecord(args.UserData);
    if (IsComputerId(args.UserId)) {
        RequireManager(caller, lobby);
        RequireComputerId(args.UserId);
    } else
        RequireSelf(caller, args.UserId);

    // Once the game runs, a fresh record would cost the member their seat number.
    if (lobby.IsMember(args.UserId) && !lobby.IsWaiting())
        return m_Channel.ViewOf(lobby);
    if (!lobby.IsMember(args.UserId)) {
        if (!lobby.IsWaiting())
            throw LobbyNotWaitingForPlayersException();
        if (lobby.IsFull())
            throw LobbyFullException();
    }
    if (!lobby.IsMember(caller.UserId)) {
        if (!lobby.Info.CanJoinLobbyWithCrossPlaySettings(caller.Platform, caller.IsCrossPlayEnabled))
            throw PlexorException("The cross-play settings do not allow this");
        if (HasBlockWith(lobby, caller, BlocksOf(caller, args.BlockedUserIds)))
            throw PlexorException("This lobby cannot be joined");
    }

    lobby.Info.AddUser(args.UserId, args.UserData);
    if (args.UserId == caller.UserId)
        lobby.BlockedByMember[caller.UserId] = BlocksOf(caller, args.BlockedUserIds);
    return Publish(lobby);
}

LobbyInfo Lobbies::JoinByRoomCode(const Caller& caller, const PlayerJoinsLobbyByRoomCodeArgs& args) {
    return Join(caller, {LoadByRoomCode(caller, args.LobbyRoomCode).Info.GameId, args.UserId, args.UserData,
                         args.BlockedUserIds});
}

LobbyInfo Lobbies::Leave(const Caller& caller, const PlayerLeavesLobbyArgs& args) {
    Lobby lobby = Load(args.GameId);
    if (args.UserId != caller.UserId)
        RequireManager(caller, lobby);
    // After the start the number of members never changes: every device relies on that.
    if (!lobby.IsMember(args.UserId) || lobby.Info.LobbyState == LobbyState::GameFinished)
        return m_Channel.ViewOf(lobby);
    if (!lobby.IsWaiting())
        throw LobbyNotWaitingForPlayersException();

    lobby.Remove(args.UserId);
    return Publish(lobby);
}

void Lobbies::RemoveFromWaitingLobbies(const std::string& userId) {
    for (const Lobby& found : m_Store.OfMember(userId)) {
        // Read again under its lock: another server may have changed it meanwhile.
        m_Store.Lock(found.Info.GameId);
        auto lobby = m_Store.Find(found.Info.GameId);
        if (lobby && lobby->IsWaiting() && lobby->IsMember(userId)) {
            lobby->Remove(userId);
            Publish(*lobby);
        }
    }
}

LobbyInfo Lobbies::Replace(const Caller& caller, const PlayerLeavesGameAndReplaceWithAiArgs& args) {
    Lobby lobby = LoadAsMember(caller, args.GameId);
    if (!lobby.IsMember(args.UserId))
        throw UserNotFoundInLobbyException();
    RequireRecord(args.AiUserData);
    if (!IsComputerId(args.AiId) || lobby.IsMember(args.AiId))
        throw PlexorException("A replacement needs a computer player's id of its own");
    RequireComputerId(args.AiId);
    // A seat goes to the computer at its own player's word; at an online table, also at another's for a
    // player who is away; before the start, at the owner's.
    if (args.UserId != caller.UserId && !lobby.IsManagedBy(caller.UserId) &&
        (IsComputerId(args.UserId) || !MayHandOverTheAway(lobby)))
        throw PlexorException("Only its own player hands this seat to the computer");

    RequireSameSeat(lobby, args.UserId, args.AiUserData);
    // The results count a seat handed over as its player's resignation, and nobody is away from a game that
    // is over: its seats stay as they played it to its end. A player's own resignation that crossed the last
    // move is answered with the lobby as it stands, as a leave after the end is: there is nothing left to
    // resign from.
    if (!lobby.IsWaiting() && m_IsOver(args.GameId)) {
        if (args.UserId == caller.UserId)
            return m_Channel.ViewOf(lobby);
        throw PlexorException("The game's moves have ended it: its seats stay as they played it");
    }
    // The owner's device creates the game at once; handed over by another before the others' turns of the
    // round robin, her creation would find her gone, and his own would make the game with his seed.
    if (args.UserId != caller.UserId && lobby.StartedAt && lobby.StartedAs &&
        args.UserId == lobby.StartedAs->LobbyOwnerId && Clock::UtcNow() < *lobby.StartedAt + kCreationDelay &&
        m_Store.EventCount(args.GameId) == 0)
        throw PlexorException("The owner's device creates the game: she is away only once the others' turns "
                              "to create it have come");

    lobby.Replace(args.UserId, args.AiId, args.AiUserData);
    lobby.HandedOverBy[args.AiId] = caller.UserId;
    LobbyInfo published = Publish(lobby);
    m_HandedOver(caller, lobby);
    return published;
}

LobbyInfo Lobbies::UpdateSetup(const Caller& caller, const PlayerUpdatesLobbyDataArgs& args) {
    Lobby lobby = LoadAsMember(caller, args.GameId);
    RequireObject(args.LobbyData);
    const bool isOwner = caller.UserId == lobby.Info.LobbyOwnerId;
    if (lobby.IsWaiting() && !isOwner)
        throw PlexorException("Only the lobby's owner changes the set-up");
    if (!lobby.IsWaiting() && !IsFlowChange(lobby.Info.LobbyData, args.LobbyData, isOwner))
        throw PlexorException("Once the game has begun, its set-up changes only by its turns");
    lobby.Info.UpdateLobbyData(args.LobbyData);
    return Publish(lobby);
}

LobbyInfo Lobbies::UpdateSeat(const Caller& caller, const PlayerUpdatesUserDataArgs& args) {
    Lobby lobby = Load(args.GameId);
    if (args.UserId == caller.UserId && !lobby.IsMember(caller.UserId))
        return m_Channel.ViewOf(lobby);
    if (args.UserId != caller.UserId)
        RequireManager(caller, lobby);
    Json::Value* seat = lobby.Info.UserData.Find(args.UserId);
    if (!seat)
        throw UserNotFoundInLobbyException();
    RequireRecord(args.UserData);
    RequirePlace(lobby, args.UserId, args.UserData);
    if (!lobby.IsManagedBy(caller.UserId))
        RequireFreeSeat(lobby, args.UserId, args.UserData);

    if (!DiffersOnlyInProgress(std::exchange(*seat, args.UserData).as_object(), args.UserData.as_object()))
        return Publish(lobby);
    ++lobby.Info.Revision;
    m_Store.Save(lobby);
    return m_Channel.ViewOf(lobby);
}

// It merges: the request lists the players only, and replacing would erase a host who spectates.
LobbyInfo Lobbies::UpdateSeats(const Caller& caller, const PlayerUpdatesAllUserDataArgs& args) {
    Lobby lobby = LoadAsMember(caller, args.GameId);
    RequireSelf(caller, args.UserId);
    for (const auto& [userId, data] : args.UserData) {
        if (!lobby.IsMember(userId) || (userId != caller.UserId && !lobby.IsManagedBy(caller.UserId)))
            continue;
        RequireRecord(data);
        RequirePlace(lobby, userId, data);
        if (!lobby.IsManagedBy(caller.UserId))
            RequireFreeSeat(lobby, userId, data);
        lobby.Info.UserData[userId] = data;
    }
    return Publish(lobby);
}

LobbyInfo Lobbies::Start(const Caller& caller, const PlayerStartsGameArgs& args) {
    Lobby lobby = LoadAsMember(caller, args.GameId);
    // The owner may be asking again after a lost reply.
    if (lobby.Info.LobbyState == LobbyState::GameInProgress && caller.UserId == lobby.Info.LobbyOwnerId)
        return m_Channel.ViewOf(lobby);
    RequireManager(caller, lobby);
    if (!std::ranges::all_of(lobby.Info.UserData.Values(), HasSeat))
        throw PlexorException("Somebody has just joined and has no seat yet");

    lobby.Info.UpdateLobbyState(LobbyState::GameInProgress);
    lobby.StartedAs = lobby.Info;
    lobby.StartedAt = Clock::UtcNow();
    return Publish(lobby);
}

LobbyInfo Lobbies::Finish(const Caller& caller, const PlayerFinishesGameArgs& args) {
    Lobby lobby = LoadAsMember(caller, args.GameId);
    if (lobby.Info.LobbyState == LobbyState::GameFinished)
        return m_Channel.ViewOf(lobby);
    // A game ends by its moves; a long-distance one also once its players have left it, handing their seats
    // to the computer, to the last person at the table; a phones' table at its shared screen's word; and one
    // whose game was never created at its owner's. A game with no time limit among friends is no
    // long-distance game: it goes on until its moves end it, as a live one does.
    const GameSetupInformation setup = SetupOf(lobby);
    const bool isOwner = caller.UserId == lobby.Info.LobbyOwnerId;
    const bool isLongDistance = setup.GameMode == GameModeType::Multiplayer &&
                                lobby.Info.LobbyVisibility == LobbyVisibility::OpenToPublic &&
                                GameSpeedExtensions::IsAsync(setup.TimerMode);
    if (!(isLongDistance && IsLastPerson(lobby, caller.UserId)) &&
        !(isOwner && setup.GameMode == GameModeType::CompanionApp) &&
        !(isOwner && (lobby.IsWaiting() || m_Store.EventCount(lobby.Info.GameId) == 0)) &&
        !m_IsOver(lobby.Info.GameId))
        throw PlexorException("The game goes on until its moves end it");
    lobby.Info.LobbyState = LobbyState::GameFinished;
    return Publish(lobby);
}

LobbyInfo Lobbies::Connect(const Caller& caller, const PlayerConnectsToGameArgs& args) {
    Lobby lobby = LoadAsMember(caller, args.GameId);
    RequireSelf(caller, args.UserId);
    if (args.ConnectionId.empty())
        throw MissingConnectionIdException();
    return SetConnected(std::move(lobby), caller.UserId, true);
}

LobbyInfo Lobbies::Disconnect(const Caller& caller, const PlayerDisconnectsFromGameArgs& args) {
    RequireSelf(caller, args.UserId);
    return SetConnected(Load(args.GameId), caller.UserId, false);
}

LobbyInfo Lobbies::ListConnected(const Caller& caller, const PlayerRequestsListOfConnectedPlayersArgs& args) {
    return m_Channel.ViewOf(LoadAsMember(caller, args.GameId));
}

Lobby Lobbies::Load(const std::string& gameId) {
    if (gameId.empty())
        throw MissingGameIdException();
    m_Store.Lock(gameId);
    if (auto lobby = m_Store.Find(gameId))
        return *std::move(lobby);
    throw LobbyDoesNotExistException();
}

Lobby Lobbies::LoadByRoomCode(const Caller& caller, const std::string& roomCode) {
    const std::string keys[] = {"account " + caller.UserId, "network " + caller.Network};
    if (!std::ranges::all_of(keys, [&](const std::string& key) { return m_WrongRoomCodes.Allows(key); }))
        throw MissingLobbyRoomCodeException();
    auto lobby = m_Store.FindByRoomCode(roomCode);
    if (!lobby)
        lobby = m_Store.FindFinishedByRoomCode(roomCode);
    if (lobby) {
        // A finished game's code still answers, so that a late guest hears that the game is over rather
        // than that the code is wrong; once a game has begun, only its members are let through.
        if (!lobby->IsWaiting() && !lobby->IsMember(caller.UserId))
            throw LobbyNotWaitingForPlayersException();
        return *std::move(lobby);
    }
    for (const std::string& key : keys)
        m_WrongRoomCodes.Fail(key);
    throw MissingLobbyRoomCodeException();
}

Lobby Lobbies::LoadAsMember(const Caller& caller, const std::string& gameId) {
    Lobby lobby = Load(gameId);
    if (!lobby.IsMember(caller.UserId))
        throw UserNotFoundInLobbyException();
    return lobby;
}

// Every copy that a device is given carries the record's number, which each change raises: a push may reach
// a device after the answer to its next request, and the device keeps whichever copy is the newer.
LobbyInfo Lobbies::Publish(Lobby lobby) {
    ++lobby.Info.Revision;
    if (lobby.Info.LobbyOwnerId.empty())
        m_Store.Delete(lobby.Info.GameId);
    else
        m_Store.Save(lobby);
    m_Channel.PushLobby(lobby);
    return m_Channel.ViewOf(lobby);
}

// A lobby lives on for as long as a member keeps looking at it.
LobbyInfo Lobbies::Poll(const Caller& caller, const Lobby& lobby) {
    if (lobby.Ttl && lobby.IsWaiting() && lobby.IsMember(caller.UserId))
        m_Store.Save(lobby);
    return m_Channel.ViewOf(lobby);
}

LobbyInfo Lobbies::SetConnected(Lobby lobby, const std::string& userId, bool isConnected) {
    auto& connected = lobby.Info.ConnectedPlayers;
    if (Contains(connected, userId) == isConnected)
        return m_Channel.ViewOf(lobby);
    if (isConnected)
        connected.push_back(userId);
    else
        std::erase(connected, userId);
    ++lobby.Info.Revision;
    m_Store.Save(lobby);
    m_Channel.PushConnection(lobby.Info.GameId, userId, isConnected);
    return m_Channel.ViewOf(lobby);
}

std::string Lobbies::FreeRoomCode(std::string wanted) {
    const bool isCompanion =
        wanted.size() == 6 && wanted[0] == '2' && wanted.find_first_not_of("0123456789") == wanted.npos;
    for (int draw = 0; draw < kRoomCodeDraws; ++draw) {
        const std::string code = isCompanion && draw == 0 ? wanted : DrawRoomCode(isCompanion);
        // Two servers that draw one code at once take turns, and the second finds it taken.
        m_Store.Lock("room code " + code);
        if (!m_Store.FindByRoomCode(code))
            return code;
    }
    throw PlexorException("No room code is free");
}

std::vector<LobbyInfo> Lobbies::Select(const std::vector<Lobby>& lobbies, std::optional<int> maxResults,
                                       const std::function<bool(const Lobby&)>& matches) const {
    std::vector<LobbyInfo> selected;
    for (const Lobby& lobby : lobbies)
        if (Count(selected) < maxResults.value_or(INT_MAX) && matches(lobby))
            selected.push_back(m_Channel.ViewOf(lobby));
    return selected;
}

} // namespace Corvanta::Server
