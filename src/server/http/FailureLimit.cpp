#include "server/http/FailureLimit.h"

#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/http/Router.h"
#include "server/storage/Database.h"

#include <algorithm>

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kFailuresKeptFor = TimeSpan::FromDays(1);
/// How many rows of keys that have all their attempts back each failure takes with it: more than one, so
/// that a limit that counts every request, such as the codes asked for by each network, keeps its rows to
/// about what its interval holds, and the minute's sweep finds few.
constexpr int64_t kRestoredTakenEach = 2;

int64_t Now() {
    return Clock::UtcNow().Ticks;
}

} // namespace

FailureLimit::FailureLimit(Database& database, std::string name, int burst, TimeSpan interval)
    : m_Database(database), m_Name(std::move(name)), m_Burst(burst), m_Interval(interval) {
    // When each key will have all its attempts back. Keyed by the name and the key alone on SQLite, so that
    // a count is one row of one tree, not a row, its key's index entry and a tree of rows besides.
    database.Write("CREATE TABLE IF NOT EXISTS failure_limits (name TEXT NOT NULL, key TEXT NOT NULL, "
                   "restored_at INTEGER NOT NULL, PRIMARY KEY (name, key)) WITHOUT ROWID");
    // By name first, so that each limit finds its own oldest rows without reading the others'.
    database.Write("CREATE INDEX IF NOT EXISTS failure_limits_by_name_and_time ON failure_limits (name, "
                   "restored_at)");
    database.AddSweep([&database, name = m_Name] {
        database.Write("DELETE FROM failure_limits WHERE name = ? AND restored_at <= ?", {name, Now()});
    });
}

void FailureLimit::Lock(const std::string& key) {
    m_Database.LockKey(m_Name + " " + key);
}

bool FailureLimit::Allows(const std::string& key) const {
    const auto restoredAt =
        m_Database.Read("SELECT restored_at FROM failure_limits WHERE name = ? AND key = ?", {m_Name, key});
    return restoredAt.empty() ||
           std::stoll(restoredAt.front()) <= Now() + (m_Interval * double(m_Burst - 1)).Ticks;
}

TimeSpan FailureLimit::WaitFor(const std::string& key) const {
    const auto restoredAt =
        m_Database.Read("SELECT restored_at FROM failure_limits WHERE name = ? AND key = ?", {m_Name, key});
    if (restoredAt.empty())
        return {};
    // Its next attempt comes back once it is owed no more than `burst - 1` intervals.
    return std::max(TimeSpan{}, TimeSpan{std::stoll(restoredAt.front()) -
                                         (m_Interval * double(m_Burst - 1)).Ticks - Now()});
}

void FailureLimit::Fail(const std::string& key) {
    const int64_t now = Now(), interval = m_Interval.Ticks;
    m_Database.Write("INSERT INTO failure_limits VALUES (?, ?, ?) ON CONFLICT (name, key) DO UPDATE SET "
                     "restored_at = CASE WHEN failure_limits.restored_at > ? THEN failure_limits.restored_at "
                     "ELSE ? END + ?",
                     {m_Name, key, now + interval, now, now, interval});
    TakeRestored(now);
}

bool FailureLimit::TryFail(const std::string& key) {
    const int64_t now = Now(), interval = m_Interval.Ticks;
    // The row is written, and so returned, only where the key had an attempt left.
    const bool isCounted =
        !m_Database
             .Write("INSERT INTO failure_limits VALUES (?, ?, ?) ON CONFLICT (name, key) DO UPDATE SET "
                    "restored_at = CASE WHEN failure_limits.restored_at > ? THEN failure_limits.restored_at "
                    "ELSE ? END + ? WHERE failure_limits.restored_at <= ? RETURNING restored_at",
                    {m_Name, key, now + interval, now, now, interval, now + interval * (m_Burst - 1)})
             .empty();
    if (isCounted)
        TakeRestored(now);
    return isCounted;
}

void FailureLimit::TakeRestored(int64_t now) {
    // A row whose key has all its attempts back counts for nothing, so a few of the oldest go now. After
    // the key's own row, and on PostgreSQL skipping those that another request holds, so that no request
    // waits here for another.
    m_Database.Write(
        m_Database.Location().IsPostgres()
            ? "DELETE FROM failure_limits WHERE name = ? AND key IN (SELECT key FROM failure_limits "
              "WHERE name = ? AND restored_at <= ? ORDER BY restored_at LIMIT ? FOR UPDATE SKIP "
              "LOCKED)"
            : "DELETE FROM failure_limits WHERE name = ? AND key IN (SELECT key FROM failure_limits "
              "WHERE name = ? AND restored_at <= ? ORDER BY restored_at LIMIT ?)",
        {m_Name, m_Name, now, kRestoredTakenEach});
}

void FailureLimit::Undo(const std::string& key) {
    m_Database.Write("UPDATE failure_limits SET restored_at = restored_at - ? WHERE name = ? AND key = ?",
                     {m_Interval.Ticks, m_Name, key});
}

void FailureLimit::Forget(const std::string& key) {
    m_Database.Write("DELETE FROM failure_limits WHERE name = ? AND key = ?", {m_Name, key});
}

