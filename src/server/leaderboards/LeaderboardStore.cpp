#include "server/leaderboards/LeaderboardStore.h"

#include "server/storage/StoredJson.h"

namespace Corvanta::Server {
namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS leaderboard_rows (board TEXT NOT NULL, season INTEGER NOT NULL, account TEXT "
    "NOT NULL, stars INTEGER NOT NULL, rank TEXT NOT NULL, grace INTEGER NOT NULL, games INTEGER NOT NULL, "
    "wins INTEGER NOT NULL, changed INTEGER NOT NULL, PRIMARY KEY (board, season, account))",
    "CREATE INDEX IF NOT EXISTS leaderboard_order ON leaderboard_rows (board, season, stars DESC, wins DESC, "
    "changed, account)",
    "CREATE TABLE IF NOT EXISTS leaderboard_totals (board TEXT NOT NULL, account TEXT NOT NULL, json TEXT "
    "NOT "
    "NULL, PRIMARY KEY (board, account))",
    "CREATE TABLE IF NOT EXISTS leaderboard_games (game_id TEXT PRIMARY KEY, board TEXT NOT NULL, result "
    "TEXT)",
    "CREATE TABLE IF NOT EXISTS leaderboard_counted (game_id TEXT NOT NULL, account TEXT NOT NULL, recorded "
    "INTEGER NOT NULL, change TEXT NOT NULL, PRIMARY KEY (game_id, account))",
    // The last season whose rows are current: those before it are in the Hall of Fame.
    "CREATE TABLE IF NOT EXISTS leaderboard_state (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};

} // namespace

LeaderboardStore::LeaderboardStore(Database& database) : m_Database(database) {
    for (const char* statement : kSchema)
        database.Write(statement);
}

// What the account's games counted stays with the games; only its standing goes.
void LeaderboardStore::EraseAccount(const std::string& account) {
    m_Database.Write("DELETE FROM leaderboard_rows WHERE account = ?", {account});
    m_Database.Write("DELETE FROM leaderboard_totals WHERE account = ?", {account});
}

void LeaderboardStore::CatchUp(int currentSeason) {
    const auto stored = m_Database.Read("SELECT value FROM leaderboard_state WHERE name = 'season'");
    const int last = stored.empty() ? currentSeason : std::stoi(stored.front());
    if (!stored.empty() && last >= currentSeason)
        return;
    for (int season = last; season < currentSeason; ++season)
        m_Database.Write(
            "INSERT INTO leaderboard_rows SELECT board, 0, account, stars, rank, 0, games, wins, changed "
            "FROM "
            "leaderboard_rows WHERE season = ?1 AND season > 0 ON CONFLICT DO UPDATE SET stars = stars + "
            "excluded.stars, games = games + excluded.games, wins = wins + excluded.wins, changed = "
            "excluded.changed",
            {int64_t(season)});
    m_Database.Write("INSERT OR REPLACE INTO leaderboard_state VALUES ('season', ?)",
                     {int64_t(currentSeason)});
}

int LeaderboardStore::RowCount(const std::string& board, int season) {
    return std::stoi(m_Database
                         .Read("SELECT count(*) FROM leaderboard_rows WHERE board = ? AND season = ?",
                               {board, int64_t(season)})
                         .at(0));
}

std::vector<BoardRow> LeaderboardStore::ReadRows(const std::vector<std::string>& rows) {
    std::vector<BoardRow> read;
    for (const std::string& row : rows)
        read.push_back(Json::Read<BoardRow>(row));
    return read;
}

std::optional<BoardRow> LeaderboardStore::Row(const std::string& board, int season,
                                              const std::string& account) {
    // The position counts the rows ahead, which reads no JSON.
    auto rows = ReadRows(m_Database.Read(
        "SELECT json_object('Account', r.account, 'Stars', r.stars, 'Rank', r.rank, 'Grace', r.grace, "
        "'Games', "
        "r.games, 'Wins', r.wins, 'Changed', r.changed, 'AllGames', coalesce(json_extract(t.json, "
        "'$.Games'), "
        "0), 'AllWins', coalesce(json_extract(t.json, '$.Wins'), 0), 'Position', 1 + (SELECT count(*) FROM "
        "leaderboard_rows o WHERE o.board = r.board AND o.season = r.season AND (o.stars > r.stars OR "
        "(o.stars "
        "= r.stars AND (o.wins > r.wins OR (o.wins = r.wins AND (o.changed, o.account) < (r.changed, "
        "r.account))))))) FROM leaderboard_rows r LEFT JOIN leaderboard_totals t ON t.board = r.board AND "
        "t.account = r.account WHERE r.board = ?1 AND r.season = ?2 AND r.account = ?3",
        {board, int64_t(season), account}));
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::vector<BoardRow> LeaderboardStore::Rows(const std::string& board, int season, int offset, int limit) {
    // Only the rows asked for are ranked, so that the top of a long board costs no more than a short one.
    auto rows = ReadRows(m_Database.Read(
        "SELECT json_object('Account', account, 'Stars', stars, 'Rank', rank, 'Grace', grace, 'Games', "
        "games, "
        "'Wins', wins, 'Changed', changed, 'Position', position, 'AllGames', all_games, 'AllWins', all_wins) "
        "FROM (SELECT r.*, coalesce(json_extract(t.json, '$.Games'), 0) AS all_games, "
        "coalesce(json_extract(t.json, '$.Wins'), 0) AS all_wins, row_number() OVER (ORDER BY r.stars DESC, "
        "r.wins DESC, r.changed, r.account) AS position FROM (SELECT * FROM leaderboard_rows WHERE board = "
        "?1 "
        "AND season = ?2 ORDER BY stars DESC, wins DESC, changed, account LIMIT ?4 OFFSET ?3) r LEFT JOIN "
        "leaderboard_totals t ON t.board = r.board AND t.account = r.account) ORDER BY position",
        {board, int64_t(season), int64_t(offset), int64_t(limit)}));
    for (BoardRow& row : rows)
        row.Position += offset;
    return rows;
}

void LeaderboardStore::SaveRow(const std::string& board, int season, const BoardRow& row) {
    m_Database.Write("INSERT OR REPLACE INTO leaderboard_rows VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {board, int64_t(season), row.Account, int64_t(row.Stars), row.Rank, int64_t(row.Grace),
                      int64_t(row.Games), int64_t(row.Wins), row.Changed});
}

BoardTotals LeaderboardStore::Totals(const std::string& board, const std::string& account) {
    const auto rows = m_Database.Read("SELECT json FROM leaderboard_totals WHERE board = ? AND account = ?",
                                      {board, account});
    return rows.empty() ? BoardTotals{} : Json::Read<BoardTotals>(rows.front());
}

void LeaderboardStore::SaveTotals(const std::string& board, const std::string& account,
                                  const BoardTotals& totals) {
    m_Database.Write("INSERT OR REPLACE INTO leaderboard_totals VALUES (?, ?, ?)",
                     {board, account, Json::Write(totals)});
}

std::optional<CountedGame> LeaderboardStore::Game(const std::string& gameId) {
    const auto rows = m_Database.Read(
        "SELECT json_object('Board', board, 'Result', json(result)) FROM leaderboard_games WHERE game_id = ?",
        {gameId});
    if (rows.empty())
        return std::nullopt;
    const Json::Value game = Json::Parse(rows.front());
    const Json::Value& result = game.at("Result");
    return CountedGame{std::string(game.at("Board").as_string()),
                       result.is_null() ? std::nullopt : std::optional(result)};
}

void LeaderboardStore::SaveGame(const std::string& gameId, const CountedGame& game) {
    const std::string result = game.Result ? StoredJson::Write(*game.Result) : "";
    if (game.Result)
        m_Database.Write("INSERT OR REPLACE INTO leaderboard_games VALUES (?, ?, ?)",
                         {gameId, game.Board, result});
    else
        m_Database.Write("INSERT OR IGNORE INTO leaderboard_games VALUES (?, ?, NULL)", {gameId, game.Board});
}

std::optional<CountedChange> LeaderboardStore::Counted(const std::string& gameId,
                                                       const std::string& account) {
    const auto rows =
        m_Database.Read("SELECT json_object('RecordedAt', recorded, 'Change', json(change)) FROM "
                        "leaderboard_counted WHERE game_id = ? AND account = ?",
                        {gameId, account});
    if (rows.empty())
        return std::nullopt;
    const Json::Value counted = Json::Parse(rows.front());
    return CountedChange{Json::FromValue<LeaderboardChange>(counted.at("Change")),
                         DateTime{counted.at("RecordedAt").to_number<int64_t>()}};
}

void LeaderboardStore::SaveCounted(const std::string& gameId, const std::string& account,
                                   const CountedChange& counted) {
    m_Database.Write("INSERT INTO leaderboard_counted VALUES (?, ?, ?, ?)",
                     {gameId, account, counted.RecordedAt.Ticks, Json::Write(counted.Change, kWire)});
}

} // namespace Corvanta::Server
