#pragma once

#include "multiplayer/records/service/LobbyInfo.h"

#include <optional>

namespace Corvanta::Plexor::Client {

/// The lobbies of the local games, as one stored map in the order they were made. Every change is
/// committed before the call returns.
///
/// If the stored text is damaged, the first call throws `Json::Exception`. The text is set aside then, so
/// that new games can still be played.
class LobbyStorage {
public:
    static constexpr std::string_view LOBBY_KEY = "Plexxor.LobbyKey";

    std::optional<LobbyInfo> Get(const std::string& gameId);
    std::optional<LobbyInfo> GetByRoomCode(const std::string& roomCode);
    std::vector<LobbyInfo> GetLobbies() { return Lobbies().Values(); }
    std::vector<LobbyInfo> GetLobbiesForUser(const std::string& userId);

    void Save(const LobbyInfo& lobby);
    void Delete(const std::string& gameId);
    void DeleteAll();
    /// Forgets what it read, so that the next call reads the store again.
    void Reload() { m_Lobbies.reset(); }

private:
    using LobbyMap = OrderedMap<std::string, LobbyInfo>;

    LobbyMap& Lobbies();
    void Commit();

    std::optional<LobbyMap> m_Lobbies; ///< Loaded on first use.
};

} // namespace Corvanta::Plexor::Client
