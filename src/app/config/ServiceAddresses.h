#pragma once

#include <string>
#include <string_view>

/// Where the remote services are. All derive from the one server URL.
namespace Corvanta::ServiceAddresses {

/// Throws `std::invalid_argument` unless it is an http or https address with a host and no query.
void SetServerUrl(std::string_view url);

/// Back to the packaged server.
void Reset();

/// Never ends in "/".
std::string ServerUrl();
std::string Host();
/// The port that the address names, else its scheme's own.
int Port();

// A path that starts with "/" follows these.
std::string Multiplayer();
std::string Leaderboards();
std::string Age();
std::string Analytics();

// These end in "/", and a name follows.
std::string HubApi();
std::string ParentalConsent();
std::string GameConfig();
std::string CompanionConfig();

} // namespace Corvanta::ServiceAddresses
