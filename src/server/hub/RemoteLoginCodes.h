#pragma once

#include "hub/core/values/DomainValues.h"
#include "server/hub/ShortCodes.h"
#include "server/storage/Database.h"

#include <functional>

namespace Corvanta::Server {

using Lumora::Cloud::Shared::Domain::Values::RemoteLoginCode;

/// The codes with which a signed-in device signs in another. A code is good for 10 minutes and belongs to
/// the installation that asked for it: only that installation's poll gets the account it was given to,
/// and only once. An installation holds one code at a time; only hashes of codes are kept.
class RemoteLoginCodes {
public:
    static constexpr int kLength = 6;
    /// Draws a code of that length.
    using Draw = std::function<std::string(int length)>;

    explicit RemoteLoginCodes(Database& database, Draw draw = ShortCodes::Draw);

    /// A code that differs from every code still valid, the installation's own included, and that is fit
    /// to show. It replaces the installation's earlier code.
    RemoteLoginCode Issue(const std::string& installationId);
    bool Exists(std::string_view typed);
    /// What the code is known by, in the limits' counts: never the code itself.
    static std::string KeyOf(std::string_view typed);
    /// Deletes the codes that have run out.
    void Sweep();
    /// Whether the code was there to be given, and to nobody yet.
    bool Attach(std::string_view typed, const std::string& accountId);
    /// The account that the code was given to, once; none while it waits.
    std::optional<std::string> Claim(std::string_view typed, const std::string& installationId);
    /// Voids every code given to the account and not yet claimed, as ending its sign-ins must: a device
    /// that a code was given to before then is not signed in by it after.
    void VoidGivenTo(const std::string& accountId);

private:
    Database& m_Database;
    Draw m_Draw;
};

} // namespace Corvanta::Server
