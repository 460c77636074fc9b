#pragma once

#include <string>

namespace Corvanta::VLW::Hub {

/// The signed-in player's profile, as the rest of the hub asks for it.
class IHubProfileManager {
public:
    virtual ~IHubProfileManager() = default;

    /// The account's id; empty while nobody is signed in.
    virtual std::string VellowayId() const = 0;
};

} // namespace Corvanta::VLW::Hub
