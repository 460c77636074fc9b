#pragma once

#include "multiplayer/records/service/NetworkGameEvent.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace Corvanta::Plexor::Client {

/// A game kept on the device whose moves cannot be read: it cannot be continued. What was stored is set
/// aside under a key of its own, for whoever can mend it.
class DamagedGameException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The moves of the local games, each game's under a key of its own. The game read last stays in memory.
/// Every change is committed before the call returns.
class GameEventStorage {
public:
    static constexpr std::string_view GAME_EVENTS_KEY = "Plexxor.GameEventsKey",
                                      GAME_IDS_KEY = "Plexxor.GameIdsKey";

    // These two throw `DamagedGameException` if that game's list is damaged, once set aside or when it is.
    const std::vector<NetworkGameEvent>& Get(const std::string& gameId);
    void Save(const NetworkGameEvent& event);

    /// Whether that game's moves are damaged; a damaged list found here is set aside and reported.
    static bool IsDamaged(const std::string& gameId);

    void Delete(const std::string& gameId);
    void DeleteAll();
    /// Forgets the game read last, so that the next call reads the store again.
    void Reload() {
        m_LastGameIDLoaded.reset();
        m_GameEvents.clear();
    }

private:
    std::optional<std::string> m_LastGameIDLoaded;
    std::vector<NetworkGameEvent> m_GameEvents;
};

} // namespace Corvanta::Plexor::Client
