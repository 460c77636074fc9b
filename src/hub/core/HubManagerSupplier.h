#pragma once

#include "hub/core/HubManager.h"

namespace Corvanta {

/// How code outside the menus reaches the hub.
class HubManagerSupplier {
public:
    explicit HubManagerSupplier(HubManager& hubManager) : m_HubManager(hubManager) {}

    HubManager& Get() const { return m_HubManager; }
    /// There is always a hub, signed in or not.
    bool IsAvailable() const { return true; }
    bool IsAvailableAndLoggedIn() const { return m_HubManager.IsHubLoggedIn(); }

private:
    HubManager& m_HubManager;
};

} // namespace Corvanta
