#include "server/hub/HubTokens.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kLifetime = TimeSpan::FromDays(90), kUseRecordedEvery = TimeSpan::FromHours(1);

std::string UrlSafeBase64(std::string_view bytes) {
    std::string text = Bytes::ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text.substr(0, text.find('='));
}

} // namespace

HubTokens::HubTokens(Database& database) : m_Database(database) {
    database.Write("CREATE TABLE IF NOT EXISTS hub_tokens (hash TEXT PRIMARY KEY, account_id TEXT NOT NULL, "
                   "last_used INTEGER NOT NULL)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_tokens_by_use ON hub_tokens (last_used)");
    database.Write("CREATE INDEX IF NOT EXISTS hub_tokens_by_account ON hub_tokens (account_id)");
    database.AddSweep([this] {
        m_Database.Write("DELETE FROM hub_tokens WHERE last_used < ?", {(Clock::UtcNow() - kLifetime).Ticks});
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
    const std::string hash = HashOf(token);
    const auto rows =
        m_Database.Read("SELECT account_id || ' ' || last_used FROM hub_tokens WHERE hash = ?", {hash});
    if (rows.empty())
        return std::nullopt;
    const auto parts = Strings::Split(rows.front(), " ");
    const DateTime lastUsed{std::stoll(parts.at(1))};
    const DateTime now = Clock::UtcNow();
    if (now - lastUsed > kLifetime) {
        m_Database.Write("DELETE FROM hub_tokens WHERE hash = ?", {hash});
        return std::nullopt;
    }
    if (now - lastUsed > kUseRecordedEvery)
        m_Database.Write("UPDATE hub_tokens SET last_used = ? WHERE hash = ?", {now.Ticks, hash});
    return parts.at(0);
}

void HubTokens::EndAllBut(const std::string& accountId, std::string_view kept) {
    m_Database.Write("DELETE FROM hub_tokens WHERE account_id = ? AND hash != ?", {accountId, HashOf(kept)});
}

void HubTokens::End(std::string_view token) {
    m_Database.Write("DELETE FROM hub_tokens WHERE hash = ?", {HashOf(token)});
}

} // namespace Corvanta::Server
