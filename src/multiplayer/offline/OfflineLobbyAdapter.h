#pragma once

#include "multiplayer/client/ILobbyAdapter.h"
#include "multiplayer/offline/LobbyStorage.h"

namespace Corvanta::Plexor::Client {

/// Answers the lobby requests of local games from this device's store. Every task has finished when the
/// call returns. Changing a lobby that is not stored fails with `LobbyDoesNotExistException`.
class OfflineLobbyAdapter : public IOfflineLobbyAdapter, public TaskOwner {
public:
    OfflineLobbyAdapter() = default;

    CORVANTA_LOBBY_REQUESTS(CORVANTA_OVERRIDE_REQUEST)
    void CancelAllRequests() override {}

    void ClearAllLocalLobbies() override { m_LobbyStorage.DeleteAll(); }
    void ReloadStoredLobbies() override { m_LobbyStorage.Reload(); }

protected:
    explicit OfflineLobbyAdapter(LobbyStorage::Keeping keeping) : m_LobbyStorage(keeping) {}

private:
    enum class Fate { Keep, Delete };

    LobbyInfo Require(const std::string& gameId);
    LobbyResult Settle(LobbyInfo lobby, Fate fate);
    Task<LobbyResult> Change(std::string gameId, std::function<void(LobbyInfo&)> change);

    LobbyStorage m_LobbyStorage;
};

} // namespace Corvanta::Plexor::Client
