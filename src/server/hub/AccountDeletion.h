#pragma once

#include "server/hub/HubAccounts.h"
#include "server/hub/HubTokens.h"

namespace Corvanta::Server {

/// Deleting an account leaves nothing of it in the hub's tables: its sign-ins, codes, links, saves,
/// mail, friendships and requests on both sides, reports by or about it, and every block that names it.
class AccountDeletion {
public:
    AccountDeletion(Database& database, HubAccounts& accounts, HubTokens& tokens);

    void Erase(const PlayerProfile& account, const std::string& address);

    /// The subject of the mail that asks a parent's consent.
    static const std::string_view kConsentSubject;

private:
    Database& m_Database;
    HubAccounts& m_Accounts;
    HubTokens& m_Tokens;
};

} // namespace Corvanta::Server
