// The operator's soak of the multiplayer service: computer games over every map through the real server
// on loopback, at tables whose every seat is a device that the computer plays. The owner's device creates
// the game, each device sends its own seat's moves, which the server referees, and hears of the others'
// through a push channel that drops, doubles and reorders what it carries; with --kill, devices
// lose everything they held and the server is killed at random moments, and each game must go on. Every
// device must end with the game that the server holds. bench/soak/soak runs it in batches.

#include "ai/ComputerPlayers.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "hub/core/values/HubError.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/queries/GameStateUtilities.h"
#include "server/hub/Outbox.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <boost/system/system_error.hpp>

#include <chrono>
#include <csignal>
#include <deque>
#include <random>

namespace Corvanta {
namespace {

using Clock = std::chrono::steady_clock;
using Chance = std::mt19937;

constexpr double kDropped = 0.2, kDoubled = 0.1, kDeviceLost = 0.003, kServerKilled = 0.002;
constexpr int kMaxRounds = 20'000;
/// The computer players can go on for ever on some tables; such a game stops there, and must still agree.
constexpr int kEndless = 3000;

/// One device's copy of the game: it holds only what it heard from the server, in the server's order.
class Replica : public TestGame {
public:
    /// Every device creates the game alike from the table as it started, and the creation is its first move.
    Replica(const LobbyData& table, const std::vector<std::string>& personalities, int seed)
        : m_Personalities(personalities),
          m_Players(Provider, seed),
          m_Creation(CommandJson::Write(CreateGameCommand(table, table.LobbyRoomData.MapName, seed))) {
        Chance = RandomNumberGenerator(seed);
    }

    /// The number of the next event that this device expects.
    int Heard() const { return m_Heard; }

    /// The next move as this device sees the game, and the seat whose it is: none for the creation, which
    /// the owner sends.
    std::pair<std::string, std::optional<PlayerIdType>> NextMove() {
        if (m_Heard == 0)
            return {m_Creation, std::nullopt};
        m_Players.Context().PreviousCmd = State.GameCommandsHistory().back().GameCommand;
        std::shared_ptr<const GameCommand> move;
        for (const PlayerIdType seat : State.PlayerTurnOrder)
            if ((move = m_Players.PickAIGameCommand(State, seat, m_Personalities.at(int(seat) - 1))))
                break;
        // What no computer player decides, as the set-up's signals and a turn's start, the device sends.
        if (!move)
            move = ChooseRandomMove(State, Chance, Now);
        return {CommandJson::Write(*move), SeatOfCommand(*move, State)};
    }

    void Apply(const std::string& data) {
        if (!Play(CommandJson::Read(data)))
            throw std::runtime_error("A stored move was refused: " + State.ErrorDescription);
        ++m_Heard;
    }

private:
    std::vector<std::string> m_Personalities;
    ComputerPlayers m_Players;
    std::string m_Creation;
    int m_Heard = 0;
};

struct Counts {
    int Moves = 0, Conflicts = 0, Fetches = 0, DevicesLost = 0, ServerKills = 0;
};

/// A phone or the host: its connection to the server, and its copy of the game.
class Device {
public:
    /// Its caller is a companion id, or the hub account that `caller` names when given.
    Device(std::string name, std::optional<WirePlayer::HubAccount> caller = std::nullopt)
        : m_Name(std::move(name)), m_Caller(std::move(caller)) {}

    /// The device's seat at the table, whose moves it sends; the owner's device creates the game too.
    void Sit(PlayerIdType seat, bool isOwner, std::function<Replica*()> makeReplica) {
        m_Seat = seat;
        m_IsOwner = isOwner;
        m_MakeReplica = std::move(makeReplica);
    }

