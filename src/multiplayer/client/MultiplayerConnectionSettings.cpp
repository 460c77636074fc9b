#include "multiplayer/client/MultiplayerConnectionSettings.h"

#include "app/config/ServiceAddresses.h"

namespace Corvanta::Plexor::Client {

std::string DevMultiplayerConnectionSettings::BaseUrl() const {
    return ServiceAddresses::Multiplayer();
}

std::string LiveMultiplayerConnectionSettings::BaseUrl() const {
    return ServiceAddresses::Multiplayer();
}

} // namespace Corvanta::Plexor::Client
