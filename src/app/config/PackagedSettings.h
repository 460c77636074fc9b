#pragma once

#include <string>

namespace Corvanta {

/// Pages outside the game, each empty where whoever ships it has none: the game then offers no way there.
struct PackagedLinks {
    std::string PrivacyPolicy, Terms, Support;
    std::string StorePage; ///< Ends in "/"; a product's name follows.
    std::string AndroidWebStore, IosWebStore, IosAppStore;
};

/// What whoever ships the game decides: the contents of assets/settings.json.
struct PackagedSettings {
    std::string ProductName, Identifier, Version, Changelist;
    std::string HubGame;      ///< By name.
    std::string ServerUrl;    ///< Unless the command line gives another.
    std::string AnalyticsKey; ///< CORVANTA_ANALYTICS_KEY overrides it. Never log it.
    std::string PingAddress;  ///< Answers ICMP echoes.
    PackagedLinks Links;

    /// Read on first use. A missing or damaged file throws, and the message names it.
    static const PackagedSettings& Current();
    static void SetCurrent(PackagedSettings settings);
    static void Reset();
};

} // namespace Corvanta
