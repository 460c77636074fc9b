#pragma once

#include "core/time/DateTime.h"
#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

/// The codes in the links that the hub mails: 256 random bits each, good for one use by one account
/// until they run out. Only a hash is kept. An account has one live link of each kind: asking for one, or
/// using one, voids the others. A used or voided link is still known until it would have run out, so that
/// its page can say what became of it. An address is mailed at most 5 links an hour from the places that it
/// does not know, and 5 an hour from each of its own places (a device or a network that has signed in to
/// it), which strangers' requests never spend; each counted by its canonical form.
class AccountLinks {
public:
    /// The kinds of link, each opened by the page of its name under `/account/`.
    static constexpr const char* kReset = "reset";
    static constexpr const char* kVerify = "verify";
    static constexpr const char* kConsent = "consent";

    explicit AccountLinks(Database& database);
    /// Forgets the links and the counted mails that have run out.
    void Sweep();

    enum class State { Live, Used, Replaced };
    struct Link {
        std::string AccountId;
        std::string Address; ///< The one it was mailed to.
        AccountLinks::State State = State::Live;
    };

    /// The new link code for that purpose ("reset", "verify"), asked from `sender` (`EmailCodes::PlaceOf`);
    /// none once the address has had its mails for the hour from there.
    std::optional<std::string> Issue(const std::string& purpose, const std::string& accountId,
                                     const std::string& address, const std::string& sender,
                                     TimeSpan validFor);

    /// None for a code that was never issued for that purpose, or has run out.
    std::optional<Link> Find(const std::string& purpose, std::string_view code);
    /// Whose it is while it is live, without using it up.
    std::optional<std::string> AccountOf(const std::string& purpose, std::string_view code);
    /// Whose it is while it is live; it is used up, and the account's others of its kind are void.
    std::optional<std::string> Redeem(const std::string& purpose, std::string_view code);

    /// The account's live links of that kind are void, as when its address changes.
    void Replace(const std::string& purpose, const std::string& accountId);

    void RemoveAccount(const std::string& accountId, const std::string& address);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
