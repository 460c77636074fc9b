/*
 * Holds all lobbies in one map, which Lobbies() loads on first use and Commit writes back whole
 * after a change. In memory-only mode the map starts empty and Commit does nothing.
 */
#include "multiplayer/offline/LobbyStorage.h"

#include "multiplayer/offline/StoredRecord.h"

namespace Corvanta::Plexor::Client {

std::optional<LobbyInfo> LobbyStorage::Get(const std::string& gameId) {
    const LobbyInfo* lobby = Lobbies().Find(gameId);
    return lobby ? std::optional(*lobby) : std::nullopt;
}

std::optional<LobbyInfo> LobbyStorage::GetByRoomCode(const std::string& roomCode) {
    // An empty code matches nothing, or it would find a lobby made without one. If two share a
    // code, the first in the map's order wins.
    for (const auto& [gameId, lobby] : Lobbies())
        if (!roomCode.empty() && lobby.LobbyRoomCode == roomCode)
            return lobby;
    return std::nullopt;
}

std::vector<LobbyInfo> LobbyStorage::GetLobbiesForUser(const std::string& userId) {
    return Filter(GetLobbies(), [&](const LobbyInfo& lobby) { return Contains(lobby.UserIds, userId); });
}

void LobbyStorage::Save(const LobbyInfo& lobby) {
    Lobbies()[lobby.GameId] = lobby;
    Commit();
}

void LobbyStorage::Delete(const std::string& gameId) {
    Lobbies().erase(gameId);
    Commit();
}

void LobbyStorage::DeleteAll() {
    // Replaces the map without loading the old one, so this works even when the stored text is
    // damaged.
    m_Lobbies = LobbyMap();
    Commit();
}

LobbyStorage::LobbyMap& LobbyStorage::Lobbies() {
    try {
        if (!m_Lobbies)
            m_Lobbies = m_Keeping == Keeping::Stored ? StoredRecord::Load<LobbyMap>(LOBBY_KEY) : LobbyMap();
        return *m_Lobbies;
    } catch (const Json::Exception&) {
        // The map is still unset and the key now holds nothing, so the next call starts with an
        // empty map.
        StoredRecord::SetAside(LOBBY_KEY);
        throw;
    }
}

void LobbyStorage::Commit() {
    if (m_Keeping == Keeping::InMemory)
        return;
    StoredRecord::Set(LOBBY_KEY, Lobbies());
    PersistentStorage::Save();
}

} // namespace Corvanta::Plexor::Client
