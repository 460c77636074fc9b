#include "server/hub/AccountLinks.h"

#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"
#include "server/hub/EmailCodes.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kMailWindow = TimeSpan::FromHours(1);
/// An hour's links for one address: from the places that it does not know together, and from each place of
/// its own.
constexpr int kMailsPerWindow = 5, kMailsPerOwnPlace = 5;

// How a row keeps its state.
constexpr int64_t kLive = 0, kUsed = 1, kReplaced = 2;

std::string HashOf(const std::string& purpose, std::string_view code) {
    return Bytes::ToHex(Bytes::Sha256(purpose + ":" + std::string(code)));
}

/// Every live link of that kind for the account is void. Rows kept from before links had a kind are void
/// with every kind: what they were for is not known.
void ReplaceLive(Database& database, const std::string& purpose, const std::string& accountId) {
    database.Write("UPDATE hub_links SET state = ? WHERE account_id = ? AND purpose IN (?, '') AND state = ?",
                   {kReplaced, accountId, purpose, kLive});
}

} // namespace

AccountLinks::AccountLinks(Database& database) : m_Database(database) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_links (hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
                   "expires INTEGER NOT NULL)");
    if (database.Read("SELECT name FROM pragma_table_info('hub_links') WHERE name = 'purpose'").empty()) {
        database.Write("ALTER TABLE hub_links ADD COLUMN purpose TEXT NOT NULL DEFAULT ''");
        database.Write("ALTER TABLE hub_links ADD COLUMN address TEXT NOT NULL DEFAULT ''");
        database.Write("ALTER TABLE hub_links ADD COLUMN state INTEGER NOT NULL DEFAULT 0");
    }
    database.Write("CREATE INDEX IF NOT EXISTS hub_links_by_account ON hub_links (account_id, purpose)");
    database.Write("CREATE TABLE IF NOT EXISTS hub_link_mails (address TEXT NOT NULL, at INTEGER NOT NULL)");
    // Who asked for each, so that strangers' asks never spend an owner's own.
    if (database.Read("SELECT name FROM pragma_table_info('hub_link_mails') WHERE name = 'sender'").empty())
        database.Write("ALTER TABLE hub_link_mails ADD COLUMN sender TEXT NOT NULL DEFAULT ''");
    database.Write("CREATE INDEX IF NOT EXISTS hub_link_mails_by_address ON hub_link_mails (address, at)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_links_by_expiry ON hub_links (expires)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_link_mails_by_time ON hub_link_mails (at)");
}

void AccountLinks::Sweep() {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("DELETE FROM hub_link_mails WHERE at <= ?", {(now - kMailWindow).Ticks});
    m_Database.Write("DELETE FROM hub_links WHERE expires < ?", {now.Ticks});
}

std::optional<std::string> AccountLinks::Issue(const std::string& purpose, const std::string& accountId,
                                               const std::string& address, const std::string& sender,
                                               TimeSpan validFor) {
    // The address's count is held until the request ends, so that asks that come together on several lanes
    // or servers are counted one after another. It is the canonical form's own.
    m_Database.LockKey("links " + address);
    const DateTime now = Clock::UtcNow();
    const int64_t since = (now - kMailWindow).Ticks;
    // What has run out waits for the sweep, so the hour's mails are counted by their time.
    // An own place counts its own; every other place counts with the others, which never reach it.
    const auto mails =
        EmailCodes::IsOwn(sender)
            ? m_Database.Read(
                  "SELECT count(*) FROM hub_link_mails WHERE address = ? AND sender = ? AND at > ?",
                  {address, sender, since})
            : m_Database.Read("SELECT count(*) FROM hub_link_mails WHERE address = ? AND sender NOT LIKE "
                              "'device %' AND at > ?",
                              {address, since});
    if (std::stoi(mails.front()) >= (EmailCodes::IsOwn(sender) ? kMailsPerOwnPlace : kMailsPerWindow))
        return std::nullopt;

    const std::string code = Bytes::ToHex(Bytes::Random(32));
    m_Database.Write("INSERT INTO hub_link_mails (address, at, sender) VALUES (?, ?, ?)",
                     {address, now.Ticks, sender});
    ReplaceLive(m_Database, purpose, accountId);
    m_Database.Write("INSERT INTO hub_links (hash, account_id, expires, purpose, address, state) "
                     "VALUES (?, ?, ?, ?, ?, ?)",
                     {HashOf(purpose, code), accountId, (now + validFor).Ticks, purpose, address, kLive});
    return code;
}

std::optional<AccountLinks::Link> AccountLinks::Find(const std::string& purpose, std::string_view code) {
    if (code.empty())
        return std::nullopt;
    const auto rows = m_Database.Read(
        "SELECT json_array(account_id, address, state) FROM hub_links WHERE hash = ? AND expires >= ?",
        {HashOf(purpose, code), Clock::UtcNow().Ticks});
    if (rows.empty())
        return std::nullopt;
    const Json::Value row = Json::Parse(rows.front());
    const int64_t state = row.at(2).as_int64();
    return Link{.AccountId = std::string(row.at(0).as_string()),
                .Address = std::string(row.at(1).as_string()),
                .State = state == kLive   ? State::Live
                         : state == kUsed ? State::Used
                                          : State::Replaced};
}

std::optional<std::string> AccountLinks::AccountOf(const std::string& purpose, std::string_view code) {
    auto link = Find(purpose, code);
    if (!link || link->State != State::Live)
        return std::nullopt;
    return std::move(link->AccountId);
}

std::optional<std::string> AccountLinks::Redeem(const std::string& purpose, std::string_view code) {
    auto account = AccountOf(purpose, code);
    if (!account)
        return std::nullopt;
    ReplaceLive(m_Database, purpose, *account);
    m_Database.Write("UPDATE hub_links SET state = ? WHERE hash = ?", {kUsed, HashOf(purpose, code)});
    return account;
}

void AccountLinks::Replace(const std::string& purpose, const std::string& accountId) {
    ReplaceLive(m_Database, purpose, accountId);
}

void AccountLinks::RemoveAccount(const std::string& accountId, const std::string& address) {
    m_Database.Write("DELETE FROM hub_links WHERE account_id = ?", {accountId});
    m_Database.Write("DELETE FROM hub_link_mails WHERE address = ?", {address});
}

} // namespace Corvanta::Server
