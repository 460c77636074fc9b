#include "ai/simulation/Simulation.h"

#include "ai/AIGameLoader.h"
#include "ai/AIManager.h"
#include "ai/AutomateAIGames.h"
#include "ai/simulation/SimulationAdapters.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/libs/storage/InMemoryStorage.h"
#include "app/player/PlayerNetworkIdManager.h"
#include "app/storage/StorageManager.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/time/Clock.h"
#include "engine/net/WebSocket.h"
#include "hub/core/HubManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "multiplayer/client/PlexorBindings.h"
#include "multiplayer/connection/IInternetConnectionManager.h"
#include "multiplayer/lobbies/CurrentLobbyProvider.h"
#include "multiplayer/lobbies/LobbyManager.h"
#include "multiplayer/lobbies/messages/LobbyMessageManagers.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "rules/commands/Commands.h"
#include "rules/scoring/ScoreCalculator.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/IGameExit.h"

#include <chrono>
#include <fstream>

namespace Corvanta {
namespace {

using namespace Plexor::Client;

/// Shows nothing, so every step executes an event.
class SimulationGameViewManager : public GameViewManager {
    void Reset() override {}
    bool IsLocalPlayer(PlayerIdType) const override { return false; }
    bool IsBusy() const override { return false; }
    void Rebuild() override {}
    void SetViewState(GameViewStateType) override {}
    void ShowGameStateUpdate() override {}
};

// Gives fixed names, so naming draws on no random source.
class SimulationNameGenerator : public INameGenerator {
    std::string GenerateName() override { return "Name"; }
    std::string GenerateName(VellowayHubGame) override { return "HubName"; }
    std::string GenerateNameForCurrentGame() override { return "GameName"; }
};

// Leaving and resigning both end in an exception, since there is no menu to go back to.
class SimulationExit : public IGameExit {
    bool IsExitRequested() const override { return false; }
    void ExitToMainMenu() override { throw std::logic_error("The simulated game was left"); }
    void ResignGame() override { ExitToMainMenu(); }
    void SetFatalInGameException(std::exception_ptr) override {}
};

class NoWebSockets : public IWebSocketFactory {
    std::unique_ptr<IWebSocket> Create() override { throw std::logic_error("A simulation has no network"); }
};

// Binds what a session needs. The order matters around PlexorBindings: its defaults have to be
// there before some of them are unbound and replaced.
void InstallDependencies(Container& container) {
    container.Bind<StorageManager>();
    container.Bind<HubManager>();
    container.Bind<ILumoraCloudTokenProvider, LumoraCloudTokenProvider>();
    container.Bind<CorvantaCrashReport>();
    container.Bind<INameGenerator, SimulationNameGenerator>();
    // One object answers for the class and for both interfaces.
    container.Bind<PlayerNetworkIdManager>().AlsoAs<IPlayerNetworkIdManager, IAuthorizationProvider>();

    container.Bind<IWebSocketFactory, NoWebSockets>();
    container.Bind<IInternetConnectionManager, DummyInternetConnectionManager>();
    PlexorBindings::InstallBindings<DevMultiplayerConnectionSettings>(container);
    container.Unbind<IOfflineGameEventAdapter>();
    container.Bind<IOfflineGameEventAdapter, SimulationGameEventAdapter>();
    // The concrete class is unbound along with its interface, so that asking for either one leads
    // to the in-memory adapter.
    container.Unbind<OfflineLobbyAdapter>();
    container.Unbind<IOfflineLobbyAdapter>();
    container.Bind<SimulationLobbyAdapter>().AlsoAs<OfflineLobbyAdapter, IOfflineLobbyAdapter>();
    container.Bind<OfflineGameMessageManager>();
    container.Bind<IOnlineLobbyMessageManager, OnlineLobbyMessageManager>();
    container.Bind<IOfflineLobbyMessageManager, SimulationLobbyMessageManager>();
    container.Bind<ILobbyManager, LobbyManager>();
    container.Bind<ICurrentLobbyProvider, CurrentLobbyProvider>();
    container.Bind<IGameProgressTracker, SimulationProgressTracker>();

    container.Bind<GameState>();
    container.Bind<LocalPlayerManager>();
    container.Bind<GameManager>();
    container.Bind<GameCommandManager>();
    container.Bind<GameViewManager, SimulationGameViewManager>();
    container.Bind<IGameExit, SimulationExit>();
    container.Bind<AIManager>();
    container.Bind<AIGameLoader>();
}

// Writes one "key,count" line per entry and a blank line at the end. The file is written whole
// each time, as the tally already includes the earlier games.
void WriteTally(const Files::Path& file, const OrderedMap<std::string, int>& tally) {
    std::string text;
    for (const auto& [key, count] : tally)
        text += fmt::format("{0},{1}\n", key, count);
    Files::WriteAtomically(file, text + "\n");
}

void AppendLine(const Files::Path& file, const std::string& line) {
    // A file that did not open fails at the first output, and std::endl flushes before the stream
    // is tested, so a failed open and a failed write both end in the exception.
    if (std::ofstream stream(file, std::ios::app); !(stream << line << std::endl))
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace

Simulation::Simulation(Files::Path outputFolder) : m_OutputFolder(std::move(outputFolder)) {
    // Has to come before the first game, as Validate looks up the map here.
    m_DataProvider.Initialize();
}

Simulation::~Simulation() {
    // The container goes first, so that its objects are gone before the settings they ran under
    // are cleared. Those settings belong to the process and would otherwise outlast this object.
    m_Container.reset();
    AutomateAIGames::Reset();
    AIManager::Seed = -1;
}

Simulation::Outcome Simulation::SimulateGame(const SimulationSettings& settings) {
    // Comes before anything is changed, so bad settings leave the previous game and its container
    // as they were.
    Validate(settings);
    // The clock starts here, so the set-up counts towards the timeout as well. A steady clock is
    // not moved by changes to the system time.
    const auto secondsGone = [start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // A setting of 0 is drawn at random too, so only seeds from 1 up can be asked for. A drawn
    // seed can be read from the log.
    const int seed = settings.Seed >= 1 ? settings.Seed : Random::Range(0, std::numeric_limits<int>::max());
    Log::Info(fmt::format("Simulation seed: {0}", seed));

    // The computer players draw from the same seed, on their own thread: the same seed, the same game.
    AIManager::Seed = seed;
    Setup();
    // The lobby pointer lives until the end of this statement, so the reference is good for the
    // whole of StartGame.
    StartGame(*LobbySetup(settings), seed);
    const bool isFinished = SimulateGameLoop([&] { return secondsGone() < settings.Timeout; });
    // Runs for a timed-out game as well. RecordResults still asks the AIManager for its highest
    // card counts after this, so those have to outlast the clean-up.
    m_Container->Resolve<AIManager>().Cleanup();
    // A game that timed out is not scored: it adds no line to the results and leaves the tallies
    // alone.
    if (!isFinished)
        return {false, fmt::format("timed out after {0}s", settings.Timeout)};
    Log::Info(fmt::format("Finished simulation in {0}", secondsGone()));
    return {true, RecordResults(int(secondsGone()))};
}

void Simulation::Validate(const SimulationSettings& settings) const {
    const MapRawData* map = m_DataProvider.m_Maps.GetMapData(settings.MapName);
    if (!map)
        throw std::invalid_argument(fmt::format("There is no map \"{0}\"", settings.MapName));
    // Unused places do not count: two computer players with an Uninitialised entry between them
    // make 2 seats.
    const int seats =
        Sum(settings.AIPlayerTypes, [](AIPlayerType type) { return type != AIPlayerType::Uninitialised; });
    if (seats < 2 || seats > map->MaxPlayerCount)
        throw std::invalid_argument(
            fmt::format("{0} is for 2 to {1} players", settings.MapName, map->MaxPlayerCount));
}

void Simulation::Setup() {
    // Destroys the previous game's objects while their own store is still in place. Assigning the
    // new container alone would keep the old one alive until after the store is replaced.
    m_Container.reset();
    // A fresh store for each game, so that nothing saved by an earlier one is found.
    PersistentStorage::Init(std::make_shared<InMemoryStorage>());
    m_Container = std::make_unique<Container>();
    m_Container->BindInstance(m_DataProvider);
    InstallDependencies(*m_Container);
}

// The session wants the local user in the lobby that it finds cached. The game itself gets the computer
// seats.
LobbyPtr Simulation::LobbySetup(const SimulationSettings& settings) {
    Log::Info("lobby setup");
    // The loader below is passed neither seats nor map, so these settings are filled in before it
    // is called.
    AutomateAIGames::AI =
        Filter(settings.AIPlayerTypes, [](AIPlayerType type) { return type != AIPlayerType::Uninitialised; });
    AutomateAIGames::Map = settings.MapName;
    AutomateAIGames::Seed = settings.Seed;

    const LobbyPtr seats = m_Container->Resolve<AIGameLoader>().Setup(false).Result();
    const CustomisationData look{"", "colour_1", "BaseCharacterA", "BaseCarriageA", "BaseLocomotiveA"};
    // A copy, so that swapping in the computer seats leaves the lobby made by the manager
    // unchanged.
    const auto lobby = std::make_shared<LobbyData>(
        *m_Container->Resolve<ILobbyManager>()
             .CreateGameAsync(seats->LobbyRoomData, LobbyVisibility::OpenToPublic, look, "", false)
             .Result());
    lobby->UserIds = seats->UserIds;
    lobby->UserData = seats->UserData;
    // Done once the seats are in, so that whoever asks for the current lobby sees the computer
    // players.
    m_Container->Resolve<ICurrentLobbyProvider>().SetCurrentLobby(lobby);
    return lobby;
}

void Simulation::StartGame(const LobbyData& lobby, int seed) {
    auto& session = m_Container->Resolve<GameManager>();
    // The session is initialised before it gets its first command, and the game is created before
    // its first turn is started.
    session.ManualInitialise();
    session.SubmitGameCommand(std::make_shared<CreateGameCommand>(lobby, lobby.LobbyRoomData.MapName, seed));
    session.SubmitGameCommand(std::make_shared<InitialTurnStartCommand>(
        PlayerIdType::Player1, std::string(InitialTurnStartCommand::kGameVersion), Clock::UtcNow()));
}

// Returns whether the last round was triggered in time. The end of the game is tested before the
// clock, so a game that gets there in a step that overruns the limit still counts as finished. The
// limit is looked at between steps and does not interrupt one.
bool Simulation::SimulateGameLoop(const std::function<bool()>& hasTimeLeft) {
    auto& session = m_Container->Resolve<GameManager>();
    const auto& computerPlayers = m_Container->Resolve<AIManager>();
    while (State().FinalTurnPlayer == PlayerIdType::Uninitialised) {
        if (!hasTimeLeft())
            return false;
        session.ManualUpdate();
        // Waiting for the worker after each step, rather than spinning, has its moves come in at the same
        // steps on any machine, so that a seed plays the same game again.
        computerPlayers.WaitUntilIdle();
    }
    return true;
}

std::string Simulation::RecordResults(int seconds) {
    auto& state = m_Container->Resolve<GameState>();
    // Has to come first, as the loop below reads the final scores.
    ScoreCalculator::CalculateFinalScores(state);

    std::string line;
    std::optional<PlayerIdType> winner;
    int best = 0;
    for (const auto& [seat, tally] : state.FinalScores) {
        const PlayerGameState& player = state.Player(seat);
        // Eight fields for each seat, then three for the game: the winner, the winning points and
        // the seconds. A game of two seats with a winner gives 8 * 2 + 3 = 19 fields.
        line += fmt::format(
            "{0},{1},{2},{3},{4},{5},{6},{7},", state.LobbyData->GetPlayerData(seat)->AIPlayerType,
            tally.GetPointTotal(), player.GetIncompleteDestinationCardIds().size(),
            player.CompletedDestinationCardIds.size(),
            m_Container->Resolve<AIManager>().GetHighestCardCountForPlayer(seat), player.TrainCards.size(),
            player.RemainingCarriageTokens, player.GetSouvenirCount());
        // On equal points the seat that comes later is taken: totals of 90, 110 and 110 name the
        // third.
        if (tally.GetPointTotal() >= best)
            std::tie(winner, best) = std::pair(seat, tally.GetPointTotal());
    }
    line += winner ? fmt::format("{0},{1},{2}", *winner, best, seconds) : "TIMEOUT";

    // A first run on a fresh checkout records its results too.
    std::filesystem::create_directories(m_OutputFolder);
    AppendLine(m_OutputFolder / "results.txt", line);
    // Without a winner the line is still written, but there is nothing to add to the tallies.
    if (winner) {
        DumpWinnersRoutes(state.Player(*winner));
        DumpWinnersTickets(state, state.Player(*winner));
    }
    return line;
}

void Simulation::DumpWinnersRoutes(const PlayerGameState& winner) {
    // The keys carry no map name, so games on different maps count into the same tally.
    for (const Route& route : winner.ClaimedRoutes)
        ++m_WinnersRoutes[route.RouteId];
    WriteTally(m_OutputFolder / "routes.txt", m_WinnersRoutes);
}

void Simulation::DumpWinnersTickets(const GameState& state, const PlayerGameState& winner) {
    // Tickets the winner failed to complete are not counted. The key keeps the order of the
    // cities, so A->B and B->A are two entries.
    for (const auto* ticket : state.GetDestinationCardDataByIds(winner.CompletedDestinationCardIds))
        ++m_WinnersTickets[ticket->CityId1 + "->" + ticket->CityId2];
    WriteTally(m_OutputFolder / "tickets.txt", m_WinnersTickets);
}

} // namespace Corvanta
