/*
 * Keeps the leaderboards' rows, totals, counted games and changes in the database, with copies in
 * memory of what is asked for most. Positions are not stored: they come from an order of each
 * board and season that is read once and then kept in step by the writes. On a store of one
 * server, rows, totals and games are kept as well; on a shared store only the orders are, checked
 * against the database on reads and dropped on notices from other servers. A write goes to the
 * database first, then moves the version and adjusts the copies it touches; if the group is
 * undone, all copies are forgotten. Seasons that have ended are added into season 0, the Hall of
 * Fame, by CatchUp.
 */
#include "server/leaderboards/LeaderboardStore.h"

#include "server/storage/StoreNotices.h"
#include "server/storage/StoredJson.h"

#include <ranges>

namespace Corvanta::Server {
namespace {

// The INSERT statements below name no columns, so the order of the columns here is part of their
// contract. The index leaderboard_order places equal stars by more wins and then by the lower
// `changed`: of two rows with 30 stars and 12 wins, the one that changed first comes first. The
// index by account serves EraseAccount, which has no game id to search with.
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
    "CREATE INDEX IF NOT EXISTS leaderboard_counted_by_account ON leaderboard_counted (account)",
    // The last season whose rows are current: those before it are in the Hall of Fame.
    "CREATE TABLE IF NOT EXISTS leaderboard_state (name TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};

/// Writes `items` a statement each by `writeOne`, or else all of them in the one statement `listSql`, given
/// `key` and a JSON list of what `listed` makes of each.
template <typename Items, typename WriteOne, typename Listed>
void WriteEach(Database& database, bool isRowByRow, const Items& items, WriteOne writeOne,
               const char* listSql, const std::string& key, Listed listed) {
    // Both ways must leave the same rows behind, so a change to one statement needs the same
    // change in the other.
    if (isRowByRow) {
        for (const auto& item : items)
            writeOne(item);
        return;
    }
    // An empty `items` would still send a statement with an empty list here; the callers return
    // before that.
    Json::Array list;
    for (const auto& item : items)
        list.push_back(listed(item));
    // `listSql` has to take the key as its first parameter and the list as its second.
    database.Write(listSql, {key, Json::Serialize(list)});
}

} // namespace

// Replaces the account's key if it has one. The old key must go first: m_Keys would otherwise hold
// the account at two places and count it twice, and emplace would leave the old key in
// m_ByAccount.
void BoardOrder::Put(const Key& key) {
    Erase(key.Account);
    m_Keys.insert(key);
    m_ByAccount.emplace(key.Account, key);
}

// m_Keys is searched by the whole key, not by account, so the key to remove is taken from
// m_ByAccount. An account that is not on the board changes nothing.
void BoardOrder::Erase(const std::string& account) {
    if (const auto found = m_ByAccount.find(account); found != m_ByAccount.end()) {
        m_Keys.erase(found->second);
        m_ByAccount.erase(found);
    }
}

std::optional<BoardOrder::Key> BoardOrder::KeyOf(const std::string& account) const {
    const auto found = m_ByAccount.find(account);
    return found == m_ByAccount.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> BoardOrder::PositionOf(const std::string& account) const {
    const auto found = m_ByAccount.find(account);
    if (found == m_ByAccount.end())
        return std::nullopt;
    // order_of_key counts the keys that sort before this one, so the first account has 0 before it
    // and gets position 1.
    return static_cast<int>(m_Keys.order_of_key(found->second)) + 1;
}

// The offset counts from zero: offset 10 and limit 5 give the accounts at positions 11 to 15. A
// negative offset starts at the top, one past the end finds end() and gives an empty list, as does
// a limit of zero or less.
std::vector<std::string> BoardOrder::Accounts(int offset, int limit) const {
    std::vector<std::string> accounts;
    for (auto key = m_Keys.find_by_order(static_cast<size_t>(std::max(offset, 0)));
         key != m_Keys.end() && std::ssize(accounts) < limit; ++key)
        accounts.push_back(key->Account);
    return accounts;
}

// Finds the order of a board and season, or reads it whole from the database. The list runs from
// the most to the least recently used. Moving an entry to the front keeps references to it valid,
// but a call for another board may drop the entry they point to, so do not hold one across such a
// call.
LeaderboardStore::KeptBoard& LeaderboardStore::Kept(const std::string& board, int season) {
    const auto id = std::pair(board, season);
    const auto found = std::ranges::find(m_Orders, id, &KeptBoard::Id);
    if (found != m_Orders.end()) {
        m_Orders.splice(m_Orders.begin(), m_Orders, found);
        return m_Orders.front();
    }
    // The last entry is the one unused for longest. It goes before the new one is added, so the
    // list stays within kOrdersKept.
    if (m_Orders.size() >= kOrdersKept)
        m_Orders.pop_back();
    // Whatever made it go moved the version; read again, it is what the database holds.
    KeptBoard& kept = m_Orders.emplace_front(KeptBoard{.Id = id});
    for (const std::string& row : m_Database.Read("SELECT json_array(stars, wins, changed, account) FROM "
                                                  "leaderboard_rows WHERE board = ? AND season = ?",
                                                  {board, int64_t(season)})) {
        // The fields stand in the order of the SELECT's json_array, which is also the order in
        // which the key takes them: stars, wins, changed, account.
        const Json::Value fields = Json::Parse(row);
        const Json::Array& key = fields.as_array();
        kept.Order.Put({key.at(0).to_number<int>(), key.at(1).to_number<int>(),
                        key.at(2).to_number<int64_t>(), std::string(key.at(3).as_string())});
    }
    return kept;
}

// Once for each write, since a request's writes may be undone while the group's earlier ones are kept.
void LeaderboardStore::ForgetKeptIfUndone() {
    // The kept copies are changed as soon as a write is made, before it is known to last. If the
    // group is undone, they hold what the database does not, so all of them go and are read again
    // when needed.
    m_Database.AfterCommit([this](bool isDurable) {
        if (isDurable)
            return;
        // The version moves here as well, since replies may have been written from rows that are
        // now undone.
        ++m_Version;
        m_Orders.clear();
        m_Games.clear();
        m_Totals.clear();
    });
}

LeaderboardStore::LeaderboardStore(Database& database)
    : m_Database(database),
      m_IsShared(database.Engine().IsShared()),
      m_IsRowByRow(!database.Location().IsPostgres()) {
    // The statements run at each start, and IF NOT EXISTS makes them do nothing on a store that
    // already has its tables.
    for (const char* statement : kSchema)
        database.Write(statement);
    if (!m_IsShared)
        return;
    // The handlers hold `this`, so the store must stay in place for as long as notices can arrive.
    database.Notices().On(kNotices, [this](const std::string& payload) { OnNotice(payload); });
    // What was told while this server did not listen is unknown.
    database.Notices().OnListening([this] {
        ++m_Version;
        m_Orders.clear();
    });
}

// Tells the other servers what to forget. With a season the notice names one board and season;
// without one it carries just the server's id, which OnNotice takes to mean every order.
void LeaderboardStore::TellOthers(const std::string& board, std::optional<int> season) {
    if (!m_IsShared)
        return;
    Json::Object notice{{"Server", m_Database.Notices().ServerId()}};
    if (season) {
        notice["Board"] = board;
        notice["Season"] = *season;
    }
    m_Database.Notify(kNotices, Json::Serialize(notice));
}

void LeaderboardStore::OnNotice(const std::string& payload) {
    const auto notice = Json::Read<Json::Object>(payload);
    // The server's own notice is passed over, because the method that sent it has already brought
    // the kept orders up to date.
    if (notice.at("Server").as_string() == m_Database.Notices().ServerId())
        return;
    // The version moves even when the board is not kept here, because something written from its
    // rows may still be held elsewhere.
    ++m_Version;
    if (!notice.contains("Season"))
        return m_Orders.clear();
    const auto id =
        std::pair(std::string(notice.at("Board").as_string()), notice.at("Season").to_number<int>());
    std::erase_if(m_Orders, [&](const KeptBoard& kept) { return kept.Id == id; });
}

// The account's standing goes, and what its games counted for it; a game's first result keeps its other
// seats, so that the others' retries still get what it gave them, with the account's id left blank. The
// digests of the plays that its single-player games counted stay with those games: they name nobody, and
// the same play still counts for no one else.
void LeaderboardStore::EraseAccount(const std::string& account) {
    // The database comes first and the memory after it, so a write that throws leaves the kept
    // copies as they were.
    m_Database.Write("DELETE FROM leaderboard_rows WHERE account = ?", {account});
    m_Database.Write("DELETE FROM leaderboard_totals WHERE account = ?", {account});
    m_Database.Write("DELETE FROM leaderboard_counted WHERE account = ?", {account});
    // A game that has no result yet holds NULL there, for which the condition is not true, so its
    // row is left alone.
    m_Database.Write(
        "UPDATE leaderboard_games SET result = replace(result, ?1, '') WHERE instr(result, ?1) > 0",
        {account});
    ForgetKeptIfUndone();
    TellOthers();
    // The orders need not be read again: taking one key out moves everyone below it up by one,
    // since positions are counted when asked for.
    for (KeptBoard& kept : m_Orders) {
        kept.Order.Erase(account);
        kept.Rows.erase(account);
    }
    for (auto& [board, totals] : m_Totals)
        totals.erase(account);
    // Kept games are found by game id and not by account, so all of them go rather than searching
    // each for the account.
    m_Games.clear();
    ++m_Version;
}

// Adds the seasons that have ended since the last call to the Hall of Fame. Until it has run for a
// new season, the Hall of Fame lacks the one before. The ended rows stay under their own season
// number, so they can still be read.
void LeaderboardStore::CatchUp(int currentSeason) {
    if (currentSeason <= m_CaughtUp)
        return;
    const auto readSeason = [&] {
        return m_Database.Read("SELECT value FROM leaderboard_state WHERE name = 'season'");
    };
    // This first look takes no lock, which is enough once the season has been entered: the number
    // is remembered, and later calls for that season return without a read.
    if (const auto stored = readSeason(); !stored.empty() && std::stoi(stored.front()) >= currentSeason) {
        m_CaughtUp = std::stoi(stored.front());
        return;
    }
    // Servers that share the store reset it once: whoever comes second finds it done.
    m_Database.LockKey("leaderboard season");
    // Read again under the lock, since another server may have moved the season between the first
    // look and this one. Without it the same season could be added twice.
    const auto stored = readSeason();
    // A store without a stored season has nothing to carry over: `last` equals the current season,
    // the loop does not run, and just the number is written.
    const int last = stored.empty() ? currentSeason : std::stoi(stored.front());
    if (!stored.empty() && last >= currentSeason)
        return;
    // With 3 stored and 5 current, seasons 3 and 4 are added in turn. An account with 40 stars in
    // the Hall of Fame and 25 in the ended season then has 65; one that is new there gets its row
    // copied with a grace of 0. On a conflict the rank stays what it was. The test for a season
    // above 0 keeps the Hall of Fame from being added to itself.
    for (int season = last; season < currentSeason; ++season)
        m_Database.Write(
            "INSERT INTO leaderboard_rows SELECT board, 0, account, stars, rank, 0, games, wins, "
            "changed FROM leaderboard_rows AS ended WHERE ended.season = ?1 AND ended.season > 0 "
            "ON CONFLICT (board, season, account) DO UPDATE SET "
            "stars = leaderboard_rows.stars + excluded.stars, "
            "games = leaderboard_rows.games + excluded.games, "
            "wins = leaderboard_rows.wins + excluded.wins, changed = excluded.changed",
            {int64_t(season)});
    // The number must be written together with the sums: if it stayed behind, the next call would
    // add the same stars again. m_CaughtUp is left alone here, and the next call sets it from the
    // stored number.
    m_Database.Write("INSERT INTO leaderboard_state VALUES ('season', ?) ON CONFLICT (name) DO UPDATE SET "
                     "value = excluded.value",
                     {int64_t(currentSeason)});
    ForgetKeptIfUndone();
    // The Hall of Fame's order is read again when next asked for, here and by the other servers.
    std::erase_if(m_Orders, [](const KeptBoard& kept) { return kept.Id.second == kHallOfFame; });
    ++m_Version;
    TellOthers();
}

int LeaderboardStore::RowCount(const std::string& board, int season) {
    return OrderOf(board, season).Size();
}

std::vector<BoardRow> LeaderboardStore::ReadRows(const std::vector<std::string>& rows) {
    std::vector<BoardRow> read;
    for (const std::string& row : rows)
        read.push_back(Json::Read<BoardRow>(row));
    return read;
}

namespace {

// A row with the account's figures over all seasons; its position comes from the board's order.
constexpr const char* kRowsOfAccounts =
    "SELECT json_object('Account', r.account, 'Stars', r.stars, 'Rank', r.rank, 'Grace', r.grace, 'Games', "
    "r.games, 'Wins', r.wins, 'Changed', r.changed, 'AllGames', CAST(coalesce(json_extract(t.json, "
    "'$.Games'), '0') AS BIGINT), 'AllWins', CAST(coalesce(json_extract(t.json, '$.Wins'), '0') AS BIGINT)) "
    "FROM leaderboard_rows r LEFT JOIN "
    "leaderboard_totals t ON t.board = r.board AND t.account = r.account WHERE r.board = ?1 AND r.season = "
    "?2 "
    "AND r.account IN (SELECT value FROM json_each(?3))";

/// Whether the order places the row by the figures that the store holds.
bool IsPlacedAsStored(const BoardOrder& order, const BoardRow& row) {
    // An account that the order lacks gives an empty optional, which equals no key, so a missing
    // account counts as misplaced.
    return order.KeyOf(row.Account) == BoardOrder::Key{row.Stars, row.Wins, row.Changed, row.Account};
}

/// A list of ids as `json_each` takes it.
std::string IdsOf(const std::vector<std::string>& ids) {
    return Json::Serialize(Json::ToValue(ids));
}

} // namespace

// Asks RowsOf for a single account, so the map holds one row at most, and none if the account has
// not played on that board in that season.
std::optional<BoardRow> LeaderboardStore::Row(const std::string& board, int season,
                                              const std::string& account) {
    auto rows = RowsOf(board, season, {account});
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.begin()->second);
}

// Accounts without a row are left out of the map, so callers must not expect an entry for each id
// they gave. An id given twice comes back once.
std::map<std::string, BoardRow> LeaderboardStore::RowsOf(const std::string& board, int season,
                                                         const std::vector<std::string>& accounts) {
    if (m_IsShared)
        return SharedRowsOf(board, season, accounts);
    const BoardOrder& order = OrderOf(board, season);
    std::map<std::string, int> positions;
    for (const std::string& account : accounts)
        if (const auto position = order.PositionOf(account))
            positions.emplace(account, *position);
    std::map<std::string, BoardRow> rows;
    if (positions.empty())
        return rows;
    const std::vector<std::string> placed(std::views::keys(positions).begin(),
                                          std::views::keys(positions).end());
    // A game's players have mostly played lately, so their rows are kept from their last game.
    KeptBoard& kept = Kept(board, season);
    KeepRows(kept, placed);
    // The position goes into the copy and not into the kept row, because another account's result
    // can move it without touching this row.
    for (const auto& [account, position] : positions)
        if (const auto row = kept.Rows.find(account); row != kept.Rows.end())
            rows.emplace(account, row->second.Row).first->second.Position = position;
    return rows;
}

// Another lane's or server's change reaches this order only with its notice, which may come after the
// writer has answered: a player who sent a result there and asks here would not find the row that the
// answer told of. So the rows are read first, and an order that does not hold them as the store does is
// read again.
std::map<std::string, BoardRow> LeaderboardStore::SharedRowsOf(const std::string& board, int season,
                                                               const std::vector<std::string>& accounts) {
    std::map<std::string, BoardRow> rows;
    for (BoardRow& row :
         ReadRows(m_Database.Read(kRowsOfAccounts, {board, int64_t(season), IdsOf(accounts)}))) {
        // The id is copied out first, because the row that holds it is moved in the same call.
        std::string account = row.Account;
        rows.emplace(std::move(account), std::move(row));
    }
    const auto isAsStored = [&](const BoardOrder& order) {
        // This holds for an empty map too, so accounts that have no row in the store do not cause
        // the order to be read again.
        return std::ranges::all_of(rows,
                                   [&](const auto& entry) { return IsPlacedAsStored(order, entry.second); });
    };
    if (!isAsStored(OrderOf(board, season))) {
        // With the entry gone, the next OrderOf reads the order from the database. The version
        // moves because whatever was written from the old order may be out of date.
        std::erase_if(m_Orders, [&](const KeptBoard& kept) { return kept.Id == std::pair(board, season); });
        ++m_Version;
    }
    // Asked for again rather than reused, since the order checked above may just have been erased.
    const BoardOrder& order = OrderOf(board, season);
    // A row that the order does not hold even now, because it went between the two reads, gets
    // position 0, which no placed account has.
    for (auto& [account, row] : rows)
        row.Position = order.PositionOf(account).value_or(0);
    return rows;
}

std::optional<int> LeaderboardStore::PositionOf(const std::string& board, int season,
                                                const std::string& account) {
    return OrderOf(board, season).PositionOf(account);
}

// Makes room for `adding` more rows once they would pass kRowsKept. The rows of the top kTopKept
// positions stay, since they are shown most often, and all others go.
void LeaderboardStore::MakeRoom(KeptBoard& kept, size_t adding) {
    if (kept.Rows.size() + adding <= kRowsKept)
        return;
    // An account without a position counts as one place below the top, so its row goes too.
    std::erase_if(kept.Rows, [&](const auto& entry) {
        return kept.Order.PositionOf(entry.first).value_or(kTopKept + 1) > kTopKept;
    });
}

// Sees to it that the kept rows of `accounts` are complete. A row that SaveRows put in without its
// figures over all seasons counts as missing, and the read replaces it whole.
void LeaderboardStore::KeepRows(KeptBoard& kept, const std::vector<std::string>& accounts) {
    std::vector<std::string> missing;
    for (const std::string& account : accounts)
        if (const auto row = kept.Rows.find(account); row == kept.Rows.end() || !row->second.HasTotals)
            missing.push_back(account);
    if (missing.empty())
        return;
    MakeRoom(kept, missing.size());
    for (BoardRow& row : ReadRows(
             m_Database.Read(kRowsOfAccounts, {kept.Id.first, int64_t(kept.Id.second), IdsOf(missing)}))) {
        std::string account = row.Account;
        kept.Rows.insert_or_assign(std::move(account), KeptRow{std::move(row), true});
    }
}

// Takes one of three ways: a shared store reads the rows and checks the order against them, one
// server takes the top from the kept rows, and places further down are read without being kept, so
// that paging through a board does not push out the rows in use.
std::vector<BoardRow> LeaderboardStore::Rows(const std::string& board, int season, int offset, int limit) {
    // A pointer, because the shared way may drop this entry and has to go on with the one read in
    // its place.
    KeptBoard* kept = &Kept(board, season);
    std::vector<std::string> accounts = kept->Order.Accounts(offset, limit);
    const auto readRows = [&] {
        return ReadRows(m_Database.Read(kRowsOfAccounts, {board, int64_t(season), IdsOf(accounts)}));
    };
    std::vector<BoardRow> read;
    if (m_IsShared) {
        // As with a row asked for by its account: the rows and the board's size are read first, and an order
        // that does not hold them as the store does is read again, so that the top has what another lane or
        // server wrote before its notice comes.
        read = readRows();
        // The rows alone cannot show that one is missing from the order, because they are asked
        // for by the order's own accounts. If the order has 12 accounts and the store 13, just the
        // count tells.
        const int64_t stored =
            std::stoll(m_Database
                           .Read("SELECT count(*) FROM leaderboard_rows WHERE board = ? AND season = ?",
                                 {board, int64_t(season)})
                           .front());
        // Three things have to agree: the size of the board, a stored row for each account of the
        // page, and the figures by which each row was placed.
        const bool isAsStored = stored == kept->Order.Size() && read.size() == accounts.size() &&
                                std::ranges::all_of(read, [&](const BoardRow& row) {
                                    return IsPlacedAsStored(kept->Order, row);
                                });
        if (!isAsStored) {
            std::erase_if(m_Orders,
                          [&](const KeptBoard& each) { return each.Id == std::pair(board, season); });
            ++m_Version;
            kept = &Kept(board, season);
            accounts = kept->Order.Accounts(offset, limit);
            read = readRows();
        }
    }
    if (accounts.empty())
        return {};
    // The last place reached decides: offset 0 with 10 accounts reaches place 10, and the page
    // counts as top if that is within kTopKept. The sum is made in 64 bits so that a large offset
    // cannot overflow.
    const bool isTop = !m_IsShared && int64_t(offset) + std::ssize(accounts) <= kTopKept;
    if (isTop)
        KeepRows(*kept, accounts);
    else if (!m_IsShared)
        read = readRows();
    std::vector<BoardRow> rows;
    for (int index = 0; index < std::ssize(accounts); ++index) {
        if (isTop) {
            const auto row = kept->Rows.find(accounts[index]);
            if (row == kept->Rows.end())
                continue;
            rows.push_back(row->second.Row);
        } else {
            // The SELECT promises no order, so each row is looked up by account to follow the
            // board's order.
            const auto row = std::ranges::find(read, accounts[index], &BoardRow::Account);
            if (row == read.end())
                continue;
            rows.push_back(std::move(*row));
        }
        // Counted from the place in the list and not from the rows found: at offset 10 the third
        // account is 13th even if the second had no row and was skipped.
        rows.back().Position = offset + index + 1;
    }
    return rows;
}

// Writes the rows whole, replacing what the accounts had for that board and season, and brings the
// kept order and rows into line. AllGames and AllWins are not columns of this table and are not
// stored here.
void LeaderboardStore::SaveRows(const std::string& board, int season, const std::vector<BoardRow>& rows) {
    if (rows.empty())
        return;
    // One statement for each row, or on Postgres a single one that unpacks a JSON list. The ninth
    // value and the last json_extract are both `changed`, matching the columns of the table by
    // position.
    if (m_IsRowByRow)
        for (const BoardRow& row : rows)
            m_Database.Write("INSERT INTO leaderboard_rows VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT "
                             "(board, season, account) DO UPDATE SET stars = excluded.stars, rank = "
                             "excluded.rank, grace = excluded.grace, games = excluded.games, wins = "
                             "excluded.wins, changed = excluded.changed",
                             {board, int64_t(season), row.Account, int64_t(row.Stars), row.Rank,
                              int64_t(row.Grace), int64_t(row.Games), int64_t(row.Wins), row.Changed});
    else
        m_Database.Write(
            "INSERT INTO leaderboard_rows SELECT CAST(?1 AS TEXT), CAST(?2 AS INTEGER), json_extract(value, "
            "'$.Account'), CAST(json_extract(value, '$.Stars') AS INTEGER), json_extract(value, '$.Rank'), "
            "CAST(json_extract(value, '$.Grace') AS INTEGER), CAST(json_extract(value, '$.Games') AS "
            "INTEGER), CAST(json_extract(value, '$.Wins') AS INTEGER), CAST(json_extract(value, "
            "'$.Changed') AS INTEGER) FROM json_each(?3) WHERE true ON CONFLICT (board, season, account) DO "
            "UPDATE SET stars = excluded.stars, rank = excluded.rank, grace = excluded.grace, games = "
            "excluded.games, wins = excluded.wins, changed = excluded.changed",
            {board, int64_t(season), Json::Write(rows)});
    ForgetKeptIfUndone();
    TellOthers(board, season);
    ++m_Version;
    // A board that is not kept is not read just for this: whoever asks for it next gets these rows
    // from the database.
    const auto found = std::ranges::find(m_Orders, std::pair(board, season), &KeptBoard::Id);
    if (found == m_Orders.end())
        return;
    for (const BoardRow& row : rows)
        found->Order.Put({row.Stars, row.Wins, row.Changed, row.Account});
    if (m_IsShared)
        return;
    // This comes after the order has the new figures, so that a player who has just risen into the
    // top keeps the row, and one who has just left it may lose it.
    MakeRoom(*found, rows.size());
    for (const BoardRow& row : rows) {
        const auto kept = found->Rows.find(row.Account);
        BoardRow held = row;
        held.Position = 0;
        if (kept == found->Rows.end()) {
            // Marked as lacking its totals, so that KeepRows reads it before it is shown, unless
            // SaveTotals fills them in first.
            found->Rows.emplace(row.Account, KeptRow{std::move(held), false});
            continue;
        }
        // The figures over all seasons are the totals', which are written apart.
        held.AllGames = kept->second.Row.AllGames;
        held.AllWins = kept->second.Row.AllWins;
        kept->second.Row = std::move(held);
    }
}

// Reads the database each time and gives empty totals for an account without any, whereas TotalsOf
// leaves such an account out.
BoardTotals LeaderboardStore::Totals(const std::string& board, const std::string& account) {
    const auto rows = m_Database.Read("SELECT json FROM leaderboard_totals WHERE board = ? AND account = ?",
                                      {board, account});
    return rows.empty() ? BoardTotals{} : Json::Read<BoardTotals>(rows.front());
}

// One server answers from memory where it can and reads the rest in one query. That an account has
// no totals is kept too, as an empty optional, so it is not asked for again.
std::map<std::string, BoardTotals> LeaderboardStore::TotalsOf(const std::string& board,
                                                              const std::vector<std::string>& accounts) {
    auto* kept = m_IsShared ? nullptr : &m_Totals[board];
    std::vector<std::string> missing;
    for (const std::string& account : accounts)
        if (!kept || !kept->contains(account))
            missing.push_back(account);
    std::map<std::string, BoardTotals> totals;
    if (!missing.empty())
        for (const std::string& row : m_Database.Read("SELECT json_object('Account', account, 'Totals', "
                                                      "json(json)) FROM leaderboard_totals WHERE board = ?1 "
                                                      "AND account IN (SELECT value FROM json_each(?2))",
                                                      {board, IdsOf(missing)})) {
            const Json::Value read = Json::Parse(row);
            totals.emplace(read.at("Account").as_string(), Json::FromValue<BoardTotals>(read.at("Totals")));
        }
    if (!kept)
        return totals;
    // The kept totals are copied into the answer before the clearing below, which would otherwise
    // lose them.
    for (const std::string& account : accounts)
        if (const auto found = kept->find(account); found != kept->end() && found->second)
            totals.emplace(account, *found->second);
    // When the limit would be passed, the board's kept totals all go at once, and just the ones
    // read now are put back.
    if (kept->size() + missing.size() > kRowsKept)
        kept->clear();
    for (const std::string& account : missing) {
        const auto read = totals.find(account);
        kept->insert_or_assign(account, read == totals.end() ? std::nullopt : std::optional(read->second));
    }
    return totals;
}

void LeaderboardStore::SaveTotals(const std::string& board,
                                  const std::map<std::string, BoardTotals>& totals) {
    // Nothing to write also means that the version stays, so replies written from it remain good.
    if (totals.empty())
        return;
    using Totals = std::pair<const std::string, BoardTotals>;
    WriteEach(
        m_Database, m_IsRowByRow, totals,
        [&](const Totals& each) {
            m_Database.Write(
                "INSERT INTO leaderboard_totals VALUES (?, ?, ?) ON CONFLICT (board, account) DO "
                "UPDATE SET json = excluded.json",
                {board, each.first, Json::Write(each.second)});
        },
        "INSERT INTO leaderboard_totals SELECT CAST(?1 AS TEXT), json_extract(value, '$.Account'), "
        "json_extract(value, '$.Json') FROM json_each(?2) WHERE true ON CONFLICT (board, account) "
        "DO UPDATE SET json = excluded.json",
        board,
        [](const Totals& each) {
            return Json::Object{{"Account", each.first}, {"Json", Json::Write(each.second)}};
        });
    ForgetKeptIfUndone();
    ++m_Version;
    if (!m_IsShared) {
        auto& kept = m_Totals[board];
        if (kept.size() + totals.size() > kRowsKept)
            kept.clear();
        for (const auto& [account, figures] : totals)
            kept.insert_or_assign(account, figures);
    }
    // Every season's row of the account on that board shows them.
    for (KeptBoard& kept : m_Orders) {
        if (kept.Id.first != board)
            continue;
        for (const auto& [account, figures] : totals)
            if (const auto row = kept.Rows.find(account); row != kept.Rows.end()) {
                row->second.Row.AllGames = figures.Games;
                row->second.Row.AllWins = figures.Wins;
                // A row that SaveRows added without totals is now complete. After a result whose
                // rows and totals are both saved, in that order, the next reply can therefore show
                // the row without a read.
                row->second.HasTotals = true;
            }
    }
}

// Gives nothing for an unknown game, and a game with a null Result for one that is stored but has
// no result yet.
std::optional<CountedGame> LeaderboardStore::Game(const std::string& gameId) {
    if (const auto kept = m_Games.find(gameId); kept != m_Games.end())
        return kept->second.Game;
    const auto rows = m_Database.Read(
        "SELECT json_object('Board', board, 'Result', json(result)) FROM leaderboard_games WHERE game_id = ?",
        {gameId});
    if (rows.empty())
        return std::nullopt;
    Json::Value game = Json::Parse(rows.front());
    Json::Value& result = game.as_object().at("Result");
    // A NULL column arrives as a JSON null. A real result is moved into shared, constant memory,
    // so copies of the game need not copy it.
    CountedGame counted{std::string(game.at("Board").as_string()),
                        result.is_null() ? nullptr : std::make_shared<const Json::Value>(std::move(result))};
    // A game without a result is not kept, because one may still be written to it.
    if (!m_IsShared && counted.Result) {
        if (m_Games.size() >= kGamesKept)
            m_Games.clear();
        m_Games.emplace(gameId, KeptGame{counted, std::nullopt});
    }
    return counted;
}

// `counted` is what CountedOf will answer for the game from then on while it is kept, so it must
// match what is passed to SaveCounted.
void LeaderboardStore::SaveGame(const std::string& gameId, const CountedGame& game,
                                const std::map<std::string, CountedChange>& counted) {
    const std::string result = game.Result ? StoredJson::Write(*game.Result) : "";
    // A game with a result replaces what is stored under its id. One without just claims the id:
    // if a row is there already, it stays with its board and its result.
    if (game.Result)
        m_Database.Write("INSERT INTO leaderboard_games VALUES (?, ?, ?) ON CONFLICT (game_id) DO UPDATE SET "
                         "board = excluded.board, result = excluded.result",
                         {gameId, game.Board, result});
    else
        m_Database.Write("INSERT OR IGNORE INTO leaderboard_games VALUES (?, ?, NULL)", {gameId, game.Board});
    ForgetKeptIfUndone();
    // The old entry has to go in either case, since emplace below would not replace it.
    m_Games.erase(gameId);
    if (m_IsShared || !game.Result)
        return;
    if (m_Games.size() >= kGamesKept)
        m_Games.clear();
    m_Games.emplace(gameId, KeptGame{game, counted});
}

std::optional<std::string> LeaderboardStore::GameOfPlay(const std::string& digest) {
    // The lock is named after the digest, so that requests about different plays do not wait for
    // each other, and it is taken before the read for the same reason as in CatchUp.
    m_Database.LockKey("leaderboard play " + digest);
    const auto rows = m_Database.Read("SELECT game_id FROM leaderboard_plays WHERE digest = ?", {digest});
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void LeaderboardStore::SavePlay(const std::string& digest, const std::string& gameId) {
    m_Database.Write("INSERT INTO leaderboard_plays VALUES (?, ?)", {digest, gameId});
}

// Reads the one change from the database, even when the game is kept. Its Written stays empty,
// which SaveCounted handles by writing the change out itself.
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

// A game kept by SaveGame has its changes already; one kept by Game gets them on the first call
// here. An empty map counts as an answer too, so a game with no changes is not read again.
std::map<std::string, CountedChange> LeaderboardStore::CountedOf(const std::string& gameId) {
    const auto kept = m_Games.find(gameId);
    if (kept != m_Games.end() && kept->second.Counted)
        return *kept->second.Counted;
    std::map<std::string, CountedChange> counted;
    for (const std::string& row : m_Database.Read(
             "SELECT json_object('Account', account, 'RecordedAt', recorded, 'Change', json(change)) FROM "
             "leaderboard_counted WHERE game_id = ?",
             {gameId})) {
        const Json::Value read = Json::Parse(row);
        auto change = Json::FromValue<LeaderboardChange>(read.at("Change"));
        // The text is made once here, before the change is moved away, so that replies can be put
        // together from it without writing the change anew.
        std::string written = Json::Write(change, kWire);
        counted.emplace(read.at("Account").as_string(),
                        CountedChange{std::move(change), DateTime{read.at("RecordedAt").to_number<int64_t>()},
                                      std::move(written)});
    }
    // Just a game that is already kept gets its changes added; none is put into m_Games from here.
    if (kept != m_Games.end())
        kept->second.Counted = counted;
    return counted;
}

// Writes to the database and nowhere else: the kept game gets these changes through SaveGame.
void LeaderboardStore::SaveCounted(const std::string& gameId, const std::vector<CountedChange>& counted) {
    if (counted.empty())
        return;
    const auto text = [](const CountedChange& change) {
        return change.Written.empty() ? Json::Write(change.Change, kWire) : change.Written;
    };
    WriteEach(
        m_Database, m_IsRowByRow, counted,
        [&](const CountedChange& change) {
            // There is no ON CONFLICT, unlike for rows and totals: the primary key is game and
            // account, so a second change for the same account in one game fails instead of
            // replacing the first.
            m_Database.Write("INSERT INTO leaderboard_counted VALUES (?, ?, ?, ?)",
                             {gameId, change.Change.VellowayId, change.RecordedAt.Ticks, text(change)});
        },
        "INSERT INTO leaderboard_counted SELECT CAST(?1 AS TEXT), json_extract(value, '$.Account'), "
        "CAST(json_extract(value, '$.Recorded') AS INTEGER), json_extract(value, '$.Change') FROM "
        "json_each(?2)",
        gameId,
        [&](const CountedChange& change) {
            return Json::Object{{"Account", change.Change.VellowayId},
                                {"Recorded", change.RecordedAt.Ticks},
                                {"Change", text(change)}};
        });
}

} // namespace Corvanta::Server