    /// Anew, as after a restart of the device or the server: it hears of the game only from the server.
    void Connect(const std::string& url, const std::string& gameId, bool forgets) {
        m_GameId = gameId;
        m_Player = m_Caller ? std::make_unique<WirePlayer>(url, *m_Caller)
                            : std::make_unique<WirePlayer>(url, m_Name);
        m_Socket = m_Player->Listen(gameId);
        if (forgets || !m_Game)
            m_Game.reset(m_MakeReplica());
        m_Early.clear();
    }

    WirePlayer& Player() { return *m_Player; }
    Replica& Game() { return *m_Game; }

    /// What the push channel carried, mangled on the way.
    void Listen(Chance& chance, Counts& counts) {
        std::vector<Json::Object> pushes;
        for (auto& push : m_Socket->Drain()) {
            if (push["WebsocketMessageType"] != "NetworkGameEvent" || Roll(chance) < kDropped)
                continue;
            if (Roll(chance) < kDoubled)
                pushes.push_back(push);
            pushes.push_back(std::move(push));
        }
        std::ranges::shuffle(pushes, chance);
        for (const auto& push : pushes)
            m_Early.emplace(int(push.at("EventId").as_int64()), std::string(push.at("Data").as_string()));
        Catch();
        // A gap that no push will fill: a push was lost.
        if (!m_Early.empty())
            Fetch(counts);
    }

    /// Makes its seat's move, as the computer player of the seat decides it, when the game as this device
    /// heard it waits for one; the referee takes a seat's moves only from its own player. A device whose
    /// game waits for another's move looks for it now and then, since the push of the last move may be the
    /// one that was lost.
    void Move(const std::string& gameId, Chance& chance, Counts& counts) {
        if (m_Game->State.IsGameOver)
            return;
        const auto [data, seat] = m_Game->NextMove();
        if (seat ? *seat != m_Seat : !m_IsOwner) {
            if (Roll(chance) < kLooksAgain)
                Fetch(counts);
            return;
        }
        const Json::Object event{{"GameId", gameId},
                                 {"TimestampUtc", "2026-06-01T12:00:00Z"},
                                 {"UserId", m_Player->Id},
                                 {"Data", data},
                                 {"EventId", m_Game->Heard()}};
        const WireReply reply = m_Player->Call("SubmitsGameEventV2", {{"GameEvent", event}});
        if (reply.Outcome() == "ConflictingGameEventId") {
            ++counts.Conflicts;
            Fetch(counts);
        } else if (reply.Status != 200) {
            throw std::logic_error(m_Name + " had a move refused: " + reply.Body);
        }
    }

    void Fetch(Counts& counts) {
        ++counts.Fetches;
        const Json::Value reply = m_Player->Call("RequestsGameEvents", {{"GameId", m_GameId}}).Parsed();
        for (const auto& event : reply.at("GameEvents").as_array())
            m_Early.emplace(int(event.at("EventId").as_int64()), std::string(event.at("Data").as_string()));
        Catch();
    }

    const std::string& Name() const { return m_Name; }

private:
    static double Roll(Chance& chance) { return std::uniform_real_distribution<double>()(chance); }

    void Catch() {
        std::erase_if(m_Early, [&](const auto& entry) { return entry.first < m_Game->Heard(); });
        for (auto next = m_Early.begin(); next != m_Early.end() && next->first == m_Game->Heard();
             next = m_Early.erase(next))
            m_Game->Apply(next->second);
    }

    static constexpr double kLooksAgain = 0.25;

    std::string m_Name, m_GameId;
    std::optional<WirePlayer::HubAccount> m_Caller;
    PlayerIdType m_Seat = PlayerIdType::Player1;
    bool m_IsOwner = false;
    std::function<Replica*()> m_MakeReplica;
    std::unique_ptr<WirePlayer> m_Player;
    std::unique_ptr<WireSocket> m_Socket;
    std::unique_ptr<Replica> m_Game;
    std::map<int, std::string> m_Early;
};

/// The server, which may be killed and started again on the same data and port.
class Service {
public:
    Service() : m_Process(std::make_unique<ServerProcess>(m_Folder.Path)), m_Port(PortOf(m_Process->Url())) {}

