#pragma once

#include "multiplayer/client/ILobbyAdapter.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/client/PlexorBindings.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "support/game/FakeWebSockets.h"
#include "support/game/TestServices.h"

namespace Corvanta {

/// The whole multiplayer client: over real sockets if it is given a server, and over the fakes otherwise.
struct TestClient : TestServices {
    explicit TestClient(const std::string& serverUrl = "") {
        if (!serverUrl.empty()) {
            UseServer(serverUrl);
            m_RealSockets = CreateWebSocketFactory();
        }
        Restart();
    }

    /// A new client, which knows only what the store had saved.
    void Restart() {
        Services.reset();
        Store->LoseUnsaved();
        BindInto(Services.emplace());
        Services->BindInstance<IWebSocketFactory>(m_RealSockets ? *m_RealSockets : Sockets);
        Plexor::Client::PlexorBindings::InstallBindings<Plexor::Client::DevMultiplayerConnectionSettings>(
            *Services);
        Services->Bind<OnlineGameMessageManager>();
        Services->Bind<OfflineGameMessageManager>();
        Services->Start();
    }

    template <typename Service>
    Service& Get() {
        return Services->Resolve<Service>();
    }

    auto& Channel() { return Get<Plexor::Client::IOnlineMultiplayerWebsocket>(); }

    FakeWebSockets Sockets;
    std::optional<Container> Services;

private:
    std::unique_ptr<IWebSocketFactory> m_RealSockets;
};

} // namespace Corvanta
