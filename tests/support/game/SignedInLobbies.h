#pragma once

#include "app/switches/Edition.h"
#include "multiplayer/lobbies/messages/LobbyMessageManagers.h"
#include "support/game/TestLobbies.h"

namespace Corvanta {

/// A device whose player is signed in to the hub. The server admits no hub accounts, so this keeps the
/// online lobbies with the local ones, where a test can also play the other members.
struct SignedInLobbies : TestLobbies {
    static constexpr const char* kMe = "me";

    SignedInLobbies() : TestLobbies(ServeOnlineLocally) {
        Edition::SetCurrent(Edition::Desktop());
        Hub.Account.emplace().VellowayId = kMe;
    }

    ILobbyMessageManager& Service() { return Get<IOfflineLobbyMessageManager>(); }

    /// Somebody joins from another device. The cache knows nothing of it.
    void StrangerJoins(const std::string& gameId, const std::string& userId, bool isReady) {
        Service()
            .JoinGameAsync(gameId, LobbyUserData::CreatePlayer(userId, userId, {}, "", "", {}, isReady), {})
            .Result();
    }

private:
    struct LocalService : LobbyMessageManagerBase, IOnlineLobbyMessageManager {
        LocalService(Plexor::Client::IOfflineLobbyAdapter& adapter, IInternetConnectionManager& internet)
            : LobbyMessageManagerBase(adapter, internet) {}
    };

    static void ServeOnlineLocally(Container& project) {
        project.Unbind<IOnlineLobbyMessageManager>();
        project.Bind<IOnlineLobbyMessageManager, LocalService>();
    }
};

} // namespace Corvanta
