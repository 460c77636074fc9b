#include "multiplayer/client/PlexorBindings.h"

#include "multiplayer/client/AIUserIdProvider.h"
#include "multiplayer/client/OnlineAdapters.h"
#include "multiplayer/offline/OfflineGameEventAdapter.h"
#include "multiplayer/offline/OfflineLobbyAdapter.h"
#include "multiplayer/offline/OfflineMultiplayerWebsocket.h"
#include "multiplayer/push/OnlineMultiplayerWebsocket.h"
#include "multiplayer/push/WebsocketMessageCache.h"
#include "multiplayer/push/presence/InboundHeartbeatManager.h"
#include "multiplayer/push/presence/OutboundHeartbeatManager.h"
#include "multiplayer/push/presence/WebsocketConnectedPlayersCache.h"

namespace Corvanta::Plexor::Client::PlexorBindings {

using namespace Websocket;

// There is one service, this household's or a shared one, and every device names it by the one server
// address (`ServiceAddresses`), whatever kind of build it is: so no development and live settings are bound,
// and the requests' time-out lives with the requests. JSON's two sets of options are constants
// (`JsonSettings.h`), with nothing to inject, and the channel's per-frame work runs on the engine's own
// frames (`NextFrame`), so neither is bound here.
// The order is the one in which the classes need one another, since each is made when first asked for.
void InstallBindings(Container& container) {
    container.Bind<Providers::AIUserIdProvider>().AlsoAs<Providers::IAIUserIdProvider>();

    container.Bind<OfflineGameEventAdapter>().AlsoAs<IOfflineGameEventAdapter>();
    container.Bind<OfflineLobbyAdapter>().AlsoAs<IOfflineLobbyAdapter>();
    container.Bind<OfflineMultiplayerWebsocket>().AlsoAs<IOfflineMultiplayerWebsocket>();

    container.Bind<Internal::RequestHelper>().Transient();
    container.Bind<OnlineGameEventAdapter>().AlsoAs<IOnlineGameEventAdapter>();
    container.Bind<OnlineLobbyAdapter>().AlsoAs<IOnlineLobbyAdapter>();
    container.Bind<OnlineMultiplayerWebsocket>().AlsoAs<IOnlineMultiplayerWebsocket>();

    container.Bind<WebsocketEvents>();
    container.Bind<WebsocketClientProvider>();
    container.Bind<WebsocketConnectionUrlProvider>();
    container.Bind<WebsocketConnectionManager>();
    container.Bind<WebsocketMessageProcessor>();
    container.Bind<WebsocketOutboundMessageManager>();
    container.Bind<WebsocketGroupManager>();

    // These work only through their subscriptions, so nobody would ask for them in time.
    container.Bind<WebsocketMessageCache>().Eager();
    container.Bind<WebsocketConnectedPlayersCache>().Eager();
    container.Bind<OutboundHeartbeatManager>().Eager();
    container.Bind<InboundHeartbeatManager>().Eager();
}

} // namespace Corvanta::Plexor::Client::PlexorBindings
