/*
 * Establishes who sent a request from its authorization header. `Verify` takes one of two paths: a
 * bearer token is looked up among the hub's tokens, while basic credentials are checked against a
 * hash bound to the companion id. That check goes to memory first and to the database only on a
 * miss, and it may itself write the binding. Memory is filled only after a commit, so it never
 * runs ahead of the store.
 */
#include "server/multiplayer/Accounts.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"

#include <algorithm>

namespace Corvanta::Server {
namespace {

bool IsCompanionId(std::string_view userId) {
    constexpr size_t kMaxLength = 128;
    return userId.starts_with("COMPANION_APP_") && userId.size() <= kMaxLength &&
           std::ranges::all_of(userId, [](char c) { return c > ' ' && c <= '~'; });
}

/// The id and the secret; both empty unless the header is well formed.
std::pair<std::string, std::string> BasicCredentials(const std::string& header) {
    constexpr std::string_view kScheme = "Basic ";
    const std::string decoded =
        header.starts_with(kScheme) ? Bytes::TryFromBase64(header.substr(kScheme.size())).value_or("") : "";
    // Only the first colon splits, so "a:b:c" gives the id "a" and the secret "b:c". Text that
    // failed to decode is empty, has no colon and ends as an empty pair.
    const size_t colon = decoded.find(':');
    if (colon == decoded.npos)
        return {};
    return {decoded.substr(0, colon), decoded.substr(colon + 1)};
}

} // namespace

Accounts::Accounts(Database& database, HubTokens& hubTokens)
    : m_Database(database), m_HubTokens(hubTokens), m_HubAccounts(database) {
    database.Write("CREATE TABLE IF NOT EXISTS companion_accounts (user_id TEXT PRIMARY KEY, secret_hash "
                   "TEXT NOT NULL)");
}

Caller Accounts::Verify(const Request& request) {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string authorization = request.Header("authorization");
    std::string userId, hubToken;
    if (authorization.starts_with(kBearer)) {
        hubToken = authorization.substr(kBearer.size());
        userId = m_HubTokens.AccountOf(hubToken).value_or("");
    } else {
        const auto [companionId, secret] = BasicCredentials(authorization);
        // The order matters: `IsSecretOf` stores a binding for an id it has not seen, so the shape
        // of the id and an empty secret are ruled out before it runs.
        if (IsCompanionId(companionId) && !secret.empty() && IsSecretOf(companionId, secret))
            userId = companionId;
    }
    // Both paths report failure as an empty id, so this one check covers an unknown token, a
    // malformed header and a wrong secret alike.
    if (userId.empty())
        throw Refusal(Status::Unauthorized, "The caller could not be verified");
    return {userId,
            TryParseEnum<RunningPlatform>(request.Header("plexor.platform"))
                .value_or(RunningPlatform::LinuxPlayer),
            Strings::EqualsIgnoreCase(request.Header("plexor.crossplay"), "True"),
            request.Header("host"),
            request.Header("x-forwarded-proto") == "https",
            request.Network,
            hubToken,
            hubToken.empty() ? std::vector<std::string>()
                             : m_HubAccounts.Find(userId).value_or(PlayerProfile{}).BlockedUserIds};
}

// The secrets are long and random, so a fast hash is enough.
bool Accounts::IsSecretOf(const std::string& userId, const std::string& secret) {
    // Kept and compared as bytes; only the store's copy is written out, as each move would otherwise do.
    const std::string digest = Bytes::Sha256(userId + ":" + secret);
    // An id held in memory is decided here either way, without touching the database; a mismatch
    // does not fall through to the stored hash.
    if (const auto bound = m_Bound.find(userId); bound != m_Bound.end())
        return Bytes::SecretsEqual(bound->second, digest);
    const std::string hash = Bytes::ToHex(digest);
    const auto known =
        m_Database.Read("SELECT secret_hash FROM companion_accounts WHERE user_id = ?", {userId});
    // An id without a row is bound to the secret it came with, and passes the comparison below
    // because `known` is still empty.
    if (known.empty())
        m_Database.Write("INSERT INTO companion_accounts VALUES (?, ?)", {userId, hash});
    if (!known.empty() && !Bytes::SecretsEqual(known.front(), hash))
        return false;
    RememberOnceDurable(userId, digest);
    return true;
}

void Accounts::RememberOnceDurable(const std::string& userId, const std::string& digest) {
    // The callback captures copies, since the caller's strings may be gone by the time the commit
    // is reported. If two requests for one id queue before it, the second `emplace` changes
    // nothing.
    m_Database.AfterCommit([this, userId, digest](bool isDurable) {
        if (!isDurable)
            return;
        // Past the bound the ids are read again as they come.
        if (m_Bound.size() >= kMostRemembered)
            m_Bound.clear();
        m_Bound.emplace(userId, digest);
    });
}

} // namespace Corvanta::Server
