/*
 * Fills the game's content tables from one loaded DataStore. Initialize reads the tables that hold
 * for the whole game and passes their rows to the members that process them.
 * InitializeMapSpecificData needs that store and the map list to pick the tickets and routes of
 * one map, so it has to come second. The achievement getters read straight from the store.
 */
#include "rules/content/DataProvider.h"

#include "rules/content/DLCBlacklist.h"
#include "rules/content/DataStore.h"

namespace Corvanta {
namespace {

using Kind = CorvantaDataTypes;

template <typename Row>
Rows<Row> ReadKind(const DataStore& store, Kind kind) {
    return store.GetMetadataCollectionArray<Row>(kind);
}

// Reads one table of a grouped kind by its full name: RouteRawData and "Kettrim" ask for
// "RouteRawData_Kettrim".
template <typename Row>
Rows<Row> ReadGroup(const DataStore& store, Kind kind, std::string_view name) {
    return store.GetMetadataCollectionArray<Row>(kind, fmt::format("{0}_{1}", kind, name));
}

template <typename Row>
Rows<Row> ReadVisible(const DataStore& store, Kind kind, bool (*isHidden)(std::string_view)) {
    return Filter(ReadKind<Row>(store, kind), [&](const auto& row) { return !isHidden(row->UniqueId); });
}

const DataStore& Loaded(const std::shared_ptr<const DataStore>& store) {
    if (!store)
        throw std::logic_error("The content tables are not loaded yet");
    return *store;
}

} // namespace

void DataProvider::Initialize() {
    Initialize(TableFolder(Files::AssetsFolder() / DataStore::DATASTORE_PATH));
}

void DataProvider::Initialize(const ITableSource& source) {
    // Loading comes before the reset below, so a table that fails to load throws while the old
    // content is still in place.
    const auto loaded = std::make_shared<DataStore>(source);
    loaded->Load();
    *this = {};
    // The reset has also dropped the previous map's tickets and routes, which stay null until
    // InitializeMapSpecificData is called again.
    m_DataStore = loaded;

    const DataStore& store = *loaded;
    m_AIStrategiesData.ProcessAIStrategiesData(
        ReadKind<AIStrategiesRawData>(store, Kind::AIStrategiesRawData));
    m_AIPersonalityData.ProcessAIPersonalityData(
        ReadKind<AIPersonalityRawData>(store, Kind::AIPersonalitiesRawData));
    m_GameRulesData.ProcessGameRulesRawData(
        ReadGroup<GameRulesRawData>(store, Kind::GameRulesRawData, "Shared"));
    m_CameraValuesData.ProcessCameraValuesRawData(
        ReadKind<CameraValuesRawData>(store, Kind::CameraValuesRawData));
    m_PlayerColourData.ProcessPlayerColourData(
        ReadKind<PlayerColourRawData>(store, Kind::PlayerColourRawData));
    m_TurnTimerData.ProcessTurnTimerData(ReadKind<TurnTimersRawData>(store, Kind::TurnTimersRawData));
    m_ThemeData.ProcessThemeData(ReadKind<ThemeRawData>(store, Kind::ThemeRawData));
    m_CosmeticData.ProcessCosmeticData(
        ReadVisible<CosmeticRawData>(store, Kind::CosmeticRawData, DLCBlacklist::IsHiddenCosmetic));
    m_Maps.ProcessMapData(ReadVisible<MapRawData>(store, Kind::MapData, DLCBlacklist::IsHiddenMap));
    m_DisguisedAILobbySettings.ProcessData(
        ReadKind<DisguisedAILobbySettingsRawData>(store, Kind::DisguisedAILobbySettings));
    m_DisguisedAIThinkingTimes.ProcessData(
        ReadKind<DisguisedAIThinkingTimesRawData>(store, Kind::DisguisedAIThinkingTimes));
    m_ControllerIconData.ProcessControllerIconData(
        ReadKind<ControllerIconRawData>(store, Kind::ControllerIconRawData));
    m_LeaderboardRankColour.ProcessLeaderboardRankColourData(
        ReadKind<LeaderboardRankColourRawData>(store, Kind::LeaderboardRankColourRawData));
}

void DataProvider::InitializeMapSpecificData(std::string_view mapName) {
    const DataStore& store = Loaded(m_DataStore);
    const MapRawData* map = m_Maps.GetMapData(mapName);
    if (!map)
        throw std::out_of_range(fmt::format("There is no map {0}", mapName));
    // Initialize makes a new store, so comparing the store as well as the name keeps tables read
    // from an older one from passing as current.
    if (m_MapTablesStore == m_DataStore && m_MapTablesName == mapName && m_RouteData && m_DestinationCardData)
        return;

    // Both tables are built in new objects and assigned after both have succeeded: a throw leaves
    // the old pair, and holders of the old pointers see no change.
    const auto tickets = std::make_shared<DestinationCardData>();
    tickets->ProcessDestinationData(
        ReadGroup<DestinationCardRawData>(store, Kind::DestinationCardRawData, mapName));
    const auto routes = std::make_shared<RouteData>();
    // Tickets go by the map's own name but routes by its base map, so maps with the same BaseMapId
    // read the same route table.
    routes->ProcessRouteData(ReadGroup<RouteRawData>(store, Kind::RouteRawData, map->BaseMapId));

    m_DestinationCardData = tickets;
    m_RouteData = routes;
    m_MapTablesStore = m_DataStore;
    m_MapTablesName = mapName;
}

std::vector<VLW::Achievements::Achievement> DataProvider::GetAchievements() const {
    return Loaded(m_DataStore).GetAchievements();
}

std::vector<VLW::Achievements::AchievementStat> DataProvider::GetAchievementStats() const {
    return Loaded(m_DataStore).GetAchievementStats();
}

} // namespace Corvanta
