#pragma once

#include "hub/core/HubHost.h"

namespace Corvanta {

struct Edition;

/// The hub's view of this game: the switches of the running edition, the packaged settings and the server
/// that the command line chose. It reads them afresh at each question, so it agrees with the game. It is
/// installed before `main` runs.
class CorvantaHubHost : public IHubHost {
public:
    HubSwitches Switches() const override;
    HubGameSettings GameSettings() const override;
    HubServiceAddresses ServiceAddresses() const override;

    static HubSwitches SwitchesOf(const Edition& edition);
};

} // namespace Corvanta
