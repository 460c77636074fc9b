#pragma once

#include "multiplayer/records/service/NetworkGameEvent.h"

#include <optional>
#include <vector>

namespace Corvanta::Plexor::Client {

/// The moves of the local games, each game's under a key of its own. The game read last stays in memory.
/// Every change is committed before the call returns.
class GameEventStorage {
public:
    static constexpr std::string_view GAME_EVENTS_KEY = "Plexxor.GameEventsKey",
                                      GAME_IDS_KEY = "Plexxor.GameIdsKey";

    // These two throw `Json::Exception` if that game's list is damaged, and leave it as it is.
    const std::vector<NetworkGameEvent>& Get(const std::string& gameId);
    void Save(const NetworkGameEvent& event);

    void Delete(const std::string& gameId);
    void DeleteAll();

private:
    std::optional<std::string> m_LastGameIDLoaded;
    std::vector<NetworkGameEvent> m_GameEvents;
};

} // namespace Corvanta::Plexor::Client
