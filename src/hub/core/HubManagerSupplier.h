#pragma once

#include "hub/core/HubManager.h"

namespace Corvanta {

/// How code outside the menus reaches the hub.
class HubManagerSupplier {
public:
    explicit HubManagerSupplier(HubManager& hubManager) : m_HubManager(hubManager) {}

    HubManager& Get() const { return m_HubManager; }
    bool IsAvailableAndLoggedIn() const { return m_HubManager.IsHubLoggedIn(); }

private:
    HubManager& m_HubManager;
};

} // namespace Corvanta
