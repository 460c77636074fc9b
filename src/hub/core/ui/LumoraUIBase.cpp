/*
 * Passes view manager lookups and sound requests from the hub's views to the facade given to
 * Construct.
 */
#include "hub/core/ui/LumoraUIBase.h"

#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"

namespace Corvanta::VLW::Hub {

HubViewManager* LumoraUIBase::ViewManager() const {
    return m_HubManager ? m_HubManager->ViewManager() : nullptr;
}

void LumoraUIBase::PlaySfx(std::string_view id) const {
    PlayHubSfx(m_HubManager, id);
}

} // namespace Corvanta::VLW::Hub
