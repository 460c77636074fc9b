/*
 * Keeps one row per account in `child_records`, a table the constructor makes if it is absent.
 * `IdOf` is the only method that inserts a row; the others read, update or delete it, so `IdOf`
 * has to run before a parent can be set or a resend counted.
 */
#include "server/age/ChildRecords.h"

#include "core/data/Bytes.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

constexpr int kResendsPerDay = 5;

} // namespace

ChildRecords::ChildRecords(Database& database) : m_Database(database) {
    database.Write(
        "CREATE TABLE IF NOT EXISTS child_records (child_id INTEGER PRIMARY KEY, account_id TEXT NOT "
        "NULL UNIQUE, parent_address TEXT NOT NULL, resend_day INTEGER NOT NULL, resends INTEGER NOT "
        "NULL)");
}

int ChildRecords::IdOf(const std::string& accountId) {
    const auto rows = m_Database.Read("SELECT child_id FROM child_records WHERE account_id = ?", {accountId});
    if (!rows.empty())
        return std::stoi(rows.front());
    for (;;) {
        const std::string bytes = Bytes::Random(4);
        uint32_t drawn = 0;
        std::memcpy(&drawn, bytes.data(), sizeof drawn);
        // Clearing the top bit keeps the number from turning negative: 0xFFFFFFFF becomes
        // 2147483647. Zero and ids already in use are drawn again.
        const int id = int(drawn & 0x7FFFFFFF);
        if (id == 0 ||
            !m_Database.Read("SELECT child_id FROM child_records WHERE child_id = ?", {int64_t(id)}).empty())
            continue;
        m_Database.Write("INSERT INTO child_records VALUES (?, ?, '', 0, 0)", {int64_t(id), accountId});
        return id;
    }
}

void ChildRecords::SetParent(const std::string& accountId, const std::string& parentAddress) {
    m_Database.Write("UPDATE child_records SET parent_address = ? WHERE account_id = ?",
                     {parentAddress, accountId});
}

std::string ChildRecords::ParentOf(const std::string& accountId) {
    const auto rows =
        m_Database.Read("SELECT parent_address FROM child_records WHERE account_id = ?", {accountId});
    return rows.empty() ? "" : rows.front();
}

bool ChildRecords::CountResend(const std::string& accountId) {
    const int64_t today = Clock::UtcNow().Ticks / TimeSpan::kTicksPerDay;
    // The count belongs to the day in `resend_day`, so the first call on another day has to zero
    // it before it is read.
    m_Database.Write(
        "UPDATE child_records SET resends = 0, resend_day = ? WHERE account_id = ? AND resend_day != ?",
        {today, accountId, today});
    const auto rows = m_Database.Read("SELECT resends FROM child_records WHERE account_id = ?", {accountId});
    // An account without a row is refused too. A count of 4 passes and becomes 5, and the next
    // call that day gets false.
    if (rows.empty() || std::stoi(rows.front()) >= kResendsPerDay)
        return false;
    m_Database.Write("UPDATE child_records SET resends = resends + 1 WHERE account_id = ?", {accountId});
    return true;
}

void ChildRecords::Remove(const std::string& accountId) {
    m_Database.Write("DELETE FROM child_records WHERE account_id = ?", {accountId});
}

} // namespace Corvanta::Server
