#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

class FrontEndController;
namespace VLW::Hub {
class HubManager;
}

/// Where the menus will ask for a gamepad that went away. It holds what it needs, and asks nothing yet.
class ControllerReconnectManager : public Component {
public:
    void Construct(FrontEndController& frontEnd, VLW::Hub::HubManager& hub) {
        m_FrontEndController = &frontEnd;
        m_HubManager = &hub;
    }

private:
    FrontEndController* m_FrontEndController = nullptr;
    VLW::Hub::HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta
