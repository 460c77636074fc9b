/*
 * Looks screens up in the container by type and hands each one its managers on its first fetch.
 * `Initialise` has to run before the first `GetViewState`, which dereferences both cached
 * pointers.
 */
#include "hub/core/screens/HubViewStateFactory.h"

#include "core/Log.h"
#include "hub/core/screens/HubViewState.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

void HubViewStateFactory::Initialise(HubManager& hubManager, HubViewManager& hubViewManager) {
    m_CachedHubManager = &hubManager;
    m_CachedHubViewManager = &hubViewManager;
    m_SpawnedViewStateInstances.clear();
}

HubViewState* HubViewStateFactory::GetViewState(HubViewStateType type) {
    HubViewState* state = m_Container.TryResolve<HubViewState>(type);
    if (!state) {
        Log::Error("ERROR: Missing view state mapping: " + ToString(type));
        return nullptr;
    }
    if (std::ranges::find(m_SpawnedViewStateInstances, state) == m_SpawnedViewStateInstances.end()) {
        state->Attach(*m_CachedHubManager, *m_CachedHubViewManager);
        m_SpawnedViewStateInstances.push_back(state);
    }
    return state;
}

void HubViewStateFactory::Destroy() {
    // The list is kept, so a screen fetched later is not attached again; its cleared awake flag
    // makes the next entry rebuild it.
    for (HubViewState* state : m_SpawnedViewStateInstances)
        state->OnDestroy();
}

} // namespace Corvanta::VLW::Hub
