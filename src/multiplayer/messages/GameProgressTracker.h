#pragma once

#include "multiplayer/records/LobbyData.h"

#include <memory>

namespace Corvanta {

class ILobbyManager;

/// Notes in each player's seat the last event that their device has processed. It never fails.
class IGameProgressTracker {
public:
    virtual ~IGameProgressTracker() = default;

    /// Spectators' progress is not recorded.
    virtual void UpdateProgress(const std::string& gameId, const std::string& userId, int eventId) = 0;

    /// -1 if the lobby or the user is unknown.
    virtual int GetLastProcessedGameEventId(const std::string& gameId, const std::string& userId) = 0;
};

/// Notes the progress in the cached lobby, and sends it on to the lobby's store.
class GameProgressTracker : public IGameProgressTracker {
public:
    explicit GameProgressTracker(ILobbyManager& lobbyManager) : m_LobbyManager(lobbyManager) {}

    void UpdateProgress(const std::string& gameId, const std::string& userId, int eventId) override;
    int GetLastProcessedGameEventId(const std::string& gameId, const std::string& userId) override;

protected:
    /// Sends a seat's progress, once noted in the cached lobby, on to the lobby's store.
    virtual void Send(const std::string& gameId, const std::string& userId, const LobbyUserData& seat);

private:
    std::shared_ptr<LobbyData> FindLobby(const std::string& gameId);

    ILobbyManager& m_LobbyManager;
};

} // namespace Corvanta
