#pragma once

#include "core/Event.h"

namespace Corvanta {

class IInternetConnectionManager {
public:
    virtual ~IInternetConnectionManager() = default;

    Event<bool> OnInternetReachabilityChanged;

    virtual bool InternetReachable() const = 0;
};

/// For the simulator, which has no business asking.
class DummyInternetConnectionManager : public IInternetConnectionManager {
public:
    bool InternetReachable() const override {
        throw std::logic_error("InternetReachable is not implemented");
    }
};

} // namespace Corvanta
