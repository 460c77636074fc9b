#pragma once

#include "server/leaderboards/Standings.h"
#include "server/storage/Database.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <list>
#include <map>
#include <memory>
#include <unordered_map>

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

    bool operator==(const BoardRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(BoardRow, (),
                      (Account, Stars, Rank, Grace, Games, Wins, Changed, Position, AllGames, AllWins))

/// An account's figures on a board over all seasons.
struct BoardTotals {
    int Games = 0, Wins = 0, Streak = 0, LongestStreak = 0, HighestRank = 0, MostStars = 0;
};
BOOST_DESCRIBE_STRUCT(BoardTotals, (), (Games, Wins, Streak, LongestStreak, HighestRank, MostStars))

/// A game that counted for somebody: its board, and the first result accepted for it, if any yet, which
/// nothing changes once it is held here: the copies of a kept game share it.
struct CountedGame {
    std::string Board;
    std::shared_ptr<const Json::Value> Result;
};

/// One account's part in a game.
struct CountedChange {
    LeaderboardChange Change;
    DateTime RecordedAt;
    /// The change as a reply writes it (with `kWire`), where it is known: every later result of the game
    /// answers with the same bytes.
    std::string Written;
};

/// The order of one board's rows in one season, kept in memory so that a position or the rows around it
/// cost a logarithm of the board's length rather than a walk down it.
class BoardOrder {
public:
    /// Where a row stands: more stars first, then more wins, then the earlier change, then the account.
    struct Key {
        int Stars = 0, Wins = 0;
        int64_t Changed = 0;
        std::string Account;

        bool operator<(const Key& other) const {
            if (Stars != other.Stars)
                return Stars > other.Stars;
            if (Wins != other.Wins)
                return Wins > other.Wins;
            return std::tie(Changed, Account) < std::tie(other.Changed, other.Account);
        }
        bool operator==(const Key&) const = default;
    };

    void Put(const Key& key);
    void Erase(const std::string& account);
    int Size() const { return static_cast<int>(m_Keys.size()); }
    /// From 1; none for an account without a row.
    std::optional<int> PositionOf(const std::string& account) const;
    std::optional<Key> KeyOf(const std::string& account) const;
    /// The accounts after the first `offset`, in order.
    std::vector<std::string> Accounts(int offset, int limit) const;

private:
    // An ordered set that can count what lies before a key.
    using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;
    Tree m_Keys;
    std::unordered_map<std::string, Key> m_ByAccount;
};

/// The boards in the database. Rows are ordered by stars, then season wins, then the earlier change,
/// then the account's id.
///
/// On a PostgreSQL store that several servers share, each keeps orders of its own: whatever one changes,
/// it tells the others after its commit, and they forget their order of that board, to read it again when
/// it is next asked for. An order is also forgotten whenever this server's listening connection comes back.
///
/// On a store of one server, the rows at the top of a board are kept in memory too, since every result's
/// answer holds them, and so are the rows and totals that results have read or written lately, which the
/// next games of the same players read again: each write of a row or of its totals updates them, and
/// whatever is kept is forgotten with the order, or with an undone write. On a shared store they are read
/// each time, since another server's write reaches this one's memory only with its notice.
class LeaderboardStore {
public:
    static constexpr const char* kNotices = "corvanta_boards";
    /// The rows from the top that are kept in memory: as many as a reply may hold.
    static constexpr int kTopKept = 100;
    /// The rows of a board in a season, and the totals of a board, that are kept at the most, the top's
    /// included.
    static constexpr size_t kRowsKept = 4096;

    explicit LeaderboardStore(Database& database);

    /// Adds each ended season's rows to the Hall of Fame, once, in the same group of writes.
    void CatchUp(int currentSeason);

    /// Grows with every change of a row, a total or an order that the store keeps, and whenever it forgets
    /// what it kept: while it stands still, so do the rows that it gives, on a store of one server.
    uint64_t Version() const { return m_Version; }

    int RowCount(const std::string& board, int season);
    std::optional<BoardRow> Row(const std::string& board, int season, const std::string& account);
    /// The rows of those of these accounts that have one, in one read.
    std::map<std::string, BoardRow> RowsOf(const std::string& board, int season,
                                           const std::vector<std::string>& accounts);
    /// From 1, as the board's order has it, without reading the row; none for an account without a row.
    std::optional<int> PositionOf(const std::string& board, int season, const std::string& account);
    /// The rows after the first `offset`.
    std::vector<BoardRow> Rows(const std::string& board, int season, int offset, int limit);
    void SaveRow(const std::string& board, int season, const BoardRow& row) {
        SaveRows(board, season, {row});
    }
    /// Each account once; in one statement on PostgreSQL.
    void SaveRows(const std::string& board, int season, const std::vector<BoardRow>& rows);
    /// Every row and total of the account, on every board and in every season, and what its games counted.
    void EraseAccount(const std::string& account);

    BoardTotals Totals(const std::string& board, const std::string& account);
    /// The totals of each of these accounts, in one read; those without any have none yet.
    std::map<std::string, BoardTotals> TotalsOf(const std::string& board,
                                                const std::vector<std::string>& accounts);
    void SaveTotals(const std::string& board, const std::string& account, const BoardTotals& totals) {
        SaveTotals(board, {{account, totals}});
    }
    /// Each account's; in one statement on PostgreSQL.
    void SaveTotals(const std::string& board, const std::map<std::string, BoardTotals>& totals);

    std::optional<CountedGame> Game(const std::string& gameId);
    /// With its result, `counted` is what the game has counted for each account, now that nothing more will
    /// be.
    void SaveGame(const std::string& gameId, const CountedGame& game,
                  const std::map<std::string, CountedChange>& counted = {});

    /// The game whose counted result was given by the play of this digest, if one was. Locks the digest's
    /// key first, so that two games of one play, sent to two servers at once, count one after the other.
    std::optional<std::string> GameOfPlay(const std::string& digest);
    /// That the game's counted result was given by the play of this digest, which `GameOfPlay` has found
    /// no other game's: with the result.
    void SavePlay(const std::string& digest, const std::string& gameId);

    std::optional<CountedChange> Counted(const std::string& gameId, const std::string& account);
    /// What the game has counted for each account so far, in one read.
    std::map<std::string, CountedChange> CountedOf(const std::string& gameId);
    /// What the game counted for each account that a change names; in one statement on PostgreSQL.
    void SaveCounted(const std::string& gameId, const std::vector<CountedChange>& counted);

private:
    /// A row kept in memory; its position comes from the order.
    struct KeptRow {
        BoardRow Row;
        /// Whether `AllGames` and `AllWins` are known: a row first seen by its write learns them from the
        /// write of its totals that follows.
        bool HasTotals = false;
    };
    /// What is kept of one board in one season.
    struct KeptBoard {
        std::pair<std::string, int> Id;
        BoardOrder Order;
        /// The rows of the accounts in the top `kTopKept`, and of others read or written since, up to
        /// `kRowsKept`.
        std::unordered_map<std::string, KeptRow> Rows;
    };

    std::vector<BoardRow> ReadRows(const std::vector<std::string>& rows);
    /// What is kept of the board in that season, its order read from the database when it is not in memory.
    KeptBoard& Kept(const std::string& board, int season);
    BoardOrder& OrderOf(const std::string& board, int season) { return Kept(board, season).Order; }
    /// `RowsOf` on a store that others write as well.
    std::map<std::string, BoardRow> SharedRowsOf(const std::string& board, int season,
                                                 const std::vector<std::string>& accounts);
    /// The rows of these accounts, read where they are not kept yet.
    void KeepRows(KeptBoard& kept, const std::vector<std::string>& accounts);
    /// Makes room for `adding` more rows: those outside the top go first.
    static void MakeRoom(KeptBoard& kept, size_t adding);
    /// Forgets every order and every kept game once this request's writes are undone, or the group's,
    /// since what is kept holds them.
    void ForgetKeptIfUndone();
    /// Tells the other servers that share the store to forget their order of that board in that season,
    /// or with neither, every order.
    void TellOthers(const std::string& board = "", std::optional<int> season = std::nullopt);
    void OnNotice(const std::string& payload);

    /// The boards most recently used first, and at most `kOrdersKept` of them.
    static constexpr size_t kOrdersKept = 8;
    std::list<KeptBoard> m_Orders;
    /// A game whose result is counted, and what it counted for each account, as read. Nothing changes
    /// them after the result but an erased account; a shared store keeps none, since another server may
    /// erase it.
    struct KeptGame {
        CountedGame Game;
        std::optional<std::map<std::string, CountedChange>> Counted;
    };
    static constexpr size_t kGamesKept = 4096;
    std::unordered_map<std::string, KeptGame> m_Games;
    /// By board, the totals of accounts as read or written, or none for an account that has none yet, up
    /// to `kRowsKept`; a shared store keeps none.
    std::unordered_map<std::string, std::unordered_map<std::string, std::optional<BoardTotals>>> m_Totals;
    /// A season that the store was read to have caught up with: its value only grows, so no request of
    /// that season needs to read it again.
    int m_CaughtUp = 0;
    uint64_t m_Version = 0;
    Database& m_Database;
    const bool m_IsShared;
    /// Whether a result's rows, totals and counted changes are written a statement each. On SQLite a
    /// statement is a call into the library, and a row's own `INSERT ... VALUES` costs half of what a row
    /// of one `INSERT ... SELECT` over a JSON list does; on PostgreSQL each statement is a round trip, so
    /// the list goes in one.
    const bool m_IsRowByRow;
};

} // namespace Corvanta::Server
