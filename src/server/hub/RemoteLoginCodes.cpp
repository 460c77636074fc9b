#include "server/hub/RemoteLoginCodes.h"

#include "core/data/Bytes.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kValidFor = TimeSpan::FromMinutes(10);

std::string HashOf(std::string_view code) {
    return Bytes::ToHex(Bytes::Sha256(ShortCodes::Normalise(code)));
}

} // namespace

RemoteLoginCodes::RemoteLoginCodes(Database& database, Draw draw)
    : m_Database(database), m_Draw(std::move(draw)) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_remote_codes (hash TEXT PRIMARY KEY, installation_id TEXT "
                   "NOT NULL UNIQUE, expires INTEGER NOT NULL, account_id TEXT)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_remote_codes_by_expiry ON hub_remote_codes (expires)");
}

void RemoteLoginCodes::Sweep() {
    m_Database.Write("DELETE FROM hub_remote_codes WHERE expires < ?", {Clock::UtcNow().Ticks});
}

RemoteLoginCode RemoteLoginCodes::Issue(const std::string& installationId) {
    const DateTime now = Clock::UtcNow();
    for (;;) {
        // The installation's own code still counts until the new one replaces it, so that the screen
        // never shows the same code again as if it were new.
        std::string code = m_Draw(kLength);
        if (!ShortCodes::IsFitToShow(code) ||
            !m_Database
                 .Read("SELECT hash FROM hub_remote_codes WHERE hash = ? AND expires >= ?",
                       {HashOf(code), now.Ticks})
                 .empty())
            continue;
        // A code that has run out may come round again before the sweep has taken it.
        m_Database.Write("DELETE FROM hub_remote_codes WHERE hash = ? OR installation_id = ?",
                         {HashOf(code), installationId});
        m_Database.Write("INSERT INTO hub_remote_codes VALUES (?, ?, ?, NULL)",
                         {HashOf(code), installationId, (now + kValidFor).Ticks});
        return {Guid::New(), std::move(code), now + kValidFor, installationId, std::nullopt};
    }
}

bool RemoteLoginCodes::Exists(std::string_view typed) {
    return !m_Database
                .Read("SELECT hash FROM hub_remote_codes WHERE hash = ? AND expires >= ?",
                      {HashOf(typed), Clock::UtcNow().Ticks})
                .empty();
}

// A code that was given already keeps its account: nobody who guesses it can put another in its place.
bool RemoteLoginCodes::Attach(std::string_view typed, const std::string& accountId) {
    const std::string hash = HashOf(typed);
    if (m_Database
            .Read("SELECT hash FROM hub_remote_codes WHERE hash = ? AND expires >= ? AND account_id IS NULL",
                  {hash, Clock::UtcNow().Ticks})
            .empty())
        return false;
    m_Database.Write("UPDATE hub_remote_codes SET account_id = ? WHERE hash = ?", {accountId, hash});
    return true;
}

std::optional<std::string> RemoteLoginCodes::Claim(std::string_view typed,
                                                   const std::string& installationId) {
    const std::string hash = HashOf(typed);
    const auto accounts = m_Database.Read(
        "SELECT account_id FROM hub_remote_codes WHERE hash = ? AND installation_id = ? AND expires >= ? AND "
        "account_id IS NOT NULL",
        {hash, installationId, Clock::UtcNow().Ticks});
    if (accounts.empty())
        return std::nullopt;
    m_Database.Write("DELETE FROM hub_remote_codes WHERE hash = ?", {hash});
    return accounts.front();
}

} // namespace Corvanta::Server
