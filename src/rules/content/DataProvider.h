#pragma once

#include "rules/content/achievements/AchievementRecords.h"
#include "rules/content/map/DestinationCardData.h"
#include "rules/content/map/GameRulesData.h"
#include "rules/content/map/MapData.h"
#include "rules/content/map/RouteData.h"
#include "rules/content/map/TurnTimerData.h"
#include "rules/content/players/AIPersonalityData.h"
#include "rules/content/players/AIStrategiesData.h"
#include "rules/content/players/CosmeticData.h"
#include "rules/content/players/DisguisedAILobbySettings.h"
#include "rules/content/players/DisguisedAIThinkingTimes.h"
#include "rules/content/players/PlayerColourData.h"
#include "rules/content/presentation/CameraValuesData.h"
#include "rules/content/presentation/ControllerIconData.h"
#include "rules/content/presentation/LeaderboardRankColour.h"
#include "rules/content/presentation/ThemeData.h"

namespace Corvanta {

class DataStore;
class ITableSource;

/// Every content table of the game. A copy shares the rows, and can move on to another map by itself.
class DataProvider {
public:
    /// Loads the packaged tables. Throws if one is missing or malformed, naming its file, row and field.
    void Initialize();
    void Initialize(const ITableSource& source);

    /// Replaces the tickets and routes. Throws, and keeps the old ones, if the map or its tables are missing.
    void InitializeMapSpecificData(std::string_view mapName);

    std::vector<VLW::Achievements::Achievement> GetAchievements() const;
    std::vector<VLW::Achievements::AchievementStat> GetAchievementStats() const;

    // Those of the current map, null before the first. Whoever keeps the pointer keeps that map's table.
    std::shared_ptr<const DestinationCardData> m_DestinationCardData;
    std::shared_ptr<const RouteData> m_RouteData;

    AIStrategiesData m_AIStrategiesData;
    AIPersonalityData m_AIPersonalityData;
    ThemeData m_ThemeData;
    GameRulesData m_GameRulesData;
    CameraValuesData m_CameraValuesData;
    PlayerColourData m_PlayerColourData;
    TurnTimerData m_TurnTimerData;
    CosmeticData m_CosmeticData;
    MapData m_Maps;
    DisguisedAILobbySettings m_DisguisedAILobbySettings;
    DisguisedAIThinkingTimes m_DisguisedAIThinkingTimes;
    ControllerIconData m_ControllerIconData;
    LeaderboardRankColour m_LeaderboardRankColour;
    std::shared_ptr<const DataStore> m_DataStore;

private:
    // What the current map's tables were read from, so that loading the same map again (a replay does,
    // at every rebuild) keeps them as they are.
    std::shared_ptr<const DataStore> m_MapTablesStore;
    std::string m_MapTablesName;
};

} // namespace Corvanta
