// The cities, routes and tickets that code refers to by id exist, and every map's achievements are in reach.

#include "core/data/Strings.h"
#include "rules/content/ShippedMap.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace Corvanta {
namespace {

using namespace testing;
using enum SpecialTrackType;
using Names = ShippedMap::Names;

/// The carriages that each route of one kind takes, cheapest first.
std::vector<int> Costs(const ShippedMap& map, SpecialTrackType type) {
    std::vector<int> costs;
    for (const auto& route : map.Routes())
        if (route->TrackType == type)
            costs.push_back(ShippedMap::Carriages(*route));
    // Callers rely on the ascending order: the Brennor test adds up the first five entries as the
    // cheapest five.
    std::ranges::sort(costs);
    return costs;
}

// Depth-first search for a line that starts at `from` and adds up to exactly `length`. No route is
// used twice, though a city may be passed again. `used` is taken by value, so what a deeper call
// marks is forgotten when it returns.
bool HasLineOfLength(const ShippedMap& map, const std::string& from, int length,
                     std::set<std::string> used = {}) {
    // A route that overshoots ends the branch as a failure. With 2 left, a route of 2 gives 0 and
    // succeeds, while a route of 3 gives -1 and fails.
    if (length <= 0)
        return length == 0;
    return std::ranges::any_of(map.Routes(), [&](const auto& route) {
        // The end check comes before the insert, so routes that do not touch this city are not
        // marked as used.
        return (route->CityId1 == from || route->CityId2 == from) && used.insert(route->RouteId).second &&
               HasLineOfLength(map, route->CityId1 == from ? route->CityId2 : route->CityId1,
                               length - route->TrackLength, used);
    });
}

struct Ring {
    int Carriages = 0, Ferries = 0, Tickets = 0;
};

// Adds up a closed ring given as cities in travelling order. Neighbours in the list must be joined
// by a route, so reordering the names changes what is looked up.
Ring Measure(const ShippedMap& map, const Names& cities) {
    Ring ring;
    for (size_t i = 0; i < cities.size(); i++) {
        // The remainder closes the ring: with eight cities, index 7 is paired with index 0.
        const RouteRawData& route = map.Between(cities[i], cities[(i + 1) % cities.size()]);
        ring.Carriages += route.TrackLength;
        // The comparison adds 1 or 0, and it counts plain `Ferry` routes, not `FerrySub3ForLoco`.
        ring.Ferries += route.TrackType == Ferry;
    }
    // A ticket counts once if both of its ends are on the ring, wherever they lie on it.
    for (const auto& ticket : map.Tickets())
        ring.Tickets +=
            std::ranges::count(cities, ticket->CityId1) && std::ranges::count(cities, ticket->CityId2);
    return ring;
}

TEST(ShippedMapFeatures, OnePlayerCanJoinWhatAnAchievementAsksFor) {
    // The Grisvald names are countries, so the network may use any end of each. The others are
    // single cities.
    const std::pair<const char*, Names> cases[] = {
        {"Kettrim_Ulbrand",
         {"Caldrey", "Morrowfield", "Salt St. Merrin", "Torvane", "Vessmouth", "Windlemere"}},
        {"Yarrowin", {"Hollowcape", "Korrowby"}},
        {"Yarrowin", {"Murrowgate", "Talmouth", "Arlow", "Norlade", "Helmsgarth", "Trowmere"}},
        {"Eskervale", {"Morvath", "Ondrel", "Irvane", "Vastmere"}},
        {"Eskervale", {"Tessary", "Sarrowen", "Xerrin", "Shalmouth"}},
        {"Rookhallow", {"Saltwharf Quay", "Merchant Row", "The Lanterns", "High Cairns"}},
        {"Grisvald", {"Drevland", "Ilmara", "Orvenia", "Fennmark"}},
    };
    for (const auto& [mapId, places] : cases) {
        const ShippedMap map(mapId);
        // The cost is that of one network, perhaps not the cheapest. A pass therefore shows that
        // the goal can be reached, but a failure does not show that it cannot. The default cost
        // includes the extra carriages of mountain routes.
        EXPECT_LE(map.CostToJoin(places), map.Row().InitialCarriageCount) << mapId << ": " << places[0];
    }
}

TEST(ShippedMapFeatures, OnePlayerCanReachTheTicketsAndPointsThatAchievementsAskFor) {
    // A zero makes no real demand, so such a row tests the other figure alone.
    const struct {
        const char* mapId;
        int tickets, points;
    } cases[] = {{"Kettrim_Ostrivel", 10, 0},
                 {"Kettrim_Ulbrand", 5, 300},
                 {"Brennor", 7, 150},
                 {"Rookhallow", 0, 60},
                 {"Grisvald", 18, 0}};
    for (const auto& [mapId, tickets, points] : cases) {
        // The two figures may come from different networks. For Kettrim_Ulbrand, 5 tickets and 300
        // points are each shown to be in reach, not both in one game.
        const ShippedMap::Haul haul = ShippedMap(mapId).BestHaul();
        EXPECT_GE(haul.Tickets, tickets) << mapId;
        EXPECT_GE(haul.Points, points) << mapId;
    }
}

TEST(ShippedMapFeatures, TormunsCanBeJoinedAndOneCanBeSealedOff) {
    for (const char* mapId : {"Kettrim_Tormuns", "Brennor_Tormuns"}) {
        const ShippedMap map(mapId);
        EXPECT_THAT(map.Row().TormunNodes, SizeIs(7)) << mapId;
        EXPECT_LE(map.CostToJoin(map.Row().TormunNodes), map.Row().InitialCarriageCount) << mapId;
    }
    const ShippedMap map("Kettrim_Tormuns");
    // Two routes lead to the last node in the list, so two claims cut it off. The check depends on
    // the order of the list: another node at the end would be tested instead.
    EXPECT_THAT(map.Data.m_RouteData->GetAllRoutesIntoCity(map.Row().TormunNodes.back()), SizeIs(2));
}

TEST(ShippedMapFeatures, Kettrim) {
    const ShippedMap map("Kettrim");
    EXPECT_EQ(map.Row().MaxPlayerCount, 5);
    EXPECT_EQ(map.Row().InitialCarriageCount, 45);
    EXPECT_EQ(map.Row().InitialTicketCount, 3);
    EXPECT_EQ(map.Data.m_Maps.GetMapData("Kettrim_Ulbrand")->InitialTicketCount, 5);
    EXPECT_THAT(map.Cities(), SizeIs(36));
    // Seven routes of 6 take 42 carriages, which fits within the supply of 45 checked above.
    EXPECT_THAT(Costs(map, Normal), testing::Contains(6).Times(Ge(7)));
    // The line must use up the whole supply of 45 exactly, leaving none over.
    EXPECT_TRUE(HasLineOfLength(map, "Caldrey", 45));
    // Both bounds are strict, so a ticket worth exactly 10 meets neither this check nor the next.
    // The map needs at least one on either side.
    EXPECT_THAT(map.Tickets(), testing::Contains(Pointee(Property(&DestinationCardRawData::Points, Lt(10)))));
    EXPECT_THAT(map.Tickets(), testing::Contains(Pointee(Property(&DestinationCardRawData::Points, Gt(10)))));
}

TEST(ShippedMapFeatures, Brennor) {
    const ShippedMap map("Brennor");
    for (const SpecialTrackType type : {Tunnel, Ferry}) {
        const auto costs = Costs(map, type);
        // This must stop the test, not just record a failure, because `begin() + 5` below would
        // run past the end of a shorter list.
        ASSERT_GE(costs.size(), 5u);
        EXPECT_LE(std::reduce(costs.begin(), costs.begin() + 5), map.Row().InitialCarriageCount);
    }
    EXPECT_EQ(map.Between("Pellgrave", "Stonhaven").TrackType, Tunnel);
    EXPECT_EQ(map.Between("Pellgrave", "Stonhaven").TrackLength, 8);
}

TEST(ShippedMapFeatures, Yarrowin) {
    const ShippedMap map("Yarrowin");
    // The comparison is exact in both directions: a city added to, removed from or renamed on the
    // map fails here, but their order is free. Splitting on commas alone keeps the spaces in Mor
    // En Rath.
    EXPECT_THAT(map.Cities(),
                UnorderedElementsAreArray(Strings::Split(
                    "Aldwick,Anvermoor,Arlow,Belcarrow,Bodrith,Gorsefell,Helmsgarth,Hollowcape,Imberly,"
                    "Kaldern,Karnwick,Kestrane,Kilvarn,Korrowby,Kraysand,Kulverne,Larkmere,Lindrow,"
                    "Lornhame,Mor En Rath,Murrowgate,Nethwick,Norlade,Orrindel,Ossery,Otterlund,Oxmere,"
                    "Rovenna,Stanemoor,Stonhaven,Sunderve,Talmouth,Tamsley,Torbrek,Trennick,Trowmere,"
                    "Tulwick,Umberle,Varrow",
                    ",")));
    EXPECT_THAT(Costs(map, Tunnel), Not(IsEmpty()));
    EXPECT_THAT(Costs(map, FerrySub3ForLoco), Not(IsEmpty()));
    EXPECT_EQ(map.Between("Lindrow", "Murrowgate").TrackType, Sub4ForColour);
    // Route ids put the alphabetically smaller name first, so it is ossery_stonhaven and not the
    // reverse.
    for (const char* routeId :
         {"belcarrow_ossery", "orrindel_ossery", "ossery_stonhaven", "helmsgarth_stonhaven",
          "stonhaven_sunderve", "sunderve_umberle", "bodrith_umberle"})
        EXPECT_TRUE(map.Data.m_RouteData->IsRouteIdValid(routeId)) << routeId;

    for (const std::string city : {"Stonhaven", "Sunderve", "Umberle"}) {
        // Pricing every route of the city at `kUnreachable` closes it without changing the tables.
        const ShippedMap closed("Yarrowin", [&](const RouteRawData& route) {
            return route.CityId1 == city || route.CityId2 == city ? ShippedMap::kUnreachable
                                                                  : route.TrackLength;
        });
        for (const int number : {20, 22, 24, 25, 26, 36, 39, 40}) {
            const auto& ticket = map.Ticket(number);
            // The strict comparison means that every shortest path of the ticket runs through the
            // city. If the normal distance is 12, a way round that also costs 12 fails the test,
            // and one of 13 passes. The way round need not be impossible, only longer.
            EXPECT_GT(closed.Distance(ticket.CityId1, ticket.CityId2),
                      map.Distance(ticket.CityId1, ticket.CityId2))
                << "ticket " << number << " need not pass " << city;
        }
    }
}

TEST(ShippedMapFeatures, Dunmarrow) {
    const ShippedMap map("Dunmarrow");
    // The bonuses are one comma-separated text, and the last entry must be a number of at least
    // 40.
    const auto bonuses = Strings::Split(map.Row().MandalaBonusses, ",");
    EXPECT_GE(std::stoi(bonuses.back()), 40);

    const Ring inland =
        Measure(map, {"Kessarin", "Rushane", "Jessamy", "Dorrance", "Averne", "Kantrel", "Birrow", "Rellis"});
    const Ring coastal = Measure(
        map, {"Mordune", "Sarn", "Ixel", "Ashkelm", "Rushane", "Bramvel", "Birrow", "Rellis", "Soumer"});
    // Each ring is held against the supply on its own, since nobody is expected to build both.
    EXPECT_LE(std::max(inland.Carriages, coastal.Carriages), map.Row().InitialCarriageCount);
    // The ring must hold at least one ticket for each entry in the bonus list, so a longer list
    // asks for more tickets.
    EXPECT_GE(inland.Tickets, std::ssize(bonuses));
    EXPECT_GE(coastal.Tickets, 1);
    EXPECT_GE(coastal.Ferries, 2);

    // The network on which the developer console times the search for mandalas.
    const std::pair<const char*, Names> links[] = {
        {"Kessarin", {"Mordune", "Rellis", "Bramvel", "Rushane", "Ashkelm"}},
        {"Birrow", {"Rellis", "Kantrel", "Bramvel"}},
        {"Lusmere", {"Kantrel", "Averne", "Dorrance", "Bellisar"}},
        {"Averne", {"Kantrel", "Dorrance", "Jessamy"}},
        {"Dorrance", {"Bellisar", "Ambrel", "Jessamy"}},
        {"Ambrel", {"Bellisar"}},
        {"Rushane", {"Ashkelm", "Jessamy", "Bramvel"}},
        {"Jorvane", {"Ashkelm", "Jessamy"}},
    };
    // A missing link shows itself as an exception from `Between`. Catching it for each pair lets
    // the loop go on and report every broken link.
    for (const auto& [city, neighbours] : links)
        for (const std::string& neighbour : neighbours)
            EXPECT_NO_THROW(map.Between(city, neighbour)) << city << " to " << neighbour;
}

TEST(ShippedMapFeatures, Eskervale) {
    const ShippedMap map("Eskervale");
    EXPECT_THAT(Costs(map, Ferry), Not(IsEmpty()));

    // `auto` makes a copy, so sorting leaves the map's own list in its order.
    auto steepestFirst = map.Routes();
    // The negated ratio puts the highest extra cost per track space first: 3 extra on a length of
    // 2 gives -1.5 and comes before 1 extra on 2, which gives -0.5.
    std::ranges::sort(steepestFirst, {},
                      [](const auto& route) { return -float(route->ExtraTrainCost1) / route->TrackLength; });
    // Buys routes in that order until the supply runs out, wherever they lie on the board. The
    // subtraction happens even when a route cannot be paid for, so the total stays negative from
    // then on. With 3 left, a route costing 4 gives -1, and a later one costing 2 is not counted
    // either.
    int carriages = map.Row().InitialCarriageCount, givenUp = 0;
    for (const auto& route : steepestFirst)
        if ((carriages -= ShippedMap::Carriages(*route)) >= 0)
            givenUp += route->ExtraTrainCost1;
    EXPECT_GE(givenUp, 15);

    const Names twenty = {"Aske",      "Lune", "Fenn", "Rill", "Oda",  "Wick",   "Tam",
                          "Shalmouth", "Gire", "Esk",  "Pike", "Cray", "Xerrin", "Jute",
                          "Mull",      "Cole", "Idle", "Bram", "Nab",  "Zeal"};
    EXPECT_LE(map.CostToJoin(twenty), map.Row().InitialCarriageCount);
}

TEST(ShippedMapFeatures, Rookhallow) {
    const ShippedMap map("Rookhallow");
    EXPECT_THAT(Costs(map, Ferry), SizeIs(3));
    EXPECT_THAT(Strings::Split(map.Row().SouvenirPoints, ","), SizeIs(8));

    // One claim takes one souvenir. The last two piles stand wherever the players put them.
    const std::pair<const char*, const char*> claims[] = {
        {"Quarrow Rock", "Pier Nine"}, {"Amberlane Span", "Tanneries"}, {"Saltwharf Quay", "Merchant Row"},
        {"Duskmere", "Foxglove"},      {"Tallowby Rise", "Rookery"},    {"Elm Park", "Bellgate"},
        {"Guildhall", "The Lanterns"}};
    // The total runs over all the claims, because one player has to pay for them together.
    int carriages = 0;
    for (const auto& [pile, neighbour] : claims)
        carriages += map.Between(pile, neighbour).TrackLength;
    EXPECT_LE(carriages, map.Row().InitialCarriageCount);
}

TEST(ShippedMapFeatures, Grisvald) {
    // One route that is not a tunnel already costs 1000, so a distance within the supply proves a
    // way through tunnels alone.
    const ShippedMap tunnels("Grisvald", [](const RouteRawData& route) {
        return route.TrackType == Tunnel ? route.TrackLength : ShippedMap::kUnreachable;
    });
    EXPECT_LE(tunnels.Distance("Orvenia", "Fennmark"), tunnels.Row().InitialCarriageCount);

    // A name that starts with a country must be that country plus one digit. Drevland1 passes, but
    // Drevland12 or a city called Drevlandia would fail.
    for (const std::string country : {"Drevland", "Orvenia", "Ilmara", "Fennmark"}) {
        EXPECT_THAT(tunnels.Cities(), testing::Contains(country + "1"));
        for (const std::string& city : tunnels.Cities())
            EXPECT_TRUE(!city.starts_with(country) ||
                        (city.size() == country.size() + 1 && std::isdigit(city.back())))
                << city;
    }
    // The special cost changes distances, not the tables, so the same map serves for checking
    // tickets.
    EXPECT_EQ(tunnels.Ticket(35).CardType, DestinationCardType::CityToCountry);
    EXPECT_EQ(tunnels.Ticket(35).CityId1, "Lumbrey");
    EXPECT_EQ(tunnels.Ticket(38).CardType, DestinationCardType::CountryToCountry);
    EXPECT_EQ(tunnels.Ticket(38).CityId1, "Fennmark");
}

} // namespace
} // namespace Corvanta
