#include "support/server/WireGame.h"

#include "core/Log.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/Requests.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/commands/Commands.h"
#include "support/rules/RandomMoves.h"

namespace Corvanta {
namespace {

Json::Object SeatRecord(const std::string& userId, PlayerIdType seat, PlayerType kind) {
    return Json::ToValue(LobbyUserData{userId, userId, seat, kind}).as_object();
}

} // namespace

LobbyData StartTable(const std::vector<WirePlayer*>& players, const WireTable& table) {
    WirePlayer& owner = *players.front();
    LobbyData lobby{.LobbyOwnerId = owner.Id, .LobbyState = LobbyState::GameInProgress};
    lobby.LobbyRoomData = {.MapName = table.Map,
                           .GameMode = table.Mode,
                           .NumberOfPlayers = int(players.size()) + table.Computers,
                           .TimerMode = table.Speed};
    lobby.LobbyVisibility = table.IsPublic ? LobbyVisibility::OpenToPublic : LobbyVisibility::InviteOnly;
    lobby.GameId = owner.Create({{"UserData", SeatRecord(owner.Id, PlayerIdType::Player1, PlayerType::Human)},
                                 {"LobbyData", Json::ToValue(lobby.LobbyRoomData)},
                                 {"LobbyVisibility", int(lobby.LobbyVisibility)}});
    for (int index = 0; index < lobby.LobbyRoomData.NumberOfPlayers; ++index) {
        const auto seat = PlayerIdType(index + 1);
        const bool isHuman = index < int(players.size());
        const std::string id = isHuman ? players[size_t(index)]->Id : fmt::format("AI_{0}", index);
        const auto kind = isHuman ? PlayerType::Human : PlayerType::AI;
        if (index > 0) {
            // A person joins by themselves, and the owner adds the computer players.
            Json::Object args{{"UserData", SeatRecord(id, seat, kind)}};
            if (!isHuman)
                args["UserId"] = id;
            if (const auto joined = (isHuman ? *players[size_t(index)] : owner).Join(lobby.GameId, args);
                joined.Status != 200)
                throw std::runtime_error("A player could not join: " + joined.Body);
        }
        lobby.UserIds.push_back(id);
        lobby.UserData.Add(id, {id, id, seat, kind});
    }
    owner.Lobby("StartsGame", {{"GameId", lobby.GameId}});
    return lobby;
}

WireGame::WireGame(std::vector<WirePlayer*> players, WireTable table)
    : m_Players(std::move(players)), m_Runner(m_Players.front()) {
    const LobbyData lobby = StartTable(m_Players, table);
    m_Id = lobby.GameId;
    WirePlayer& owner = *m_Players.front();
    m_Game.Chance = RandomNumberGenerator(table.Seed);
    m_Game.Now = Clock::UtcNow();
    const Log::Muted muted;
    const CreateGameCommand creation(lobby, table.Map, table.Seed);
    m_Moves.push_back({CommandJson::Write(creation), &owner, m_Game.Now});
    if (!m_Game.Play(creation))
        throw std::runtime_error(m_Game.State.ErrorDescription);
}

const WireGame::Move& WireGame::At(int eventId) {
    // The rules tell the log of every move; the server's replies say what it made of them.
    const Log::Muted muted;
    while (int(m_Moves.size()) <= eventId) {
        const auto command = ChooseRandomMove(m_Game.State, m_Game.Chance, m_Game.Now);
        const auto seat = SeatOfCommand(*command, m_Game.State);
        WirePlayer* sender = seat && *seat != PlayerIdType::Spectator && !m_HandedOver.contains(*seat)
                                 ? &PlayerAt(*seat)
                                 : m_Runner;
        m_Moves.push_back({CommandJson::Write(*command), sender, m_Game.Now, seat});
        if (!m_Game.Play(command))
            throw std::runtime_error(command->ToString() + " was refused: " + m_Game.State.ErrorDescription);
    }
    return m_Moves.at(size_t(eventId));
}

WireReply WireGame::Send(int eventId) {
    const Move& move = At(eventId);
    return Send(*move.Sender, eventId, move.Data);
}

WireReply WireGame::Send(WirePlayer& sender, int eventId, const std::string& data, bool isForAnother) {
    const DateTime time = eventId < int(m_Moves.size()) ? m_Moves[size_t(eventId)].Time : m_Game.Now;
    const Json::Object event = WireEvent(m_Id, time, sender.Id, data, eventId);
    if (isForAnother)
        return sender.Call("SubmitsGameEventForAnotherPlayer",
                           {{"SubmitterUserId", sender.Id}, {"GameEvent", event}});
    return sender.Call("SubmitsGameEventV2", {{"GameEvent", event}});
}

int WireGame::Prepare(const std::function<bool(const GameState&)>& isDone) {
    while (!isDone(State()))
        At(int(m_Moves.size()));
    return int(m_Moves.size());
}

int WireGame::PlayUntil(int first, const std::function<bool(const GameState&)>& isDone) {
    Prepare(isDone);
    for (int next = first; next < int(m_Moves.size()); ++next)
        if (const WireReply reply = Send(next); reply.Status != 200)
            throw std::runtime_error(fmt::format("Move {0} was refused: {1}", next, reply.Body));
    return int(m_Moves.size());
}

void WireGame::HandOver(PlayerIdType seat) {
    m_HandedOver.insert(seat);
    WirePlayer* const runner = m_Runner;
    if (&PlayerAt(seat) == runner)
        for (size_t index = 0; index < m_Players.size(); ++index)
            if (!m_HandedOver.contains(PlayerIdType(index + 1))) {
                m_Runner = m_Players[index];
                break;
            }
    for (Move& move : m_Moves)
        if (move.Seat == seat || move.Sender == runner)
            move.Sender = m_Runner;
    Follow();
    // As a device that heard of the hand-over, once the game has a lobby of its own.
    if (GameState& state = State(); state.LobbyData) {
        const auto now = std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(
            Json::FromValue<LobbyInfo>(m_Runner->Lobby("RequestsLobby", {{"GameId", m_Id}}))));
        if (now->UserIds.size() == state.LobbyData->UserIds.size())
            state.LobbyData = now;
    }
}

