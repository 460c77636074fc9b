#include "server/hub/HubTokens.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kLifetime = TimeSpan::FromDays(90), kUseRecordedEvery = TimeSpan::FromHours(1);
/// Past this many, the kept tokens are forgotten and read again as they come.
constexpr size_t kMostKept = 16384;

std::string UrlSafeBase64(std::string_view bytes) {
    std::string text = Bytes::ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text.substr(0, text.find('='));
}

} // namespace

HubTokens::HubTokens(Database& database) : m_Database(database), m_IsKept(!database.Engine().IsShared()) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_tokens (hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
                   "last_used INTEGER NOT NULL)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_tokens_by_use ON hub_tokens (last_used)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_tokens_by_account ON hub_tokens (account_id)");
    database.AddSweep([this] {
        const DateTime oldest = Clock::UtcNow() - kLifetime;
        m_Database.Write("DELETE FROM hub_tokens WHERE last_used < ?", {oldest.Ticks});
        std::erase_if(m_Known, [&](const auto& known) { return known.second.LastUsed < oldest; });
    });
}

std::string HubTokens::Issue(const std::string& accountId) {
    const std::string token = UrlSafeBase64(Bytes::Random(32));
    m_Database.Write("INSERT INTO hub_tokens VALUES (?, ?, ?)",
                     {HashOf(token), accountId, Clock::UtcNow().Ticks});
    return token;
}

std::string HubTokens::HashOf(std::string_view token) {
    return Bytes::ToHex(Bytes::Sha256(token));
}

bool HubTokens::IsLive(std::string_view token) const {
    return !token.empty() && IsHashLive(HashOf(token));
}

bool HubTokens::IsHashLive(std::string_view hash) const {
    const auto rows = m_Database.Read("SELECT last_used FROM hub_tokens WHERE hash = ?", {hash});
    return !rows.empty() && Clock::UtcNow() - DateTime{std::stoll(rows.front())} <= kLifetime;
}

std::optional<std::string> HubTokens::AccountOf(std::string_view token) {
    if (token.empty())
        return std::nullopt;
    // Kept by the hash's bytes, so that a check from memory writes out no text of it.
    const std::string digest = Bytes::Sha256(token);
    const auto kept = m_Known.find(digest);
    bool isNew = kept == m_Known.end();
    Known known;
    if (!isNew) {
        known = kept->second;
    } else {
        const auto rows = m_Database.Read(
            "SELECT account_id || ' ' || last_used FROM hub_tokens WHERE hash = ?", {Bytes::ToHex(digest)});
        if (rows.empty())
            return std::nullopt;
        const auto parts = Strings::Split(rows.front(), " ");
        known = {parts.at(0), DateTime{std::stoll(parts.at(1))}};
    }
    const DateTime now = Clock::UtcNow();
    if (now - known.LastUsed > kLifetime) {
        m_Database.Write("DELETE FROM hub_tokens WHERE hash = ?", {Bytes::ToHex(digest)});
        m_Known.erase(digest);
        return std::nullopt;
    }
    if (now - known.LastUsed > kUseRecordedEvery) {
        m_Database.Write("UPDATE hub_tokens SET last_used = ? WHERE hash = ?",
                         {now.Ticks, Bytes::ToHex(digest)});
        known.LastUsed = now;
        isNew = true;
    }
    if (isNew)
        Remember(digest, known);
    return known.Account;
}

void HubTokens::Remember(const std::string& digest, const Known& known) {
    if (!m_IsKept)
        return;
    if (m_Known.size() >= kMostKept && !m_Known.contains(digest))
        m_Known.clear();
    m_Known.insert_or_assign(digest, known);
    // Once for each change, since a request's writes may be undone while the group's earlier ones are kept.
    m_Database.AfterCommit([this](bool isDurable) {
        if (!isDurable)
            m_Known.clear();
    });
}

void HubTokens::EndAllBut(const std::string& accountId, std::string_view kept) {
    m_Database.Write("DELETE FROM hub_tokens WHERE account_id = ? AND hash != ?", {accountId, HashOf(kept)});
    const std::string keptDigest = Bytes::Sha256(kept);
    std::erase_if(m_Known, [&](const auto& known) {
        return known.second.Account == accountId && known.first != keptDigest;
    });
}

void HubTokens::End(std::string_view token) {
    m_Database.Write("DELETE FROM hub_tokens WHERE hash = ?", {HashOf(token)});
    m_Known.erase(Bytes::Sha256(token));
}

} // namespace Corvanta::Server
