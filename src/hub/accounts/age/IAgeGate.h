#pragma once

#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"

#include <functional>
#include <optional>

namespace Corvanta::VLW::Hub {

/// The hub's age gate, as the sign-in hands it the signed-in profile and asks it to route the player on.
class IAgeGate {
public:
    using LoginFlowCallback = std::function<void(HubPlayerProfile)>;

    virtual ~IAgeGate() = default;

    virtual void SetDesiredTab(std::optional<HubTabType> tab) = 0;
    virtual void SetHubPlayerProfile(HubPlayerProfile profile) = 0;
    /// At once for an account that has been through the gate before; else once the player has entered a
    /// date of birth. `onComplete` may be empty.
    virtual void CheckAgeGateAndRoute(LoginFlowCallback onComplete) = 0;
};

} // namespace Corvanta::VLW::Hub
