#include "app/StaticServices.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/WhoAmI.h"
#include "app/libs/web/WebRequest.h"
#include "multiplayer/client/PlexorSettings.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

void ResetStaticServices() {
    WebRequest::Reset();
    Platform::Reset();
    PersistentStorage::Reset();
    WhoAmI::Initialise();
    ServiceAddresses::Reset();
    PackagedSettings::Reset();
    Plexor::Client::PlexorSettings::Reset();
}

} // namespace Corvanta
