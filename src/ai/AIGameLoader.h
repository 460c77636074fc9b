#pragma once

#include "core/async/Task.h"
#include "multiplayer/lobbies/LobbyPtr.h"

namespace Corvanta {

class DataProvider;
class FrontEndController;
class ICurrentLobbyProvider;
class IOfflineLobbyMessageManager;
class IPlayerNetworkIdManager;

/// Seats the computer players of an automated run in a local lobby.
class AIGameLoader : public TaskOwner {
public:
    AIGameLoader(IOfflineLobbyMessageManager& messages, DataProvider& dataProvider,
                 FrontEndController* frontEnd, ICurrentLobbyProvider& currentLobby,
                 IPlayerNetworkIdManager& networkIds)
        : m_Messages(messages),
          m_DataProvider(dataProvider),
          m_FrontEnd(frontEnd),
          m_CurrentLobby(currentLobby),
          m_NetworkIds(networkIds) {}

    /// The lobby becomes the current one. Null, with nothing done, unless `AutomateAIGames` lists seats.
    Task<LobbyPtr> Setup(bool replaceFrontEndState);

private:
    /// Seats the computer player of that entry of `AutomateAIGames::AI`.
    Task<> AddAIToLobby(std::string gameId, int index);

    IOfflineLobbyMessageManager& m_Messages;
    DataProvider& m_DataProvider;
    FrontEndController* m_FrontEnd;
    ICurrentLobbyProvider& m_CurrentLobby;
    IPlayerNetworkIdManager& m_NetworkIds;
};

} // namespace Corvanta
