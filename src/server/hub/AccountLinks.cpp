#include "server/hub/AccountLinks.h"

#include "core/data/Bytes.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kMailWindow = TimeSpan::FromHours(1);
constexpr int kMailsPerWindow = 5;

std::string HashOf(const std::string& purpose, std::string_view code) {
    return Bytes::ToHex(Bytes::Sha256(purpose + ":" + std::string(code)));
}

} // namespace

AccountLinks::AccountLinks(Database& database) : m_Database(database) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_links (hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
                   "expires INTEGER NOT NULL)");
    database.Write("CREATE TABLE IF NOT EXISTS hub_link_mails (address TEXT NOT NULL, at INTEGER NOT NULL)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_link_mails_by_address ON hub_link_mails (address, at)");
}

std::optional<std::string> AccountLinks::Issue(const std::string& purpose, const std::string& accountId,
                                               const std::string& address, TimeSpan validFor) {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("DELETE FROM hub_link_mails WHERE at <= ?", {(now - kMailWindow).Ticks});
    m_Database.Write("DELETE FROM hub_links WHERE expires < ?", {now.Ticks});
    const auto mails = m_Database.Read("SELECT count(*) FROM hub_link_mails WHERE address = ?", {address});
    if (std::stoi(mails.front()) >= kMailsPerWindow)
        return std::nullopt;

    const std::string code = Bytes::ToHex(Bytes::Random(32));
    m_Database.Write("INSERT INTO hub_link_mails VALUES (?, ?)", {address, now.Ticks});
    m_Database.Write("INSERT INTO hub_links VALUES (?, ?, ?)",
                     {HashOf(purpose, code), accountId, (now + validFor).Ticks});
    return code;
}

std::optional<std::string> AccountLinks::AccountOf(const std::string& purpose, std::string_view code) {
    if (code.empty())
        return std::nullopt;
    const auto rows = m_Database.Read("SELECT account_id FROM hub_links WHERE hash = ? AND expires >= ?",
                                      {HashOf(purpose, code), Clock::UtcNow().Ticks});
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::optional<std::string> AccountLinks::Redeem(const std::string& purpose, std::string_view code) {
    auto account = AccountOf(purpose, code);
    if (account)
        m_Database.Write("DELETE FROM hub_links WHERE hash = ?", {HashOf(purpose, code)});
    return account;
}

void AccountLinks::RemoveAccount(const std::string& accountId, const std::string& address) {
    m_Database.Write("DELETE FROM hub_links WHERE account_id = ?", {accountId});
    m_Database.Write("DELETE FROM hub_link_mails WHERE address = ?", {address});
}

} // namespace Corvanta::Server
