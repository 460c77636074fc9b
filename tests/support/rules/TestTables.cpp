/*
 * Builds the content tables of a provider as JSON text in memory, so that tests can choose their
 * own rules and maps. The constructor fills in the tables that do not depend on a map, `AddMap`
 * adds those that do, and `MakeProvider` initialises a provider with this object as its source.
 * Changes to `Tables` therefore belong before `MakeProvider`. `PackagedProvider` uses none of this
 * and loads the packaged content instead.
 */
#include "support/rules/TestTables.h"

#include "core/data/Json.h"
#include "rules/graph/QVTGraph.h"

namespace Corvanta {
namespace {

// Parses and rewrites the whole table for each row, which is fine for a few dozen rows. An empty
// text counts as an empty array, so a table that `Tables[name]` has just created can be passed as
// it is.
void AddRow(std::string& table, const Json::Value& row) {
    Json::Value rows = Json::Parse(table.empty() ? "[]" : table);
    rows.as_array().push_back(row);
    table = Json::Serialize(rows);
}

std::string RuleNumbers() {
    std::string table;
    const auto add = [&](const std::string& key, int value) {
        AddRow(table, {{"Key", key}, {"Value", std::to_string(value)}});
    };
    add("EndGameCarriages", 2);
    add("UnusedStationPoints", 4);
    add("DoubleRoutePlayerLimit", 3);
    add("LowDoubleRoutePlayerLimit", 2);
    // Scores are triangular numbers: length 4 gives 4 * 5 / 2 = 10, and length 10 gives 55.
    for (int length = 1; length <= 10; ++length)
        add(fmt::format("RouteScore_{0}", length), length * (length + 1) / 2);
    return table;
}

std::string Timers() {
    std::string table;
    // The factor rises by one with each speed, so that speeds can be told apart by their times:
    // the first has a default time of 30, the second 60.
    for (int factor = 1; const GameSpeed speed : GameSpeedExtensions::m_OnlineGameSpeeds) {
        for (const char* action : {"InitialTickets", "StandardTurn", "NewTickets", "PayTunnelTax"})
            AddRow(table, {{"GameSpeed", ToString(speed)},
                           {"TotalReserveTime", 5 * factor},
                           {"Action", action},
                           {"DefaultTime", 30 * factor},
                           {"PerActionReserveTime", 20 * factor}});
        ++factor;
    }
    return table;
}

} // namespace

TestTables::TestTables() {
    for (const char* name : {"AIStrategiesRawData", "AIPersonalitiesRawData", "CameraValuesRawData",
                             "ThemeRawData", "MapData", "DisguisedAIThinkingTimes", "ControllerIconRawData",
                             "LeaderboardRankColourRawData", "Achievement", "AchievementStat"})
        Tables[name] = "[]";
    Tables["GameRulesRawData_Shared"] = RuleNumbers();
    Tables["TurnTimersRawData"] = Timers();
    Tables["DisguisedAILobbySettings"] = "[{}]";

    for (int number = 1; number <= 5; ++number) {
        const std::string id = fmt::format("colour_{0}", number);
        // The cosmetic row repeats the colour's id, so both tables must change together. Colour 1
        // alone is the default.
        AddRow(Tables["PlayerColourRawData"], {{"UniqueId", id}, {"ColourId", id}});
        AddRow(Tables["CosmeticRawData"], {{"UniqueId", id}, {"Type", "Colour"}, {"IsDefault", number == 1}});
    }
    for (const std::string type : {"Character", "Carriage", "Locomotive"})
        AddRow(Tables["CosmeticRawData"],
               {{"UniqueId", "Base" + type + "A"}, {"Type", type}, {"IsDefault", true}});
}

TestTables& TestTables::AddMap(const MapRawData& map, const std::vector<RouteRawData>& routes,
                               std::vector<DestinationCardRawData> tickets) {
    // Done before the tickets are written out. The number is the position in the list, so a
    // nameless ticket after two named ones gets 3.
    for (size_t index = 0; index < tickets.size(); ++index)
        if (tickets[index].UniqueId.empty())
            tickets[index].UniqueId = fmt::format("destinationcardrawdata_{0}", index + 1);

    // Map rows add up, whereas tickets and routes replace any earlier table of that name. Tickets
    // are kept by map id and routes by base map id, which is how variants share a board.
    AddRow(Tables["MapData"], Json::ToValue(map));
    Tables["DestinationCardRawData_" + map.UniqueId] = Json::Write(tickets);
    if (!routes.empty())
        Tables["RouteRawData_" + map.BaseMapId] = Json::Write(routes);
    return *this;
}

MapRawData TestTables::MakeMap(const std::string& mapId) {
    MapRawData map;
    map.UniqueId = mapId;
    // Without a "_", `find` returns `npos` and the whole id is taken; "X_2" gives "X".
    map.BaseMapId = mapId.substr(0, mapId.find('_'));
    map.InitialTrainCardCount = 4;
    map.InitialTicketCount = 3;
    map.RequiredInitialTicketCount = 2;
    map.DrawnTicketCount = 3;
    map.InitialCarriageCount = 45;
    map.MaxPlayerCount = 5;
    map.LongestRouteBonus = 10;
    return map;
}

RouteRawData TestTables::MakeRoute(const std::string& cityA, const std::string& cityB, int length,
                                   TrainColourType colour1, TrainColourType colour2, SpecialTrackType type,
                                   int locoCount) {
    RouteRawData route;
    // Both ids depend on the city names alone, so parallel rows between two cities need a
    // `RouteId` changed by the caller.
    route.UniqueId = route.RouteId =
        QVTGraph::ReorderIds(QVTGraph::SanitizeNodeName(cityA), QVTGraph::SanitizeNodeName(cityB));
    route.CityId1 = cityA;
    route.CityId2 = cityB;
    route.TrackLength = length;
    route.TrackColour1 = colour1;
    route.TrackColour2 = colour2;
    route.TrackType = type;
    route.LocoCount = locoCount;
    return route;
}

// Leaves `UniqueId` empty, for the caller or `AddMap` to fill.
DestinationCardRawData TestTables::MakeTicket(const std::string& cityA, const std::string& cityB,
                                              std::vector<int> points, DestinationCardType type) {
    DestinationCardRawData ticket;
    ticket.CityId1 = cityA;
    ticket.CityId2 = cityB;
    ticket.PointsArray = std::move(points);
    ticket.CardType = type;
    return ticket;
}

DataProvider TestTables::MakeProvider() const {
    DataProvider provider;
    provider.Initialize(*this);
    return provider;
}

std::vector<TableText> TestTables::ReadTables() const {
    return Transform(Tables, [](const auto& table) { return TableText{table.first, table.second}; });
}

DataProvider PackagedProvider() {
    // Initialised once, on the first call, even when threads race for it. Each caller gets a copy
    // of its own.
    static const DataProvider packaged = [] {
        DataProvider provider;
        provider.Initialize();
        return provider;
    }();
    return packaged;
}

} // namespace Corvanta
