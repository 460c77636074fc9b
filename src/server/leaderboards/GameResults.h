#pragma once

#include "server/hub/HubAccounts.h"
#include "server/leaderboards/LeaderboardStore.h"
#include "server/multiplayer/LobbyStore.h"

namespace Corvanta::Server {

using VLW::Leaderboard::Client::Request::PlayerSubmitsScoreToQvtArgs;

/// Thrown to answer with a leaderboard error.
using LeaderboardFailure = LeaderboardException;

[[noreturn]] void FailWith(LeaderboardErrorCode code, std::string message);

/// Turns finished games and resignations into stars. Of a lobby's game it takes the first result that a
/// member sends once the lobby is finished, if it is what the game's stored moves give by the rules; of a
/// single-player game, the result that its player sends if the moves sent with it give it. It then counts
/// the places that the rules give. Every game counts once for each account, and only its counted result
/// is taken again.
class GameResults {
public:
    GameResults(LeaderboardStore& store, LobbyStore& lobbies, HubAccounts& accounts, SeasonCalendar calendar)
        : m_Store(store), m_Lobbies(lobbies), m_Accounts(accounts), m_Calendar(calendar) {}

    /// The board that a game of this mode counts on; throws for any other mode.
    static std::string BoardOf(CorvantaGameMode mode);

    /// The change of every account seat, in the order of the first accepted result's scores, each with
    /// its `Written` form.
    std::vector<CountedChange> Submit(const std::string& caller, const PlayerSubmitsScoreToQvtArgs& args);

    /// The caller counts last, once; none before the game has begun.
    std::optional<LeaderboardChange> Resign(const std::string& caller,
                                            const PlayerSubmitsScoreToQvtArgs& args);

private:
    /// An account that a game counts for, with its place.
    struct Counting {
        std::string Account;
        int Place = 0;
    };

    std::vector<CountedChange> Apply(const std::string& gameId, const std::string& board,
                                     const std::vector<Counting>& counting, int seats, DateTime now);
    /// The change of each account seat of the result that the game counted, in the result's order, taken
    /// out of `counted`.
    static std::vector<CountedChange> ChangesOf(const PlayerSubmitsScoreToQvtArgs& result,
                                                std::map<std::string, CountedChange> counted);
    void CheckSinglePlayer(const std::string& caller, const PlayerSubmitsScoreToQvtArgs& args);

    LeaderboardStore& m_Store;
    LobbyStore& m_Lobbies;
    HubAccounts& m_Accounts;
    SeasonCalendar m_Calendar;
};

} // namespace Corvanta::Server
