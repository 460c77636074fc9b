#include "multiplayer/client/PlexorBindings.h"

#include "multiplayer/client/FrameEvents.h"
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

// Each class is made when first asked for, so the order is only the one to read them in.
void Detail::InstallAdaptersAndChannels(Container& container) {
    container.Bind<Internal::RequestHelper>().Transient();
    container.Bind<OfflineGameEventAdapter>().AlsoAs<IOfflineGameEventAdapter>();
    container.Bind<OnlineGameEventAdapter>().AlsoAs<IOnlineGameEventAdapter>();
    container.Bind<OfflineLobbyAdapter>().AlsoAs<IOfflineLobbyAdapter>();
    container.Bind<OnlineLobbyAdapter>().AlsoAs<IOnlineLobbyAdapter>();
    container.Bind<OfflineMultiplayerWebsocket>().AlsoAs<IOfflineMultiplayerWebsocket>();
    container.Bind<OnlineMultiplayerWebsocket>().AlsoAs<IOnlineMultiplayerWebsocket>();

    // These work only through their subscriptions, so nobody would ask for them in time.
    container.Bind<WebsocketMessageCache>().Eager();
    container.Bind<WebsocketConnectedPlayersCache>().Eager();
    container.Bind<WebsocketClientProvider>();
    container.Bind<WebsocketConnectionUrlProvider>();
    container.Bind<WebsocketConnectionManager>();
    container.Bind<WebsocketMessageProcessor>();
    container.Bind<WebsocketOutboundMessageManager>();
    container.Bind<OutboundHeartbeatManager>().Eager();
    container.Bind<InboundHeartbeatManager>().Eager();
    container.Bind<WebsocketGroupManager>();
    container.Bind<WebsocketEvents>();

    container.Bind<Internal::FrameEvents>().AlsoAs<Internal::IFrameEvents>();
}

} // namespace Corvanta::Plexor::Client::PlexorBindings
