#pragma once

#include "hub/core/values/Social.h"

#include <optional>

namespace Corvanta::VLW::Hub {

/// The welcome screen, as the screen manager hands it the tab to open once it has checked the privacy
/// consent.
class IWelcome {
public:
    virtual ~IWelcome() = default;
    virtual void SetDesiredTab(std::optional<HubTabType> tab) = 0;
};

} // namespace Corvanta::VLW::Hub
