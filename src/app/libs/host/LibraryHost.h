#pragma once

#include <memory>
#include <string>

namespace Corvanta::VLW {

/// What the libraries read of the game that embeds them: what it is, and where its services are. The game
/// installs its host once, as its program starts and before any library asks. A host answers with the game's
/// values of the moment, so the libraries follow a server address given on the command line.
class ILibraryHost {
public:
    virtual ~ILibraryHost() = default;

    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;

    virtual std::string ServerHost() const = 0; ///< The game server's host name.
    virtual std::string HubApi() const = 0;     ///< Ends in "/"; a function's name follows.
    virtual std::string
    Analytics() const = 0; ///< The analytics service; a path that starts with "/" follows.
    virtual std::string PingAddress() const = 0; ///< A host that answers ICMP echoes.

    /// Throws `std::logic_error` while none is installed: a library that guessed would talk to no server.
    static const ILibraryHost& Current();
    /// Replaces the one before.
    static void Install(std::shared_ptr<const ILibraryHost> host);
};

} // namespace Corvanta::VLW

namespace Corvanta {
using VLW::ILibraryHost;
}