NetworkShares::NetworkShares(Database& database, const std::string& name, Share own)
    : m_Limits{FailureLimit(database, name, own.Burst, own.Interval),
               FailureLimit(database, name + " (wider)", own.Burst * kWiderHolds,
                            own.Interval * (1.0 / kWiderHolds)),
               FailureLimit(database, name + " (widest)", own.Burst * kWiderHolds * kWiderHolds,
                            own.Interval * (1.0 / (kWiderHolds * kWiderHolds)))} {}

bool NetworkShares::TryFail(const std::string& network) {
    const auto holding = NetworksHolding(network);
    for (size_t level = 0; level < m_Limits.size(); ++level)
        if (level < holding.size() && !m_Limits[level].TryFail(holding[level])) {
            while (level-- > 0)
                m_Limits[level].Undo(holding[level]);
            return false;
        }
    return true;
}

void NetworkShares::Undo(const std::string& network) {
    const auto holding = NetworksHolding(network);
    for (size_t level = 0; level < m_Limits.size() && level < holding.size(); ++level)
        m_Limits[level].Undo(holding[level]);
}

bool NetworkShares::Allows(const std::string& network) const {
    const auto holding = NetworksHolding(network);
    for (size_t level = 0; level < m_Limits.size() && level < holding.size(); ++level)
        if (!m_Limits[level].Allows(holding[level]))
            return false;
    return true;
}

TimeSpan NetworkShares::WaitFor(const std::string& network) const {
    const auto holding = NetworksHolding(network);
    TimeSpan wait;
    for (size_t level = 0; level < m_Limits.size() && level < holding.size(); ++level)
        wait = std::max(wait, m_Limits[level].WaitFor(holding[level]));
    return wait;
}

GrowingWait::GrowingWait(Database& database, std::string name, int free, TimeSpan first, TimeSpan longest)
    : m_Database(database), m_Name(std::move(name)), m_Free(free), m_First(first), m_Longest(longest) {
    database.Write("CREATE TABLE IF NOT EXISTS growing_waits (name TEXT NOT NULL, key TEXT NOT NULL, "
                   "failures INTEGER NOT NULL, last_failed INTEGER NOT NULL, waits_until INTEGER NOT NULL, "
                   "PRIMARY KEY (name, key))");
    database.Write("CREATE INDEX IF NOT EXISTS growing_waits_by_time ON growing_waits (last_failed)");
    database.AddSweep([&database, name = m_Name] {
        database.Write("DELETE FROM growing_waits WHERE name = ? AND last_failed <= ?",
                       {name, Now() - kFailuresKeptFor.Ticks});
    });
}

void GrowingWait::Lock(const std::string& key) {
    m_Database.LockKey(m_Name + " " + key);
}

TimeSpan GrowingWait::WaitFor(const std::string& key) const {
    const auto until =
        m_Database.Read("SELECT waits_until FROM growing_waits WHERE name = ? AND key = ?", {m_Name, key});
    return until.empty() ? TimeSpan{} : std::max(TimeSpan{}, TimeSpan{std::stoll(until.front()) - Now()});
}

std::optional<std::pair<int, int64_t>> GrowingWait::Counted(const std::string& key) const {
    const auto row = m_Database.Read(
        "SELECT failures || ' ' || last_failed FROM growing_waits WHERE name = ? AND key = ?", {m_Name, key});
    if (row.empty())
        return std::nullopt;
    const auto fields = Strings::Split(row.front(), " ");
    return std::pair(std::stoi(fields.at(0)), std::stoll(fields.at(1)));
}

void GrowingWait::Write(const std::string& key, int failures, int64_t lastFailed) {
    int64_t waitsUntil = 0;
    if (failures > m_Free) {
        const int doublings = std::min(failures - m_Free - 1, 30);
        waitsUntil = lastFailed + std::min(m_Longest, m_First * double(int64_t(1) << doublings)).Ticks;
    }
    m_Database.Write("INSERT INTO growing_waits VALUES (?, ?, ?, ?, ?) ON CONFLICT (name, key) DO UPDATE SET "
                     "failures = excluded.failures, last_failed = excluded.last_failed, "
                     "waits_until = excluded.waits_until",
                     {m_Name, key, int64_t(failures), lastFailed, waitsUntil});
}

void GrowingWait::Fail(const std::string& key) {
    Lock(key);
    const int64_t now = Now();
    const auto counted = Counted(key);
    const int failures = counted && now - counted->second <= kFailuresKeptFor.Ticks ? counted->first : 0;
    Write(key, failures + 1, now);
}

void GrowingWait::Undo(const std::string& key) {
    Lock(key);
    const auto counted = Counted(key);
    if (counted && counted->first > 1)
        Write(key, counted->first - 1, counted->second);
    else if (counted)
        Forget(key);
}

void GrowingWait::Forget(const std::string& key) {
    m_Database.Write("DELETE FROM growing_waits WHERE name = ? AND key = ?", {m_Name, key});
}

void GrowingWait::ForgetWithin(const std::string& key) {
    m_Database.Write("DELETE FROM growing_waits WHERE name = ?1 AND (key = ?2 OR substr(key, 1, length(?2) + "
                     "1) = ?2 || ' ')",
                     {m_Name, key});
}

} // namespace Corvanta::Server
