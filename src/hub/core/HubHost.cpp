#include "hub/core/HubHost.h"

#include <stdexcept>

namespace Corvanta::VLW::Hub {
namespace {

std::shared_ptr<const IHubHost>& Installed() {
    static std::shared_ptr<const IHubHost> host;
    return host;
}

} // namespace

const IHubHost& IHubHost::Current() {
    if (!Installed())
        throw std::logic_error("The game has installed no host for the hub");
    return *Installed();
}

void IHubHost::Install(std::shared_ptr<const IHubHost> host) {
    Installed() = std::move(host);
}

HubSwitches HubSwitches::Current() {
    return IHubHost::Current().Switches();
}

HubGameSettings HubGameSettings::Current() {
    return IHubHost::Current().GameSettings();
}

HubServiceAddresses HubServiceAddresses::Current() {
    return IHubHost::Current().ServiceAddresses();
}

} // namespace Corvanta::VLW::Hub
