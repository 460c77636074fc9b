#pragma once

#include "multiplayer/records/service/LobbyInfo.h"

#include <optional>

namespace Corvanta::Plexor::Client {

/// The lobbies of the local games, as one stored map in the order they were made. Every change is
/// committed before the call returns, unless they are kept in memory alone.
///
/// If the stored text is damaged, the first call throws `Json::Exception`. The text is set aside then, so
/// that new games can still be played.
///
/// It has no interface of its own: the offline adapter is its one user, and the simulator replaces the
/// adapter rather than the storage. The stored form's settings are `StoredRecord`'s, and a list of ids is
/// looked up one by one by the adapter, which applies its own limits to the lists.
class LobbyStorage {
public:
    static constexpr std::string_view LOBBY_KEY = "Plexxor.LobbyKey";

    /// A run that keeps nothing, such as the computer players' games played in a row, need not write the
    /// whole map out as JSON at every change: it starts empty and never reads or writes the store.
    enum class Keeping { Stored, InMemory };

    explicit LobbyStorage(Keeping keeping = Keeping::Stored) : m_Keeping(keeping) {}

    std::optional<LobbyInfo> Get(const std::string& gameId);
    std::optional<LobbyInfo> GetByRoomCode(const std::string& roomCode);
    std::vector<LobbyInfo> GetLobbies() { return Lobbies().Values(); }
    std::vector<LobbyInfo> GetLobbiesForUser(const std::string& userId);

    void Save(const LobbyInfo& lobby);
    void Delete(const std::string& gameId);
    void DeleteAll();
    /// Forgets what it read, so that the next call reads the store again. What is kept in memory alone
    /// stays.
    void Reload() {
        if (m_Keeping == Keeping::Stored)
            m_Lobbies.reset();
    }

private:
    using LobbyMap = OrderedMap<std::string, LobbyInfo>;

    LobbyMap& Lobbies();
    void Commit();

    Keeping m_Keeping;
    std::optional<LobbyMap> m_Lobbies; ///< Loaded on first use.
};

} // namespace Corvanta::Plexor::Client
