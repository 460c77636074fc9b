/*
 * Returns process-wide state to its starting point, one service after another, mostly through each
 * service's own Reset. Nothing is discovered automatically, so a service that gains static state
 * needs a line here.
 */
#include "app/StaticServices.h"

#include "ai/AIManager.h"
#include "ai/AutomateAIGames.h"
#include "app/config/PackagedSettings.h"
#include "app/config/RemoteConfig.h"
#include "app/config/ServiceAddresses.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/storage/WhoAmI.h"
#include "app/libs/web/WebRequest.h"
#include "endgame/achievements/Achievements.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "multiplayer/client/PlexorSettings.h"
#include "tutorials/FrontEndFTUE.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

void ResetStaticServices() {
    AutomateAIGames::Reset();
    AIManager::Seed = -1;
    RemoteConfig::Reset();
    KWSExtensions::Reset();
    VLW::KWS::KWSHelper::Reset();
    // Achievements are cleared by initialising them again with empty arguments, so this call must
    // follow any change to the parameters of Init.
    VLW::Achievements::Achievements::Init({}, {}, {});
    WebRequest::Reset();
    Platform::Reset();
    PersistentStorage::Reset();
    WhoAmI::m_IdCached.reset();
    ServiceAddresses::Reset();
    PackagedSettings::Reset();
    Plexor::Client::PlexorSettings::Reset();
    FrontEndFTUE::Reset();
}

} // namespace Corvanta
