#pragma once

#include "hub/core/screens/HubViewStateType.h"

#include <optional>

namespace Corvanta::VLW::Hub {

class HubManager;
class HubViewManager;

/// The one logout behind every logout button of the hub.
class ILogoutButtonController {
public:
    virtual ~ILogoutButtonController() = default;
    /// Signs out, then shows `stateToPush` on an empty stack, or closes the hub when there is none.
    virtual void OnLogoutButtonPressed(std::optional<HubViewStateType> stateToPush = std::nullopt) = 0;
};

/// Signs the player out of every login provider and the hub, forgets the profile, the friends, the groups
/// and the chat, and then leaves the hub, shows the given screen, or starts the welcome flow again in a game
/// whose welcome flow may not be skipped. Screens make one for the facade when they need it.
class LogoutButtonController : public ILogoutButtonController {
public:
    explicit LogoutButtonController(HubManager& hubManager);

    void OnLogoutButtonPressed(std::optional<HubViewStateType> stateToPush = std::nullopt) override;

private:
    void OnLoggedOut(std::optional<HubViewStateType> stateToPush);

    HubManager& m_HubManager;
    HubViewManager* m_HubViewManager;
};

} // namespace Corvanta::VLW::Hub