    const std::string& Url() const { return m_Process->Url(); }
    const Files::Path& Folder() const { return m_Folder.Path; }

    /// Kills it after a moment, perhaps in the middle of a request, unless a kill is on its way.
    bool KillSoon(Chance& chance) {
        if (IsKillPending())
            return false;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(chance));
        m_Killer = std::jthread([this, id = m_Process->Id(), delay] {
            std::this_thread::sleep_for(delay);
            kill(id, SIGKILL);
            m_IsKilled = true;
        });
        return true;
    }

    /// Waits for a kill to be done, and starts the server again after it; tells whether it did.
    bool Settle() {
        m_Killer = {};
        if (!m_IsKilled.exchange(false))
            return false;
        m_Process.reset();
        m_Process = std::make_unique<ServerProcess>(m_Folder.Path, m_Port);
        return true;
    }

    /// Whether the connection that failed could have failed because of a kill.
    bool IsKillPending() const { return m_Killer.joinable() || m_IsKilled; }

private:
    const TemporaryFolder m_Folder;
    std::unique_ptr<ServerProcess> m_Process;
    int m_Port;
    std::atomic<bool> m_IsKilled = false;
    std::jthread m_Killer;
};

/// The computer players of a game's seats, drawn at random.
std::vector<std::string> Personalities(int seats, Chance& chance) {
    static const std::vector<std::string> kPersonalities{"Easy", "Medium", "Expert"};
    std::vector<std::string> personalities;
    for (int seat = 0; seat < seats; ++seat)
        personalities.push_back(kPersonalities[chance() % kPersonalities.size()]);
    return personalities;
}

/// Plays a game whose devices have joined it to its end; throws if the devices part ways or the game cannot
/// go on.
Counts PlayOut(Service& service, std::vector<std::unique_ptr<Device>>& devices, const std::string& gameId,
               bool kills, Chance& chance) {
    const auto reconnect = [&] {
        if (service.Settle())
            for (auto& each : devices)
                each->Connect(service.Url(), gameId, false);
    };
    Counts counts;
    const auto isOver = [&] {
        return std::ranges::all_of(devices,
                                   [](const auto& device) { return device->Game().State.IsGameOver; });
    };
    const auto isEndless = [&] {
        return std::ranges::any_of(devices,
                                   [](const auto& device) { return device->Game().Heard() >= kEndless; });
    };
    for (int round = 0; !isOver() && !isEndless(); ++round) {
        if (round == kMaxRounds)
            throw std::runtime_error("The game did not end");
        for (auto& device : devices) {
            if (kills && std::uniform_real_distribution<double>()(chance) < kServerKilled)
                counts.ServerKills += int(service.KillSoon(chance));
            try {
                if (kills && std::uniform_real_distribution<double>()(chance) < kDeviceLost) {
                    device->Connect(service.Url(), gameId, true);
                    ++counts.DevicesLost;
                }
                device->Listen(chance, counts);
                device->Move(gameId, chance, counts);
            } catch (const boost::system::system_error&) {
                // Only a server that was killed may break a connection; every device connects again.
                if (!service.IsKillPending())
                    throw;
                reconnect();
            }
        }
    }

    // Everybody hears the end, and holds the game that the server holds.
    reconnect();
    for (auto& device : devices)
        device->Fetch(counts);
    const auto events = devices.front()->Player().Call("RequestsGameEvents", {{"GameId", gameId}}).Parsed();
    counts.Moves = Count(events.at("GameEvents").as_array());
    const std::string dump = GameStateUtilities::DEBUG_DumpGameState(&devices.front()->Game().State);
    for (auto& device : devices) {
        if (device->Game().Heard() != counts.Moves)
            throw std::runtime_error(
                fmt::format("A device heard {0} of {1} moves", device->Game().Heard(), counts.Moves));
        if (GameStateUtilities::DEBUG_DumpGameState(&device->Game().State) != dump)
            throw std::runtime_error("The devices' games differ");
    }
    return counts;
}

/// Seats the devices, each at the next seat of a new table of `players` (their callers), starts it, and
/// plays its game to its end.
Counts PlayTable(Service& service, std::vector<std::unique_ptr<Device>>& devices,
                 std::deque<WirePlayer>& players, const std::string& mapId, int seed, bool kills,
                 Chance& chance, std::string* gameId = nullptr) {
    const std::vector<std::string> personalities = Personalities(Count(devices), chance);
    std::vector<WirePlayer*> callers;
    for (WirePlayer& player : players)
        callers.push_back(&player);
    const auto table = std::make_shared<const LobbyData>(StartTable(callers, {.Seed = seed, .Map = mapId}));
    for (int index = 0; index < Count(devices); ++index) {
        devices[size_t(index)]->Sit(PlayerIdType(index + 1), index == 0,
                                    [=] { return new Replica(*table, personalities, seed); });
        devices[size_t(index)]->Connect(service.Url(), table->GameId, false);
    }
    if (gameId)
        *gameId = table->GameId;
    return PlayOut(service, devices, table->GameId, kills, chance);
}

/// Plays one game of companion ids to its end.
Counts PlayGame(Service& service, const std::string& mapId, int seats, int seed, bool kills, Chance& chance) {
    std::vector<std::unique_ptr<Device>> devices;
    for (int device = 0; device < seats; ++device)
        devices.push_back(std::make_unique<Device>(fmt::format("soak_{0}_{1}", seed, device)));
    service.Settle();
    std::deque<WirePlayer> players;
    for (const auto& device : devices)
        players.emplace_back(service.Url(), device->Name());
    return PlayTable(service, devices, players, mapId, seed, kills, chance);
}

/// A fault that the server shows: no retry may hide it.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

/// A hub account of the soak, and the ranked games that it finished.
struct Member {
    /// Each signs in from a network of its own, as players do: one network gets only so many mails.
    std::string Address, Network;
    WirePlayer::HubAccount Account;
    int RankedGames = 0;
};

struct HubCounts {
    int SignIns = 0, Friendships = 0, Submissions = 0, Kills = 0, Retried = 0;
};

/// The hub's side of the soak: accounts signed in by mailed code, ranked games between them and friend
/// requests between their seats, with the server killed at random moments during each of them when asked.
/// Whatever the server answered OK before a kill must be there after it.
class Hub {
public:
    Hub(Service& service, bool kills, Chance& chance)
        : m_Service(service), m_Kills(kills), m_Chance(chance) {}