int WireGame::Follow() {
    const WireReply reply = m_Runner->Call("RequestsGameEvents", {{"GameId", m_Id}});
    if (reply.Status != 200)
        throw std::runtime_error("The moves could not be read: " + reply.Body);
    const auto stored = Json::Read<Plexor::Values::Game::GameEventListResult>(reply.Body).GameEvents;
    const Log::Muted muted;
    for (size_t index = m_Moves.size(); index < stored.size(); ++index) {
        const auto command = CommandJson::Read(stored[index].Data);
        m_Moves.push_back({stored[index].Data, m_Players.front(), stored[index].TimestampUtc,
                           SeatOfCommand(*command, State())});
        if (!m_Game.Play(command))
            throw std::runtime_error(command->ToString() + " was refused here: " + State().ErrorDescription);
    }
    return int(m_Moves.size());
}

int WireGame::StoredCount(WirePlayer& asker) {
    const WireReply reply = asker.Call("RequestsGameEvents", {{"GameId", m_Id}});
    if (reply.Status != 200)
        throw std::runtime_error("The moves could not be read: " + reply.Body);
    return int(reply.Parsed().at("GameEvents").as_array().size());
}

Json::Object WireEvent(const std::string& gameId, DateTime time, const std::string& userId,
                       const std::string& data, int eventId) {
    return {{"GameId", gameId},
            {"TimestampUtc", Json::ToValue(time)},
            {"UserId", userId},
            {"Data", data},
            {"EventId", eventId}};
}

SoloGame::SoloGame(std::string gameId, int computers, int seed, const std::string& map)
    : m_Id(std::move(gameId)) {
    const std::string player = "local-player";
    LobbyData lobby{.GameId = m_Id, .LobbyOwnerId = player, .LobbyState = LobbyState::GameInProgress};
    lobby.LobbyRoomData = {.MapName = map,
                           .GameMode = GameModeType::Singleplayer,
                           .NumberOfPlayers = computers + 1,
                           .TimerMode = GameSpeed::Unlimited};
    lobby.UserIds.push_back(player);
    lobby.UserData.Add(player, {player, player, PlayerIdType::Player1, PlayerType::Human});
    for (int index = 0; index < computers; ++index) {
        const std::string id = ComputerId(index);
        lobby.UserIds.push_back(id);
        LobbyUserData computer{id, id, PlayerIdType(index + 2), PlayerType::AI};
        computer.AIPlayerType = AIPlayerType::Medium;
        lobby.UserData.Add(id, std::move(computer));
    }
    const Log::Muted muted;
    m_Game.Chance = RandomNumberGenerator(seed);
    if (!m_Game.Play(CreateGameCommand(lobby, map, seed)))
        throw std::runtime_error(m_Game.State.ErrorDescription);
    m_Game.PlayToEnd();
}

Json::Array SoloGame::Events() const {
    Json::Array events;
    for (const GameEventData& event : m_Game.State.GameCommandsHistory())
        events.push_back(WireEvent(m_Id, event.EventTime, event.UserId,
                                   CommandJson::Write(*event.GameCommand), event.EventId));
    return events;
}

std::vector<int> SoloGame::Scores() const {
    return Transform(m_Game.State.FinalScores.Values(),
                     [](const PlayerPointsTally& tally) { return tally.GetPointTotal(); });
}

Json::Object SoloGame::Result(const std::string& playerId) const {
    const std::vector<int> scores = Scores();
    const auto seat = [](int ranking, const std::string& id, int score) {
        return Json::Object{{"BotRanking", ranking}, {"VellowayId", id}, {"Score", score}};
    };
    constexpr int kPlayer = 1, kMediumComputer = 4;
    Json::Array seats{seat(kPlayer, playerId, scores.front())};
    for (size_t index = 1; index < scores.size(); ++index)
        seats.push_back(seat(kMediumComputer, ComputerId(int(index) - 1), scores[index]));
    constexpr int kSinglePlayer = 1, kTopRows = 10;
    return {{"GameId", m_Id},
            {"GameMode", kSinglePlayer},
            {"Scores", std::move(seats)},
            {"LeaderboardResultLimit", kTopRows},
            {"GameEvents", Events()}};
}

} // namespace Corvanta
