#include "server/multiplayer/LobbyStore.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "server/storage/StoredJson.h"

#include <functional>

namespace Corvanta::Server {
namespace {

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS lobbies (game_id TEXT PRIMARY KEY, room_code TEXT NOT NULL, is_finished "
    "INTEGER NOT NULL,"
    " is_listed INTEGER NOT NULL, expires INTEGER NOT NULL, json TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS lobbies_by_code ON lobbies (room_code) WHERE is_finished = 0",
    "CREATE INDEX IF NOT EXISTS finished_lobbies_by_code ON lobbies (room_code) WHERE is_finished != 0",
    "CREATE INDEX IF NOT EXISTS listed_lobbies ON lobbies (is_listed) WHERE is_listed = 1",
    "CREATE INDEX IF NOT EXISTS lobbies_by_expiry ON lobbies (expires)",
    "CREATE TABLE IF NOT EXISTS members (game_id TEXT REFERENCES lobbies ON DELETE CASCADE, user_id TEXT,"
    " PRIMARY KEY (game_id, user_id)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS members_by_user ON members (user_id)",
    "CREATE TABLE IF NOT EXISTS game_events (game_id TEXT REFERENCES lobbies ON DELETE CASCADE, event_id "
    "INTEGER,"
    " json TEXT NOT NULL, PRIMARY KEY (game_id, event_id))",
};

int64_t Now() {
    return Clock::UtcNow().Ticks;
}

} // namespace

// A record that cannot be read, stored before it would have been refused, must not break the listings
// that it is in: it is left out, and said once.
template <typename Record>
std::vector<Record> LobbyStore::ReadAll(const std::vector<std::string>& rows) {
    std::vector<Record> records;
    for (const std::string& row : rows)
        try {
            records.push_back(Json::Read<Record>(row));
        } catch (const Json::Exception& error) {
            if (m_Unreadable.insert(std::hash<std::string>()(row)).second)
                Log::Error(fmt::format("A stored record cannot be read, and is left out: {0}", error.what()));
        }
    return records;
}

std::optional<Lobby> LobbyStore::ReadFirst(const std::vector<std::string>& rows) {
    auto lobbies = ReadAll<Lobby>(rows);
    return lobbies.empty() ? std::nullopt : std::optional(std::move(lobbies.front()));
}

LobbyStore::LobbyStore(Database& database) : m_Database(database) {
    for (const char* statement : kSchema)
        database.Write(statement);
}

std::optional<Lobby> LobbyStore::Find(std::string_view gameId) {
    return ReadFirst(
        m_Database.Read("SELECT json FROM lobbies WHERE game_id = ? AND expires > ?", {gameId, Now()}));
}

std::optional<Json::Value> LobbyStore::FindRecord(std::string_view gameId) {
    const auto rows =
        m_Database.Read("SELECT json FROM lobbies WHERE game_id = ? AND expires > ?", {gameId, Now()});
    if (rows.empty())
        return std::nullopt;
    try {
        if (Json::Value record = Json::Parse(rows.front()); record.is_object())
            return record;
    } catch (const Json::Exception&) {
    }
    // Reported once, as every read of it is.
    ReadFirst(rows);
    return std::nullopt;
}

std::optional<Lobby> LobbyStore::FindByRoomCode(std::string_view roomCode) {
    return ReadFirst(
        m_Database.Read("SELECT json FROM lobbies WHERE room_code = ? AND is_finished = 0 AND expires > ?",
                        {roomCode, Now()}));
}

std::optional<Lobby> LobbyStore::FindFinishedByRoomCode(std::string_view roomCode) {
    return ReadFirst(m_Database.Read(
        "SELECT json FROM lobbies WHERE room_code = ? AND is_finished != 0 ORDER BY rowid DESC LIMIT 1",
        {roomCode}));
}

std::vector<Lobby> LobbyStore::OfMember(std::string_view userId) {
    return ReadAll<Lobby>(
        m_Database.Read("SELECT json FROM members JOIN lobbies USING (game_id)"
                        " WHERE user_id = ? AND is_finished = 0 AND expires > ? ORDER BY lobbies.rowid",
                        {userId, Now()}));
}

void LobbyStore::VisitWaitingInPublic(const std::function<bool(const Lobby&)>& take) {
    // A browser asks for a page of a few dozen, where reading every listed lobby would parse thousands.
    // Each read takes twice the last, so that a search that skips most lobbies walks the list about once.
    const int64_t now = Now();
    for (int64_t offset = 0, page = 64;; offset += page, page = std::min<int64_t>(page * 2, 4096)) {
        const std::vector<std::string> rows =
            m_Database.Read("SELECT json FROM lobbies WHERE is_listed = 1 AND expires > ? ORDER BY rowid"
                            " LIMIT ? OFFSET ?",
                            {now, page, offset});
        for (const Lobby& lobby : ReadAll<Lobby>(rows))
            if (!take(lobby))
                return;
        if (int64_t(rows.size()) < page)
            return;
    }
}

void LobbyStore::Save(const Lobby& lobby) {
    const LobbyInfo& info = lobby.Info;
    const bool isListed = lobby.IsWaiting() && info.LobbyVisibility == LobbyVisibility::OpenToPublic;
    const DateTime expires = lobby.IsWaiting() && lobby.Ttl ? Clock::UtcNow() + *lobby.Ttl : DateTime::Max();
    const std::string json = StoredJson::Write(lobby);
    m_Database.Write(
        "INSERT INTO lobbies (game_id, room_code, is_finished, is_listed, expires, json) VALUES (?1, ?2, ?3, "
        "?4, "
        "?5, ?6)"
        " ON CONFLICT (game_id) DO UPDATE SET is_finished = ?3, is_listed = ?4, expires = ?5, json = ?6,"
        " revision = lobbies.revision + 1",
        {info.GameId, info.LobbyRoomCode, int64_t(info.LobbyState == LobbyState::GameFinished),
         int64_t(isListed), expires.Ticks, json});

    m_Database.Write("DELETE FROM members WHERE game_id = ?", {info.GameId});
    for (const auto& userId : info.UserIds)
        m_Database.Write("INSERT INTO members VALUES (?, ?)", {info.GameId, userId});
}

void LobbyStore::Lock(std::string_view gameId) {
    m_Database.LockKey("lobby " + std::string(gameId));
}

void LobbyStore::Delete(std::string_view gameId) {
    m_Database.Write("DELETE FROM lobbies WHERE game_id = ?", {gameId});
}

void LobbyStore::DeleteExpired() {
    m_Database.Write("DELETE FROM lobbies WHERE expires <= ?", {Now()});
}

std::optional<bool> LobbyStore::IsMember(std::string_view gameId, std::string_view userId) {
    const auto rows =
        m_Database.Read("SELECT EXISTS (SELECT 1 FROM members WHERE game_id = ?1 AND user_id = ?2)"
                        " FROM lobbies WHERE game_id = ?1 AND expires > ?3",
                        {gameId, userId, Now()});
    return rows.empty() ? std::nullopt : std::optional(rows.front() == "1");
}

std::optional<LobbyStore::MoveRead> LobbyStore::ReadForMove(std::string_view gameId, std::string_view userId,
                                                            int64_t knownRevision) {
    // The first column only comes back: the count, a space, the revision, and a space and the record unless
    // the revision is the one known. The record is some kilobytes, which a move has no need to read again.
    const auto rows = m_Database.Read(
        "SELECT CAST(CASE WHEN EXISTS (SELECT 1 FROM members WHERE game_id = ?1 AND user_id = ?2) THEN "
        "(SELECT "
        "coalesce(max(event_id) + 1, 0) FROM game_events WHERE game_id = ?1) ELSE -1 END AS TEXT) || ' ' || "
        "CAST(revision AS TEXT) || CASE WHEN revision = ?4 THEN '' ELSE ' ' || json END FROM lobbies WHERE "
        "game_id = ?1 AND expires > ?3",
        {gameId, userId, Now(), knownRevision});
    static_assert(kNotMember == -1);
    if (rows.empty())
        return std::nullopt;
    const std::string_view row = rows.front();
    const size_t first = row.find(' '), second = row.find(' ', first + 1);
    MoveRead read{std::stoi(std::string(row.substr(0, first))),
                  std::stoll(std::string(row.substr(first + 1, second - first - 1))),
                  {}};
    if (second != std::string_view::npos)
        read.Lobby = row.substr(second + 1);
    return read;
}

int LobbyStore::EventCount(std::string_view gameId) {
    return std::stoi(
        m_Database.Read("SELECT coalesce(max(event_id) + 1, 0) FROM game_events WHERE game_id = ?", {gameId})
            .at(0));
}

void LobbyStore::AddEvent(const NetworkGameEvent& event, const std::string& record, bool isLast) {
    // A move writes nothing else, but for the readiness that a hand-over settles.
    const char* sql = "INSERT INTO game_events VALUES (?, ?, ?)";
    if (isLast)
        m_Database.WriteLast(sql, {event.GameId, event.EventId, record});
    else
        m_Database.Write(sql, {event.GameId, event.EventId, record});
}

std::vector<NetworkGameEvent> LobbyStore::Events(std::string_view gameId) {
    return ReadAll<NetworkGameEvent>(
        m_Database.Read("SELECT json FROM game_events WHERE game_id = ? ORDER BY event_id", {gameId}));
}

std::vector<NetworkGameEvent> LobbyStore::Events(std::string_view gameId, int first, int last) {
    return ReadAll<NetworkGameEvent>(
        m_Database.Read("SELECT json FROM game_events WHERE game_id = ? AND event_id "
                        ">= ? AND event_id <= ? ORDER BY event_id",
                        {gameId, first, last}));
}

} // namespace Corvanta::Server