    const HubCounts& Totals() const { return m_Counts; }

    /// Plays one ranked game of 2 to 5 accounts to its end, and sends its result from every seat.
    Counts PlayRanked(const std::string& mapId, int seats, int seed) {
        std::vector<size_t> table;
        while (Count(table) < seats) {
            const bool isNew = m_Members.size() < size_t(seats) || Roll() < kNewAccount;
            const size_t member = isNew ? SignInNew() : m_Chance() % m_Members.size();
            if (!Contains(table, member))
                table.push_back(member);
        }
        if (Roll() < kBefriended)
            if (const auto pair = NewFriends(table))
                Befriend(pair->first, pair->second);

        m_Service.Settle();
        std::vector<std::unique_ptr<Device>> devices;
        std::deque<WirePlayer> players;
        for (const size_t member : table) {
            devices.push_back(std::make_unique<Device>(m_Members[member].Address, m_Members[member].Account));
            players.emplace_back(m_Service.Url(), m_Members[member].Account);
        }
        std::string gameId;
        const Counts counts = PlayTable(m_Service, devices, players, mapId, seed, m_Kills, m_Chance, &gameId);
        // A game that was stopped unfinished has no result to count.
        const GameState& state = devices.front()->Game().State;
        if (!state.IsGameOver)
            return counts;
        WirePlayer(m_Service.Url(), m_Members[table.front()].Account)
            .Lobby("FinishesGame", {{"GameId", gameId}});
        SubmitResult(gameId, table, Transform(state.FinalScores.Values(), [](const PlayerPointsTally& tally) {
                         return tally.GetPointTotal();
                     }));
        return counts;
    }

