#pragma once

#include "app/libs/reachability/PingResult.h"
#include "core/Event.h"
#include "core/async/Task.h"

namespace Corvanta::VLW::InternetReachability {

/// Whether our server can be reached.
class IInternetStatus {
public:
    virtual ~IInternetStatus() = default;

    /// Raised when the answer flips. The first answer raises nothing.
    Event<bool> OnInternetReachabilityChanged;

    /// False until the first ping has been answered.
    virtual bool InternetReachable() const = 0;

    // A ping of the caller's own, which changes nothing above.
    virtual Task<PingResult> SendPingAsync(std::string address) = 0;
    virtual Task<> SendPing(std::string address, std::function<void(PingResult)> onComplete) = 0;
};

} // namespace Corvanta::VLW::InternetReachability

namespace Corvanta {
using VLW::InternetReachability::IInternetStatus;
}
