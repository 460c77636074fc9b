/*
 * Lets a test switch the network on and off, with pings that report the same flag as the property.
 */
#pragma once

#include "app/libs/reachability/IInternetStatus.h"

namespace Corvanta {

/// Reachable until a test says otherwise.
class FakeInternetStatus : public IInternetStatus, public TaskOwner {
public:
    using PingResult = VLW::InternetReachability::PingResult;

    void SetReachable(bool isReachable) {
        // The new value is stored before the event, so listeners that read `InternetReachable` see
        // it. Repeating a value, such as true at the start, raises nothing.
        if (std::exchange(m_IsReachable, isReachable) != isReachable)
            OnInternetReachabilityChanged(isReachable);
    }

    bool InternetReachable() const override { return m_IsReachable; }
    Task<PingResult> SendPingAsync(std::string address) override { co_return {address, m_IsReachable}; }
    Task<> SendPing(std::string address, std::function<void(PingResult)> onComplete) override {
        Invoke(onComplete, co_await SendPingAsync(address));
    }

private:
    bool m_IsReachable = true;
};

} // namespace Corvanta