    /// Across all accounts: every address keeps its one account, no friendship or row is doubled, and
    /// every account's ranked games were counted exactly once.
    void CheckAll() {
        for (Member& member : m_Members) {
            SignIn(member);
            CheckCounted(member);
            const auto friends = FriendIds(member);
            if (std::set(friends.begin(), friends.end()) != m_Friends[member.Account.Id] ||
                friends.size() != m_Friends[member.Account.Id].size())
                throw Fault(member.Address + " has other friends than it made");
        }
        Server::Database database(m_Service.Folder() / "server.sqlite", {});
        const auto single = [&](const char* sql) { return std::stoi(database.Read(sql).at(0)); };
        if (single("SELECT COUNT(*) FROM hub_accounts") != Count(m_Members) ||
            single("SELECT COUNT(DISTINCT address) FROM hub_accounts") != Count(m_Members))
            throw Fault("The server holds other accounts than were signed in");
        if (single("SELECT COUNT(*) FROM (SELECT 1 FROM hub_friends GROUP BY owner, other, kind HAVING "
                   "COUNT(*) > 1)") != 0)
            throw Fault("A friend record is doubled");
        int ranked = 0, ranking = 0;
        for (const Member& member : m_Members) {
            ranked += member.RankedGames;
            ranking += int(member.RankedGames > 0);
        }
        if (single("SELECT COUNT(*) FROM leaderboard_counted") != ranked ||
            single("SELECT COUNT(*) FROM leaderboard_rows WHERE board = 'corvanta_multiplayer'") != ranking)
            throw Fault("The board holds other rows than the ranked games made");
    }

private:
    static constexpr double kNewAccount = 0.2, kBefriended = 0.3, kKilled = 0.5;
    static constexpr int kMaxAttempts = 20;

    double Roll() { return std::uniform_real_distribution<double>()(m_Chance); }

    /// Kills the server at a random moment of the step that follows, now and then.
    void MaybeKill() {
        if (m_Kills && Roll() < kKilled)
            m_Counts.Kills += int(m_Service.KillSoon(m_Chance));
    }

    /// Runs `step` until it gets through a kill, and waits for that kill to be over. A step that fails
    /// while no kill is on its way, or finds a fault, fails the soak.
    template <class Step>
    void Retried(Step step) {
        MaybeKill();
        for (int attempt = 0;; ++attempt) {
            try {
                step(attempt);
                break;
            } catch (const Fault&) {
                throw;
            } catch (const std::exception&) {
                if (!m_Service.IsKillPending() || attempt == kMaxAttempts)
                    throw;
                m_Service.Settle();
                ++m_Counts.Retried;
            }
        }
        m_Service.Settle();
    }

    /// From `network` when given, as a proxy on this machine names it.
    Json::Object Call(const std::string& function, Json::Object body, const std::string& token = "",
                      const std::string& network = "") {
        if (!token.empty())
            body["Token"] = token;
        WireClient client(m_Service.Url());
        if (!network.empty())
            client.Headers["x-forwarded-for"] = network;
        const WireReply reply = client.Send("POST", "/api/" + function, Json::Serialize(body));
        if (reply.Status != 200)
            throw std::runtime_error(function + " answered " + reply.Body);
        return reply.Parsed().as_object();
    }

    static int ErrorOf(const Json::Object& reply) {
        return reply.at("Status") == "OK" ? -1 : int(reply.at("HubErrorCode").as_int64());
    }

