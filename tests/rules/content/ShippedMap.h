#pragma once

#include "rules/content/DataProvider.h"

#include <bitset>
#include <functional>

namespace Corvanta {

inline const std::vector<std::string> kShippedBoards = {"Kettrim",   "Brennor",    "Yarrowin", "Dunmarrow",
                                                        "Eskervale", "Rookhallow", "Grisvald"};
inline const std::vector<std::string> kShippedMaps = {
    "Kettrim",          "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand", "Brennor",
    "Brennor_Pelgarin", "Brennor_Tormuns",  "Brennor_Ulbrand", "Yarrowin",        "Dunmarrow",
    "Eskervale",        "Rookhallow",       "Grisvald"};

/// One of the game's own maps, with searches that share no code with the rules or the generator.
class ShippedMap {
public:
    static constexpr int kUnreachable = 1000;
    using Names = std::vector<std::string>;
    using RouteCost = std::function<int(const RouteRawData&)>;

    struct Haul {
        int Tickets = 0, Points = 0; ///< The points are for routes and tickets, without bonuses.
    };

    static int Carriages(const RouteRawData& route) { return route.TrackLength + route.ExtraTrainCost1; }

    explicit ShippedMap(const std::string& mapId, const RouteCost& cost = Carriages);

    const MapRawData& Row() const { return *Data.m_Maps.GetMapData(m_MapId); }
    const Rows<RouteRawData>& Routes() const { return Data.m_RouteData->GetAllRouteRawData(); }
    const Names& Cities() const { return Data.m_RouteData->GetAllCityIds(); }
    const Rows<DestinationCardRawData>& Tickets() const {
        return Data.m_DestinationCardData->GetAllDestinationCardRawData();
    }
    /// The ticket whose id ends in `number`; the files list tickets in no order of their ids.
    const DestinationCardRawData& Ticket(int number) const;
    const RouteRawData& Between(std::string_view cityA, std::string_view cityB) const;

    // A place is a city, or a country, which stands for any of its ends.
    int Distance(const std::string& placeA, const std::string& placeB) const;

    /// The cost of one network that joins them all; there may be a cheaper one.
    int CostToJoin(const Names& places) const;

    /// The most tickets, and the most points, of some networks that one player could build.
    Haul BestHaul() const;

    DataProvider Data;

private:
    using CitySet = std::bitset<100>;
    struct Path {
        int Cost = kUnreachable, Score = 0;
        CitySet Cities;
    };
    struct Goal {
        CitySet From;
        std::vector<std::pair<CitySet, int>> Targets;
    };

    CitySet Find(const std::string& place) const;
    Path Shortest(const CitySet& from, const CitySet& to) const;
    Haul Grow(size_t start, const std::vector<Goal>& goals, int Haul::* aim) const;

    std::string m_MapId;
    std::vector<std::vector<Path>> m_Paths;
};

} // namespace Corvanta
