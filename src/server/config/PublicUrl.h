#pragma once

#include <string>
#include <string_view>

namespace Corvanta::Server {

/// Where the links that the hub mails lead. They are built from this alone, never from what a request says
/// of its own host, so that nobody can have a genuine link mailed that leads to another site.
struct PublicUrl {
    /// `configured` without its trailing slashes, as http://HOST[:PORT] or https://…, perhaps with a path
    /// that a proxy passes on; with none, where the server listens, a wildcard address named by the
    /// machine's host name. Anything else throws `std::invalid_argument` with the reason.
    static std::string Of(std::string_view configured, const std::string& listeningHost, int port);
};

} // namespace Corvanta::Server
