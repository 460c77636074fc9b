#pragma once

#include "core/Container.h"
#include "hub/core/screens/HubViewStateType.h"

#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;
class HubViewManager;
class HubViewState;

/// Finds the one screen of each type. The project's container owns the screens, each bound once under its
/// type (`BindHubScreen`); a type whose screen is not bound, such as the popups', gives null with an error
/// line.
class HubViewStateFactory {
public:
    explicit HubViewStateFactory(Container& container) : m_Container(container) {}

    /// Called by the view manager when it sets up: each screen fetched from now on gets both.
    void Initialise(HubManager& hubManager, HubViewManager& hubViewManager);

    HubViewState* GetViewState(HubViewStateType type);
    /// Without making it, or saying anything when it is missing.
    bool HasViewState(HubViewStateType type) const { return m_Container.IsBound<HubViewState>(type); }
    /// Ends every screen's view, so that a new hub UI builds new ones.
    void Destroy();

    /// In the order first fetched.
    const std::vector<HubViewState*>& SpawnedViewStates() const { return m_SpawnedViewStateInstances; }

private:
    Container& m_Container;
    HubManager* m_CachedHubManager = nullptr;
    HubViewManager* m_CachedHubViewManager = nullptr;
    std::vector<HubViewState*> m_SpawnedViewStateInstances;
};

/// Binds a screen class in the hub's container, under its type, for the whole run.
template <typename Screen>
void BindHubScreen(Container& container) {
    container.Bind<Screen>().template AlsoAs<HubViewState>().WithId(Screen::kType);
}

} // namespace Corvanta::VLW::Hub
