#pragma once

#include "core/time/DateTime.h"

#include <string>

namespace Corvanta::Plexor::Client {

/// How long a request to the service, or the push channel's connection, may take.
inline constexpr TimeSpan kRequestTimeout = TimeSpan::FromSeconds(15);

/// Where the multiplayer service is, and how long a request to it may take.
class IMultiplayerConnectionSettings {
public:
    virtual ~IMultiplayerConnectionSettings() = default;

    /// Never ends in "/": an endpoint's path follows it.
    virtual std::string BaseUrl() const = 0;
    virtual TimeSpan Timeout() const = 0;
};

/// What a development build talks to: the server that the program was given (`--server`), or the private
/// one that `./play` starts. Every service derives from that one address, so this is a household's server
/// or a shared one alike.
class DevMultiplayerConnectionSettings : public IMultiplayerConnectionSettings {
public:
    std::string BaseUrl() const override;
    TimeSpan Timeout() const override { return kRequestTimeout; }
};

/// What a submission build, the one that players install, talks to: the same one address, since a
/// household runs its own server.
class LiveMultiplayerConnectionSettings : public IMultiplayerConnectionSettings {
public:
    std::string BaseUrl() const override;
    TimeSpan Timeout() const override { return kRequestTimeout; }
};

} // namespace Corvanta::Plexor::Client
