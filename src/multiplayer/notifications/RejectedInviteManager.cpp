/*
 * Keeps the ids of declined games in memory and in storage; Initialize has to come first, since a
 * new rejection writes the whole list over the stored one.
 */
#include "multiplayer/notifications/RejectedInviteManager.h"

#include "app/storage/StorageManager.h"

namespace Corvanta {

void RejectedInviteManager::Initialize() {
    m_RejectedGameList = m_StorageManager.GetStringArray(GAME_ID_KEY);
}

void RejectedInviteManager::RejectInviteToGame(const std::string& gameId) {
    if (Contains(m_RejectedGameList, gameId))
        return;
    m_RejectedGameList.push_back(gameId);
    m_StorageManager.SetStringArray(GAME_ID_KEY, m_RejectedGameList);
    m_StorageManager.Save();
}

} // namespace Corvanta
