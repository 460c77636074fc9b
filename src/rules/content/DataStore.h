#pragma once

#include "rules/content/ITableSource.h"
#include "rules/content/achievements/AchievementRecords.h"
#include "rules/content/store/TableStore.h"

namespace Corvanta {

/// The kinds of table.
enum class CorvantaDataTypes {
    DestinationCardRawData,
    RouteRawData,
    GameRulesRawData,
    AIPersonalitiesRawData,
    AIStrategiesRawData,
    CameraValuesRawData,
    PlayerColourRawData,
    TurnTimersRawData,
    MapData = 9,
    CosmeticRawData,
    DisguisedAILobbySettings,
    DisguisedAIThinkingTimes,
    Achievement = 14,
    AchievementStat,
    PlaystationTrophyGroup,
    ControllerIconRawData,
    LeaderboardRankColourRawData = 19,
    ThemeRawData,
};
BOOST_DESCRIBE_ENUM(CorvantaDataTypes, DestinationCardRawData, RouteRawData, GameRulesRawData,
                    AIPersonalitiesRawData, AIStrategiesRawData, CameraValuesRawData, PlayerColourRawData,
                    TurnTimersRawData, MapData, CosmeticRawData, DisguisedAILobbySettings,
                    DisguisedAIThinkingTimes, Achievement, AchievementStat, PlaystationTrophyGroup,
                    ControllerIconRawData, LeaderboardRankColourRawData, ThemeRawData)

/// The game's store. A table's name is its kind, followed by "_" and more if it is one of a group.
class DataStore : public VLW::DataStore::DataStore<CorvantaDataTypes> {
public:
    /// The packaged tables' folder, below the assets.
    static constexpr std::string_view DATASTORE_PATH = "DataStore";

    explicit DataStore(const ITableSource& source) : m_Texts(source.ReadTables()) {}

    std::vector<VLW::Achievements::Achievement> GetAchievements() const;
    std::vector<VLW::Achievements::AchievementStat> GetAchievementStats() const;

protected:
    VLW::DataStore::Tables LoadMetadataCollections() override;

private:
    static std::shared_ptr<const VLW::DataStore::MetadataCollection> ParseTable(const TableText& text);

    /// Until they are loaded.
    std::vector<TableText> m_Texts;
};

} // namespace Corvanta
