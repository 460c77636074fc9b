#pragma once

#include <boost/describe.hpp>

#include <exception>
#include <string_view>

namespace Corvanta {

enum class LogFlags {
    Leaderboard,
    LeaderboardStatistics,
    LobbyNotificationsManager = 3,
    Rematch,
    AssetManagement,
    TrainPlacement,
    CorvantaLumoraBridge,
    LobbyCache,
    EndGameScreen,
};
BOOST_DESCRIBE_ENUM(LogFlags, Leaderboard, LeaderboardStatistics, LobbyNotificationsManager, Rematch,
                    AssetManagement, TrainPlacement, CorvantaLumoraBridge, LobbyCache, EndGameScreen)

/// The flag logger: it prints a message only while its flag is on, and errors always.
/// Every run starts with all flags off.
class LoggingManager {
public:
    static void Init();
    static bool HaveFlag(LogFlags flag);
    static void SetFlag(LogFlags flag, bool on);

    static void Log(LogFlags flag, std::string_view message);
    static void LogWarning(LogFlags flag, std::string_view message);
    static void LogError(LogFlags flag, std::string_view message);
    static void LogException(std::exception_ptr exception);
};

} // namespace Corvanta
