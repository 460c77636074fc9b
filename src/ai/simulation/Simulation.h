#pragma once

#include "core/Container.h"
#include "core/io/Files.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "rules/state/GameState.h"

namespace Corvanta {

/// Plays games between computer seats, unseen but through the real session, and records how they went.
/// It takes over the process's key/value store, and holds it in memory.
class Simulation {
public:
    /// There is no player count of its own: the game's set-up counts the seats given, so that the room
    /// data can never promise more players than there are seats.
    struct SimulationSettings {
        int NumGames = 1; ///< For the caller.
        std::string MapName = "Kettrim";
        int Timeout = 120;                       ///< Seconds of real time for one game.
        int Seed = -1;                           ///< Below 1, a random one.
        std::vector<AIPlayerType> AIPlayerTypes; ///< In seat order.
    };

    struct Outcome {
        bool IsFinished;
        std::string Line; ///< The results, or why there are none.
    };

    static constexpr std::string_view kOutputFolder = "Assets/Local/Analytics";

    explicit Simulation(Files::Path outputFolder = kOutputFolder);
    ~Simulation();

    /// Plays until the last round is triggered, and scores the game as it stands then. Throws
    /// `std::invalid_argument` for a map or a number of seats that there is not.
    Outcome SimulateGame(const SimulationSettings& settings);

    /// The latest game.
    const GameState& State() const { return m_Container->Resolve<GameState>(); }

private:
    void Validate(const SimulationSettings& settings) const;
    void Setup();
    LobbyPtr LobbySetup(const SimulationSettings& settings);
    void StartGame(const LobbyData& lobby, int seed);
    bool SimulateGameLoop(const std::function<bool()>& hasTimeLeft);
    std::string RecordResults(int seconds);
    void DumpWinnersRoutes(const PlayerGameState& winner);
    void DumpWinnersTickets(const GameState& state, const PlayerGameState& winner);

    Files::Path m_OutputFolder;
    DataProvider m_DataProvider;
    std::unique_ptr<Container> m_Container;

    /// Over all games: how many winners owned each route, and completed each ticket.
    OrderedMap<std::string, int> m_WinnersRoutes, m_WinnersTickets;
};

} // namespace Corvanta
