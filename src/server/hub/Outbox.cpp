#include "server/hub/Outbox.h"

#include "core/data/Json.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kKept = TimeSpan::FromDays(7), kRelayedFor = TimeSpan::FromDays(1);

/// After the nth failure: 2 to the nth minutes, up to an hour.
TimeSpan RetryDelay(int attempts) {
    return TimeSpan::FromMinutes(std::min(60, 1 << std::min(attempts, 6)));
}

} // namespace

Outbox::Outbox(Database& database, bool isReader) : m_Database(database) {
    if (isReader && database.Read("SELECT name FROM sqlite_master WHERE name = 'hub_outbox'").empty())
        database.Read("CREATE TEMPORARY TABLE hub_outbox (number, recipient, subject, text, attempts)");
    if (!isReader)
        database.Write("CREATE TABLE IF NOT EXISTS hub_outbox (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "written INTEGER NOT NULL, recipient TEXT NOT NULL, subject TEXT NOT NULL, text TEXT "
                       "NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, next_attempt INTEGER NOT NULL, sent "
                       "INTEGER NOT NULL DEFAULT 0)");
}

void Outbox::Add(const std::string& to, const std::string& subject, const std::string& text) {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("DELETE FROM hub_outbox WHERE written < ?", {(now - kKept).Ticks});
    m_Database.Write("INSERT INTO hub_outbox (written, recipient, subject, text, next_attempt) VALUES (?, ?, "
                     "?, ?, ?)",
                     {now.Ticks, to, subject, text, now.Ticks});
}

std::vector<Mail> Outbox::List(const std::string& to) {
    if (to.empty())
        return Select("SELECT json_array(number, recipient, subject, text, attempts) FROM hub_outbox ORDER "
                      "BY number",
                      {});
    return Select("SELECT json_array(number, recipient, subject, text, attempts) FROM hub_outbox WHERE "
                  "recipient = ? ORDER BY number",
                  {to});
}

std::vector<Mail> Outbox::Unsent() {
    const DateTime now = Clock::UtcNow();
    return Select(
        "SELECT json_array(number, recipient, subject, text, attempts) FROM hub_outbox WHERE sent = "
        "0 AND next_attempt <= ? AND written >= ? ORDER BY number",
        {now.Ticks, (now - kRelayedFor).Ticks});
}

void Outbox::MarkSent(int64_t number) {
    m_Database.Write("UPDATE hub_outbox SET sent = 1 WHERE number = ?", {number});
}

void Outbox::MarkFailed(int64_t number) {
    const auto attempts = m_Database.Read("SELECT attempts FROM hub_outbox WHERE number = ?", {number});
    if (attempts.empty())
        return;
    const int64_t count = std::stoll(attempts.front()) + 1;
    m_Database.Write("UPDATE hub_outbox SET attempts = ?, next_attempt = ? WHERE number = ?",
                     {count, (Clock::UtcNow() + RetryDelay(int(count))).Ticks, number});
}

std::vector<Mail> Outbox::Select(const char* sql, Database::Parameters parameters) {
    std::vector<Mail> mails;
    for (const std::string& row : m_Database.Read(sql, parameters)) {
        const Json::Array columns = Json::Parse(row).as_array();
        mails.push_back({columns.at(0).to_number<int64_t>(), std::string(columns.at(1).as_string()),
                         std::string(columns.at(2).as_string()), std::string(columns.at(3).as_string()),
                         columns.at(4).to_number<int>()});
    }
    return mails;
}

} // namespace Corvanta::Server
