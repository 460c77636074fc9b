#pragma once

#include "rules/content/DataProvider.h"
#include "rules/content/ITableSource.h"

#include <map>

namespace Corvanta {

/// Content tables in memory. It starts with all that a provider needs, and no map: the usual rule
/// numbers, timers for the live speeds, five colours and the default cosmetics.
class TestTables : public ITableSource {
public:
    TestTables();

    /// The JSON of each table, by name. Replace or erase entries at will.
    std::map<std::string, std::string> Tables;

    /// Adds a map with its tickets, which get the ids "destinationcardrawdata_N" from 1 if they have none.
    /// A variant leaves `routes` empty, and so shares those of its base map.
    TestTables& AddMap(const MapRawData& map, const std::vector<RouteRawData>& routes,
                       std::vector<DestinationCardRawData> tickets);

    /// Five seats, 45 carriages, four cards and three tickets; the base map is the id up to a "_".
    static MapRawData MakeMap(const std::string& mapId);
    static RouteRawData MakeRoute(const std::string& cityA, const std::string& cityB, int length,
                                  TrainColourType colour1 = TrainColourType::Grey,
                                  TrainColourType colour2 = TrainColourType::Uninitialised,
                                  SpecialTrackType type = SpecialTrackType::Normal, int locoCount = 0);
    static DestinationCardRawData MakeTicket(const std::string& cityA, const std::string& cityB,
                                             std::vector<int> points,
                                             DestinationCardType type = DestinationCardType::Normal);

    /// An initialised provider, on no map yet.
    DataProvider MakeProvider() const;

    std::vector<TableText> ReadTables() const override;
};

/// An initialised provider over the game's real tables, which are read only once.
DataProvider PackagedProvider();

} // namespace Corvanta
