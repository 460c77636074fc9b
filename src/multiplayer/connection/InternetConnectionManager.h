#pragma once

#include "app/libs/reachability/IInternetStatus.h"
#include "multiplayer/connection/IInternetConnectionManager.h"

namespace Corvanta {

/// Passes on what the pinger finds. The state of the push channel plays no part.
class InternetConnectionManager : public IInternetConnectionManager, public Tracked {
public:
    explicit InternetConnectionManager(IInternetStatus& status) : m_Status(status) {
        status.OnInternetReachabilityChanged.Add(this, std::ref(OnInternetReachabilityChanged));
    }

    bool InternetReachable() const override { return m_Status.InternetReachable(); }

private:
    IInternetStatus& m_Status;
};

} // namespace Corvanta
