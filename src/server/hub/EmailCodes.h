#pragma once

#include "server/storage/Database.h"

#include <functional>
#include <optional>

namespace Corvanta::Server {

/// The codes that sign a player in through their mail. Each network that asks for an address's code holds
/// one of its own, so that a stranger's requests and guesses do not use up the owner's: a code is good for
/// one sign-in within 10 minutes, 5 wrong tries from the network that asked for it and 50 from all others,
/// and is void once that network asks for a newer one. Only its hash is kept. An address gets at most 5
/// codes an hour for each network, and 20 in all; each of its own places (a device or a network that has
/// signed in to it) 5 of its own, outside the 20, and only that place's wrong tries count against its code.
/// Addresses are given, and counted, in their canonical form.
class EmailCodes {
public:
    static constexpr int kLength = 6;
    static constexpr TimeSpan kValidFor = TimeSpan::FromMinutes(10);
    static constexpr int kWrongTries = 5, kWrongTriesInAll = 50;
    static constexpr int kRequestsPerNetwork = 5, kRequestsInAll = 20;

    /// A keyed hash (`Outbox::Signed`) names the networks that have signed in, so that a copy of the
    /// database alone does not tell which networks those were; without one, a plain hash does.
    explicit EmailCodes(Database& database, std::function<std::string(std::string_view)> keyedHash = {});

    /// Where a request comes from, as the address's limits count it: the device, if it has signed in to the
    /// address before; else the network, as a place of the address's own if the address has signed in from
    /// it before, so that the owner's own requests and tries are kept apart from whatever strangers ask;
    /// otherwise the network as it is.
    std::string PlaceOf(const std::string& address, const std::string& network,
                        const std::string& installation);
    /// Whether `PlaceOf` found one of the address's own places: a device or a network that signed in to it.
    static bool IsOwn(const std::string& place);
    /// A place of the address's own that is a sender known by other means, such as the child's account that
    /// asks for its parent's mail: `kind` and the sender's id name it.
    static std::string OwnPlace(std::string_view kind, const std::string& id);
    /// The device, and the network, have signed in to the address; each is known for 90 days after its last
    /// sign-in. An empty installation is no device.
    void RememberPlaces(const std::string& address, const std::string& installation,
                        const std::string& network);

    /// The new code, replacing the one that the place asked for before; none once the address has had its
    /// codes for the hour. A known device's requests count for itself alone, not in the address's 20.
    std::optional<std::string> Issue(const std::string& address, const std::string& place);

    /// Whether it is one of the address's codes; a right one uses them all up. A wrong one from elsewhere
    /// never counts against a known device's code.
    bool Redeem(const std::string& address, const std::string& place, std::string_view typed);

    /// Deletes the codes and requests that no longer count.
    void Sweep();

private:
    std::string NetworkHash(const std::string& network) const;

    Database& m_Database;
    std::function<std::string(std::string_view)> m_KeyedHash;
};

} // namespace Corvanta::Server
