#pragma once

#include "server/multiplayer/GameEvents.h"
#include "server/multiplayer/Lobbies.h"

namespace Corvanta::Server {

/// Lobbies, game events and the push channel, under /multiplayer.
class MultiplayerService {
public:
    MultiplayerService(Router& router, Database& database, HubTokens& hubTokens);

    void OnAccountDeleted(const std::string& userId) { m_Lobbies.RemoveFromWaitingLobbies(userId); }

private:
    void AddLobbyRoutes();
    void AddGameRoutes();
    void AddPushRoutes();

    /// Serves the request `Args`. `answer` gets the verified caller, and gives what the result holds.
    template <typename Args>
    void Add(auto answer);

    template <typename... Outcomes, typename... Args>
    void Add(Outcomes (Lobbies::*... operations)(const Caller&, const Args&));

    Router& m_Router;
    Accounts m_Accounts;
    LobbyStore m_Store;
    PushChannel m_Channel;
    Lobbies m_Lobbies;
    GameEvents m_Events;
};

} // namespace Corvanta::Server
