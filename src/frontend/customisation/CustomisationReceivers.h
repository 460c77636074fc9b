#pragma once

#include "core/async/Task.h"
#include "multiplayer/records/CustomisationData.h"

#include <string>

namespace Corvanta {

/// The lobby screen takes a seat's new look back from the customisation screen.
class ILobbyCustomisationReceiver {
public:
    virtual ~ILobbyCustomisationReceiver() = default;
    /// Runs on by itself; a failure is logged.
    virtual Task<> SetCustomisationData(std::string userId, CustomisationData data, int playerSlotIndex) = 0;
};

/// The player-count selection of a local game takes the device's new look back.
class ILocalCustomisationReceiver {
public:
    virtual ~ILocalCustomisationReceiver() = default;
    virtual void SetCustomisationData(const CustomisationData& data) = 0;
};

} // namespace Corvanta
