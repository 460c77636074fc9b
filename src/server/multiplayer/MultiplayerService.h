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

    /// Serves the request `Args`, read where it was received. `answer` gets the verified caller and the
    /// arguments, and gives what the result holds.
    template <typename Args>
    void Add(auto answer);
    /// Serves the move's request `Args`, read with its event where it was received. `submit` gets the
    /// verified caller, the arguments and what was read of their event.
    template <typename Args>
    void AddMove(auto submit);
    /// Serves requests to `path`, whose body `read` reads into a `Read`: `answer` gets the verified caller
    /// and that.
    template <typename Read>
    void Serve(std::string_view path, auto read, auto answer);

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
