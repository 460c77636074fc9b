#pragma once

#include "core/Container.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/content/DataProvider.h"
#include "support/game/TestServices.h"

namespace Corvanta {

/// One device's project container, with the multiplayer client and the lobbies on the real tables.
/// Build a game's container as a child of `Project`.
class TestDevice {
public:
    /// `rebind` may replace bindings before the container starts.
    using Rebind = std::function<void(Container&)>;

    explicit TestDevice(TestServices& services, const Rebind& rebind = {});

    /// Another device beside it, with a companion id of its own. It shares the process's store, so it
    /// is for online games only.
    static std::unique_ptr<TestDevice> NewPhone(TestServices& services);

    template <typename T>
    T& Get() {
        return Project.Resolve<T>();
    }
    ILobbyManager& Lobbies() { return Get<ILobbyManager>(); }
    ICurrentLobbyProvider& CurrentLobby() { return Get<ICurrentLobbyProvider>(); }
    Plexor::Client::IOnlineMultiplayerWebsocket& Websocket() {
        return Get<Plexor::Client::IOnlineMultiplayerWebsocket>();
    }
    std::string UserId(GameModeType mode) {
        return Get<IPlayerNetworkIdManager>().GetForGameMode(mode).value();
    }

    /// A waiting lobby with only its host, who spectates in a companion game. Invite-only unless `isPublic`.
    LobbyPtr CreateLobby(GameModeType mode, int seatCount, const std::string& mapId = "Brennor",
                         bool isPublic = false);

    /// Opens the push channel if need be, and joins a companion lobby as a player who is ready.
    LobbyPtr JoinByRoomCode(const std::string& roomCode, const std::string& name);
    void ConnectWebsocket();

    /// Fills the free seats with guests in pass-and-play and with computer players otherwise, starts the
    /// game and makes its lobby current. There are no events yet.
    LobbyPtr StartGame(LobbyPtr lobby, AIPlayerType difficulty = AIPlayerType::Easy);
    LobbyPtr StartLocalGame(GameModeType mode, int seatCount, const std::string& mapId = "Brennor") {
        return StartGame(CreateLobby(mode, seatCount, mapId));
    }

    DataProvider Tables;

private:
    std::unique_ptr<PlayerNetworkIdManager> m_OwnIds;

public:
    Container Project;
};

/// The services with one device on them. Local lobbies work at once; online ones after `UseServer`.
struct TestLobbies : TestServices, TestDevice {
    explicit TestLobbies(const Rebind& rebind = {}) : TestDevice(*this, rebind) {}
};

} // namespace Corvanta
