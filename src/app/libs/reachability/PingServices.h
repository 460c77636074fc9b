#pragma once

#include "app/libs/reachability/PingResult.h"
#include "core/async/Task.h"

namespace Corvanta::VLW::InternetReachability {

class IPingService : public TaskOwner {
public:
    virtual std::string RecommendedAddress() const = 0;

    /// Every failure is a result.
    virtual Task<PingResult> PingAsync(std::string address) = 0;
};

/// An empty POST, which must be answered with a success.
class WebRequestPingService : public IPingService {
public:
    std::string RecommendedAddress() const override;
    Task<PingResult> PingAsync(std::string address) override;
};

/// One ICMP echo to a host name or an IPv4 address. It fails where the system lets no user send one.
class PingService : public IPingService {
public:
    std::string RecommendedAddress() const override;
    Task<PingResult> PingAsync(std::string address) override;
};

/// The same echo, aimed at the multiplayer service.
class EnginePingService : public PingService {
public:
    std::string RecommendedAddress() const override;
};

} // namespace Corvanta::VLW::InternetReachability