    size_t SignInNew() {
        const size_t index = m_Members.size();
        m_Members.push_back({.Address = fmt::format("soak{0}@example.org", index),
                             // Each in a /24 of its own, spread over /16s, since the limits on mail count a
                             // network's /24 and /16 too.
                             .Network = fmt::format("10.{0}.{1}.{2}", 60 + index % 190, index / 190 % 250,
                                                    index / 47'500 % 250 + 1)});
        m_Members.back().Account = SignIn(m_Members.back());
        return m_Members.size() - 1;
    }

    /// Signs the member's address in by the code that the server mails; an address keeps the account it had.
    WirePlayer::HubAccount SignIn(const Member& member) {
        const std::string& address = member.Address;
        WirePlayer::HubAccount account;
        Retried([&](int) {
            const auto requested =
                Call("PlayerRequestsEmailRemoteLoginCode",
                     {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                       Json::Object{{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}}}},
                     "", member.Network);
            if (ErrorOf(requested) != -1)
                throw Fault("A code was refused to " + address + ": " + Json::Serialize(requested));
            if (const auto* sent = requested.if_contains("EmailSent"); sent && *sent == false)
                throw Fault("No code was mailed to " + address + ": the server held it back");
            Server::Database database(m_Service.Folder() / "server.sqlite", {});
            const auto mails = Server::Outbox(database, true).List(address);
            if (mails.empty())
                throw Fault("The code mailed to " + address + " was lost");
            const std::string& text = mails.back().Text;
            const auto reply = Call("PlayerEntersEmailRemoteLoginCode",
                                    {{"PlayerEntersEmailRemoteLoginCodeArgs",
                                      Json::Object{{"Email", address},
                                                   {"RemoteLoginCode", text.substr(text.find("is ") + 3, 6)},
                                                   {"DisplayName", "Soak"}}}},
                                    "", member.Network);
            if (ErrorOf(reply) != -1)
                throw Fault("The code of " + address + " was refused: " + Json::Serialize(reply));
            account = {std::string(reply.at("VellowayId").as_string()),
                       std::string(reply.at("Token").as_string())};
        });
        ++m_Counts.SignIns;
        if (const auto* known = FindIf(m_Members,
                                       [&](const Member& member) {
                                           return member.Address == address && !member.Account.Id.empty();
                                       });
            known && known->Account.Id != account.Id)
            throw Fault(address + " was given a second account");
        return account;
    }

    /// Two seats of the table who are not friends yet.
    std::optional<std::pair<size_t, size_t>> NewFriends(const std::vector<size_t>& table) {
        for (const size_t one : table)
            for (const size_t other : table)
                if (one != other &&
                    !m_Friends[m_Members[one].Account.Id].contains(m_Members[other].Account.Id))
                    return std::pair(one, other);
        return std::nullopt;
    }

    std::vector<std::string> FriendIds(const Member& member) {
        const auto reply = Call("GetFriends", {}, member.Account.Token);
        if (ErrorOf(reply) != -1)
            throw Fault("The friends of " + member.Address + " were refused: " + Json::Serialize(reply));
        std::vector<std::string> ids;
        for (const auto& record : reply.at("FriendList").as_array())
            ids.emplace_back(record.at("FriendId").as_string());
        return ids;
    }

    /// The one sends a friend request and the other accepts it, each retried through kills; afterwards
    /// each holds the other as a friend exactly once.
    void Befriend(size_t sender, size_t receiver) {
        const Member &from = m_Members[sender], &to = m_Members[receiver];
        Retried([&](int attempt) {
            const auto reply =
                Call("PlayerSendsFriendRequestByVellowayId",
                     {{"FriendVellowayId", to.Account.Id}, {"Message", ""}}, from.Account.Token);
            const int error = ErrorOf(reply);
            if (error != -1 &&
                !(attempt > 0 && error == int(VLW::Hub::HubErrorType::FriendRequestAlreadySent)))
                throw Fault("A friend request was refused: " + Json::Serialize(reply));
        });
        Retried([&](int attempt) {
            std::vector<std::string> received;
            const auto requests = Call("PlayerRequestsFriendRequests", {}, to.Account.Token);
            for (const auto& request : requests.at("FriendRequests").as_array())
                if (request.at("RecordType") == "FriendRequestReceived" &&
                    request.at("FriendId").as_string() == from.Account.Id)
                    received.emplace_back(request.at("id").as_string());
            if (received.size() > 1)
                throw Fault("A friend request arrived twice");
            // A request that is gone after a kill was accepted before it.
            if (received.empty() && attempt == 0)
                throw Fault("A friend request that was sent is lost");
            if (received.empty())
                return;
            const auto answer =
                Call("HandleFriendRequest",
                     {{"RequestId", received.front()}, {"FriendRequestAccepted", true}}, to.Account.Token);
            if (ErrorOf(answer) != -1)
                throw Fault("A friend request could not be accepted: " + Json::Serialize(answer));
        });
        m_Friends[from.Account.Id].insert(to.Account.Id);
        m_Friends[to.Account.Id].insert(from.Account.Id);
        ++m_Counts.Friendships;
        for (const auto& [one, other] : {std::pair(&from, &to), std::pair(&to, &from)})
            if (std::ranges::count(FriendIds(*one), other->Account.Id) != 1)
                throw Fault(one->Address + " does not hold " + other->Address + " as a friend once");
    }

    /// Every seat sends the result that the rules gave its game (`points`, seat by seat), retried through
    /// kills; the game must count once for each.
    void SubmitResult(const std::string& gameId, const std::vector<size_t>& table,
                      const std::vector<int>& points) {
        Json::Array scores;
        for (int seat = 0; seat < Count(table); ++seat)
            scores.push_back(Json::Object{{"BotRanking", 1},
                                          {"VellowayId", m_Members[table[seat]].Account.Id},
                                          {"Score", points.at(size_t(seat))}});
        for (const size_t member : table) {
            const std::string body = Json::Serialize(Json::Object{{"Token", m_Members[member].Account.Token},
                                                                  {"GameId", gameId},
                                                                  {"GameMode", 2},
                                                                  {"Scores", scores},
                                                                  {"LeaderboardResultLimit", 10}});
            Retried([&](int) {
                const auto reply =
                    WireClient(m_Service.Url()).Send("POST", "/leaderboards/SubmitScoreQVTV2", body);
                if (reply.Status != 200 || reply.Body.find("\"LeaderboardChanges\"") == std::string::npos)
                    throw std::runtime_error("A result was refused: " + reply.Body);
            });
            ++m_Counts.Submissions;
        }
        for (const size_t member : table) {
            ++m_Members[member].RankedGames;
            CheckCounted(m_Members[member]);
        }
    }

    /// The board's count of the account's games is the ranked games that it finished.
    void CheckCounted(const Member& member) {
        const auto reply = WireClient(m_Service.Url())
                               .Send("POST", "/leaderboards/LeaderboardPlayerPosition",
                                     Json::Serialize(Json::Object{{"Token", member.Account.Token},
                                                                  {"LeaderboardId", "corvanta_multiplayer"},
                                                                  {"PlayerId", member.Account.Id},
                                                                  {"Season", nullptr},
                                                                  {"HallOfFame", nullptr}}));
        // A member whose games were all stopped unfinished has no row.
        const Json::Value parsed = reply.Status == 200 ? reply.Parsed() : Json::Value();
        const auto* played = parsed.is_object() ? parsed.as_object().if_contains("GamesPlayed") : nullptr;
        const int games = played ? int(played->as_int64()) : 0;
        if (games != member.RankedGames)
            throw Fault(fmt::format("{0} has {1} games on the board after {2} ranked games", member.Address,
                                    games, member.RankedGames));
    }

    Service& m_Service;
    bool m_Kills;
    Chance& m_Chance;
    HubCounts m_Counts;
    std::vector<Member> m_Members;
    std::map<std::string, std::set<std::string>> m_Friends;
};

int SoakHub(uint32_t seed, double minutes, bool kills) {
    Chance chance(seed);
    const std::vector<std::string> maps = PackagedProvider().m_Maps.GetAllMapIds();
    Service service;
    Hub hub(service, kills, chance);
    const auto end = Clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
    int games = 0;
    Counts total;
    try {
        for (; Clock::now() < end; ++games) {
            const std::string& map = maps[chance() % maps.size()];
            const int seats = 2 + int(chance() % 4), gameSeed = int(chance() % 1'000'000);
            const Counts counts = hub.PlayRanked(map, seats, gameSeed);
            fmt::print(
                "ranked game {0} {1} seats {2} seed {3}: {4} moves, {5} conflicts, {6} fetches, {7} server "
                "kills{8}\n",
                games, map, seats, gameSeed, counts.Moves, counts.Conflicts, counts.Fetches,
                counts.ServerKills, counts.Moves >= kEndless ? ", stopped unfinished" : "");
            total.Moves += counts.Moves;
            total.ServerKills += counts.ServerKills;
            std::fflush(stdout);
        }
        hub.CheckAll();
    } catch (const std::exception& error) {
        fmt::print("ranked game {0} FAILED: {1}\n", games, error.what());
        return 1;
    }
    const HubCounts& counts = hub.Totals();
    fmt::print(
        "seed {0}: {1} ranked games, {2} moves, {3} sign-ins, {4} friendships, {5} results, {6} server "
        "kills ({7} hub calls broken and retried), all devices equal, every ranked game counted once\n",
        seed, games, total.Moves, counts.SignIns, counts.Friendships, counts.Submissions,
        total.ServerKills + counts.Kills, counts.Retried);
    return 0;
}

int Soak(uint32_t seed, double minutes, bool kills) {
    Chance chance(seed);
    const std::vector<std::string> maps = PackagedProvider().m_Maps.GetAllMapIds();
    Service service;
    const auto end = Clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
    int games = 0;
    Counts total;
    for (; Clock::now() < end; ++games) {
        const std::string& map = maps[chance() % maps.size()];
        const int seats = 2 + int(chance() % 4), gameSeed = int(chance() % 1'000'000);
        try {
            const Counts counts = PlayGame(service, map, seats, gameSeed, kills, chance);
            fmt::print(
                "game {0} {1} seats {2} seed {3}: {4} moves, {5} conflicts, {6} fetches, {7} devices lost, "
                "{8} server kills{9}\n",
                games, map, seats, gameSeed, counts.Moves, counts.Conflicts, counts.Fetches,
                counts.DevicesLost, counts.ServerKills,
                counts.Moves >= kEndless ? ", stopped unfinished" : "");
            total.Moves += counts.Moves;
            total.ServerKills += counts.ServerKills;
            total.DevicesLost += counts.DevicesLost;
        } catch (const std::exception& error) {
            fmt::print("game {0} {1} seats {2} seed {3} FAILED: {4}\n", games, map, seats, gameSeed,
                       error.what());
            return 1;
        }
        std::fflush(stdout);
    }
    fmt::print("seed {0}: {1} games, {2} moves, {3} devices lost, {4} server kills, all devices equal\n",
               seed, games, total.Moves, total.DevicesLost, total.ServerKills);
    return 0;
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: soak_bench SEED MINUTES [--kill] [--hub]\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);
    Corvanta::Log::SetEnabled(false);
    const std::vector<std::string_view> options(argv + 3, argv + argc);
    const bool kills = Corvanta::Contains(options, "--kill");
    const uint32_t seed = uint32_t(std::stoul(argv[1]));
    const double minutes = std::stod(argv[2]);
    return Corvanta::Contains(options, "--hub") ? Corvanta::SoakHub(seed, minutes, kills)
                                                : Corvanta::Soak(seed, minutes, kills);
}
