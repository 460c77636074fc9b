#pragma once

#include <memory>
#include <string>

namespace Corvanta::VLW::Hub {

/// The switches the hub asks about: how the hub was built, and what the device it runs on is.
/// The defaults are those of a phone build.
struct HubSwitches {
    // The hub's own.
    bool IsLumoraConsoleSupportAvailable = true;
    bool IsSubmissionBuild = true; ///< For players: no developer sign-ins.
    bool IsTargetingConsolePlatform = false;
    bool IsControllerEnabled = false;
    bool ArePushNotificationsEnabled = false;

    // The device.
    bool IsAndroid = true;
    bool IsIos = false;
    bool IsMobile = true;
    bool IsConsole = false;

    bool operator==(const HubSwitches&) const = default;

    /// The embedding game's, as its host says now.
    static HubSwitches Current();
};

/// Where the links of the hub's settings and of the maker's store pages lead.
struct HubLinks {
    std::string PrivacyPolicy, Terms;
    std::string StorePage; ///< Ends in "/"; a product's name follows.
    std::string AndroidWebStore, IosWebStore, IosAppStore;
};

/// What the hub shows of the game that embeds it, and sends with its requests.
struct HubGameSettings {
    std::string ProductName, Identifier, Version;
    std::string HubGame; ///< Which of the maker's games it is, by name.
    HubLinks Links;

    static HubGameSettings Current();
};

/// Where the game's server is. The hub's own paths ("/api/", "/auth/", "/assets/", ...) follow `ServerUrl`.
struct HubServiceAddresses {
    std::string ServerUrl;       ///< Never ends in "/".
    std::string Age;             ///< The age service; a path that starts with "/" follows.
    std::string ParentalConsent; ///< Ends in "/"; a consent function's name follows.

    static HubServiceAddresses Current();
};

/// What the hub reads of the game that embeds it, besides the services it binds. The game installs its
/// host once, as its program starts and before anything builds the hub. A host answers with the game's
/// values of the moment, so the hub follows a server address given on the command line.
class IHubHost {
public:
    virtual ~IHubHost() = default;

    virtual HubSwitches Switches() const = 0;
    virtual HubGameSettings GameSettings() const = 0;
    virtual HubServiceAddresses ServiceAddresses() const = 0;

    /// Throws `std::logic_error` while none is installed: a hub that guessed would talk to no server.
    static const IHubHost& Current();
    /// Replaces the one before.
    static void Install(std::shared_ptr<const IHubHost> host);
};

} // namespace Corvanta::VLW::Hub

namespace Corvanta {
using VLW::Hub::HubGameSettings;
using VLW::Hub::HubLinks;
using VLW::Hub::HubServiceAddresses;
using VLW::Hub::HubSwitches;
using VLW::Hub::IHubHost;
} // namespace Corvanta
