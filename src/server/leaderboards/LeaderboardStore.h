#pragma once

#include "server/leaderboards/Standings.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

/// The season that holds the Hall of Fame's totals.
inline constexpr int kHallOfFame = 0;

/// An account's row on a board in a season, or in the Hall of Fame.
struct BoardRow {
    std::string Account;
    int Stars = 0;
    std::string Rank;
    int Grace = 0, Games = 0, Wins = 0;
    int64_t Changed = 0; ///< When its stars last changed, which breaks ties.
    int Position = 0;    ///< From 1.
    int AllGames = 0, AllWins = 0;
};
BOOST_DESCRIBE_STRUCT(BoardRow, (),
                      (Account, Stars, Rank, Grace, Games, Wins, Changed, Position, AllGames, AllWins))

/// An account's figures on a board over all seasons.
struct BoardTotals {
    int Games = 0, Wins = 0, Streak = 0, LongestStreak = 0, HighestRank = 0, MostStars = 0;
};
BOOST_DESCRIBE_STRUCT(BoardTotals, (), (Games, Wins, Streak, LongestStreak, HighestRank, MostStars))

/// A game that counted for somebody: its board, and the first result accepted for it, if any yet.
struct CountedGame {
    std::string Board;
    std::optional<Json::Value> Result;
};

/// One account's part in a game.
struct CountedChange {
    LeaderboardChange Change;
    DateTime RecordedAt;
};

/// The boards in the database. Rows are ordered by stars, then season wins, then the earlier change,
/// then the account's id.
class LeaderboardStore {
public:
    explicit LeaderboardStore(Database& database);

    /// Adds each ended season's rows to the Hall of Fame, once, in the same group of writes.
    void CatchUp(int currentSeason);

    int RowCount(const std::string& board, int season);
    std::optional<BoardRow> Row(const std::string& board, int season, const std::string& account);
    /// The rows after the first `offset`.
    std::vector<BoardRow> Rows(const std::string& board, int season, int offset, int limit);
    void SaveRow(const std::string& board, int season, const BoardRow& row);
    /// Every row and total of the account, on every board and in every season.
    void EraseAccount(const std::string& account);

    BoardTotals Totals(const std::string& board, const std::string& account);
    void SaveTotals(const std::string& board, const std::string& account, const BoardTotals& totals);

    std::optional<CountedGame> Game(const std::string& gameId);
    void SaveGame(const std::string& gameId, const CountedGame& game);

    std::optional<CountedChange> Counted(const std::string& gameId, const std::string& account);
    void SaveCounted(const std::string& gameId, const std::string& account, const CountedChange& counted);

private:
    std::vector<BoardRow> ReadRows(const std::vector<std::string>& rows);

    Database& m_Database;
};

} // namespace Corvanta::Server
