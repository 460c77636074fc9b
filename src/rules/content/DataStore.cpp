/*
 * Turns the JSON text of the content tables into typed rows. ParseTable splits a table's name into
 * kind and group, ReadRows walks the array, and ReadRow picks the reader for the kind, which fills
 * a row and rejects fields it does not know. Errors gather context on the way out: the row number
 * first, then the file name.
 */
#include "rules/content/DataStore.h"

#include "core/data/Json.h"
#include "rules/content/DataProvider.h"
#include "rules/content/achievements/Achievement.h"

#include <utility>

namespace Corvanta {
namespace {

using VLW::DataStore::MetadataCollection;
using VLW::DataStore::MetadataCollectionGrouped;

/// A misspelt field would otherwise leave its default in silence.
template <typename Row>
void RejectUnknownFields(const Json::Object& object) {
    for (const auto& field : object) {
        bool isKnown = false;
        // Compares the field with the names of Row's described members, so a member left out of
        // its BOOST_DESCRIBE_STRUCT list counts as unknown.
        boost::mp11::mp_for_each<Json::Detail::Members<Row>>(
            [&](auto member) { isKnown |= field.key() == member.name; });
        if (!isKnown)
            throw Json::Exception("there is no such field", std::string(field.key()));
    }
}

template <typename Row>
std::shared_ptr<const Metadata> ReadAs(const Json::Value& value) {
    const auto row = std::make_shared<Row>();
    Json::ReadMembers(value, *row, {});
    RejectUnknownFields<Row>(value.get_object());
    return row;
}

std::shared_ptr<const Metadata> ReadRow(CorvantaDataTypes kind, const Json::Value& value) {
    using Kind = CorvantaDataTypes;
    // Maps a kind to the function that reads its row type; a new kind needs an entry here before
    // its tables can be read. The map is built once, on the first call.
    static const OrderedMap<Kind, std::shared_ptr<const Metadata> (*)(const Json::Value&)> readers{
        {Kind::DestinationCardRawData, ReadAs<DestinationCardRawData>},
        {Kind::RouteRawData, ReadAs<RouteRawData>},
        {Kind::GameRulesRawData, ReadAs<GameRulesRawData>},
        {Kind::AIPersonalitiesRawData, ReadAs<AIPersonalityRawData>},
        {Kind::AIStrategiesRawData, ReadAs<AIStrategiesRawData>},
        {Kind::CameraValuesRawData, ReadAs<CameraValuesRawData>},
        {Kind::PlayerColourRawData, ReadAs<PlayerColourRawData>},
        {Kind::TurnTimersRawData, ReadAs<TurnTimersRawData>},
        {Kind::MapData, ReadAs<MapRawData>},
        {Kind::CosmeticRawData, ReadAs<CosmeticRawData>},
        {Kind::DisguisedAILobbySettings, ReadAs<DisguisedAILobbySettingsRawData>},
        {Kind::DisguisedAIThinkingTimes, ReadAs<DisguisedAIThinkingTimesRawData>},
        {Kind::Achievement, ReadAs<Achievement>},
        {Kind::AchievementStat, ReadAs<AchievementStat>},
        {Kind::PlaystationTrophyGroup, ReadAs<PlaystationTrophyGroup>},
        {Kind::ControllerIconRawData, ReadAs<ControllerIconRawData>},
        {Kind::LeaderboardRankColourRawData, ReadAs<LeaderboardRankColourRawData>},
        {Kind::ThemeRawData, ReadAs<ThemeRawData>},
    };
    return readers.at(kind)(value);
}

Rows<Metadata> ReadRows(CorvantaDataTypes kind, std::string_view json) {
    const Json::Value table = Json::Parse(json);
    Rows<Metadata> rows;
    for (const Json::Value& value : Json::Detail::ReadList(table, {})) {
        try {
            rows.push_back(ReadRow(kind, value));
        } catch (const Json::Exception& error) {
            // The failed row has not been added, so its number, counted from 1, is the size plus
            // one: after two good rows the message says row 3.
            throw std::runtime_error(fmt::format("row {0}: {1}", rows.size() + 1, error.what()));
        }
    }
    return rows;
}

} // namespace

std::shared_ptr<const MetadataCollection> DataStore::ParseTable(const TableText& text) try {
    // With no underscore, find gives npos and the kind is the whole name, as in "MapData".
    // "RouteRawData_Kettrim" gives the kind "RouteRawData" and becomes a grouped table.
    const std::string kind = text.Name.substr(0, text.Name.find('_'));
    auto table = std::make_shared<MetadataCollection>();
    if (kind != text.Name) {
        const auto grouped = std::make_shared<MetadataCollectionGrouped>();
        // Keeps the full name, kind included, which is the form in which DataProvider asks for a
        // group.
        grouped->Group = text.Name;
        table = grouped;
    }
    table->CollectionType = kind;
    table->SetCollection(ReadRows(ParseKind(kind), text.Json));
    return table;
} catch (const std::exception& error) {
    // The try covers the whole function body, so a standard exception from a bad kind or a bad row
    // gets the file name in front.
    throw std::runtime_error(fmt::format("{0}.json: {1}", text.Name, error.what()));
}

VLW::DataStore::Tables DataStore::LoadMetadataCollections() {
    // Takes the texts out of the store, so they are freed once parsed; a second call would find no
    // tables.
    return Transform(std::exchange(m_Texts, {}), ParseTable);
}

std::vector<VLW::Achievements::Achievement> DataStore::GetAchievements() const {
    return Transform(GetMetadataCollectionArray<Achievement>(CorvantaDataTypes::Achievement),
                     &Achievement::ToAchievement);
}

std::vector<VLW::Achievements::AchievementStat> DataStore::GetAchievementStats() const {
    return Transform(GetMetadataCollectionArray<AchievementStat>(CorvantaDataTypes::AchievementStat),
                     &AchievementStat::ToAchievementStat);
}

} // namespace Corvanta
