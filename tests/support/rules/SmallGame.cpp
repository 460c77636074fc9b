/*
 * Sets up a game on a small hand-made board and gives tests shortcuts to arrange it. The routes
 * and tickets go into in-memory tables, from which a provider is made before the base class is
 * built. The constructor then plays real commands up to the first turn and empties all hands.
 * After that, `Claim` goes through a command, while `Own` and `SetCards` change the state
 * directly.
 */
#include "support/rules/SmallGame.h"

namespace Corvanta {
namespace {

std::vector<RouteRawData> MakeRoutes() {
    using enum TrainColourType;
    using enum SpecialTrackType;
    // A function pointer carries no default arguments, so each call through `route` must give all
    // seven.
    const auto route = TestTables::MakeRoute;
    const auto plain = [&](const char* from, const char* to, int length) {
        return route(from, to, length, Grey, Uninitialised, Normal, 0);
    };
    // Cities A to E with the countries, and F to N, are not joined by any track, so a ticket such
    // as "AN" cannot be completed. From B to C the way through E costs 2 carriages, against 7
    // through A.
    std::vector<RouteRawData> routes = {
        // Three branches from A, a way round from B to C, and two countries.
        plain("A", "B", 3),
        plain("A", "C", 4),
        plain("A", "D", 5),
        plain("B", "E", 1),
        plain("C", "E", 1),
        plain("B", "Norland West", 1),
        plain("D", "Norland East", 1),
        plain("C", "Suland", 1),

        route("F", "G", 2, Blue, Red, Normal, 0),
        route("F", "H", 2, Grey, Grey, Normal, 0),
        route("G", "H", 4, Red, Uninitialised, Ferry, 1),
        route("G", "I", 3, Red, Uninitialised, Tunnel, 0),
        route("H", "I", 2, Green, Uninitialised, Normal_NoLoco, 0),
        route("I", "J", 2, Red, Uninitialised, Sub4ForColour, 0),
        route("J", "K", 3, Red, Uninitialised, FerrySub3ForLoco, 1),
        route("K", "L", 3, Grey, Uninitialised, FerrySub3ForLoco, 1),
    };
    routes.emplace_back(route("L", "M", 2, Grey, Uninitialised, MountainRoute, 0)).ExtraTrainCost1 = 2;
    // Both rows join the same cities and get the same id from `MakeRoute`; the suffix tells them
    // apart.
    routes.emplace_back(route("M", "N", 1, Pink, White, Normal, 0)).RouteId += "|pink";
    routes.emplace_back(route("M", "N", 1, White, Pink, Normal, 0)).RouteId += "|white";
    return routes;
}

std::vector<DestinationCardRawData> MakeTickets() {
    using enum DestinationCardType;
    std::vector<DestinationCardRawData> tickets;
    const auto add = [&](std::string id, const char* from, const char* to, std::vector<int> points,
                         DestinationCardType type) {
        // `AddMap` numbers only tickets without an id, so these names survive for tests to use.
        tickets.emplace_back(TestTables::MakeTicket(from, to, points, type)).UniqueId = id;
    };
    add("AE", "A", "E", {8}, Normal);
    add("BC", "B", "C", {8}, Normal);
    add("BD", "B", "D", {8}, Normal);
    add("AN", "A", "N", {25}, Normal);
    add("A abroad", "A", "Norland|Suland", {3, 7}, CityToCountry);
    add("Norland abroad", "Norland", "Suland", {9}, CountryToCountry);
    for (int i = 0; i < 14; ++i)
        add(fmt::format("spare{0}", i), "F", "N", {1}, Normal);
    for (int i = 0; i < 6; ++i)
        add(fmt::format("long{0}", i), "D", "N", {20}, Long);
    return tickets;
}

} // namespace

DataProvider SmallGame::MakeProvider(const std::string& mapId) {
    MapRawData map = TestTables::MakeMap(mapId);
    map.LongRouteTicketCount = map.LongRouteTicketLimit = 1;
    map.GlobetrotterBonus = 15;
    map.ExplorerBonus = 12;
    map.MandalaBonusses = "2,5";
    map.SouvenirPoints = "0,1,3";
    return TestTables().AddMap(map, MakeRoutes(), MakeTickets()).MakeProvider();
}

SmallGame::SmallGame(const std::string& mapId, int seatCount) : TestGame(MakeProvider(mapId)) {
    using enum PlayerIdType;
    Play(CreateGameCommand(MakeLobby(mapId, seatCount), mapId, 1,
                           std::vector{Player1, Player2, Player3, Player4, Player5}));
    // Must come before the hands are emptied, as the opening phases deal cards and have tickets
    // chosen.
    PlayToFirstTurn();
    for (const PlayerIdType seat : State.PlayerTurnOrder) {
        State.Player(seat).TrainCards.clear();
        State.Player(seat).DestinationCardIds.clear();
    }
}

bool SmallGame::Claim(const std::string& routeId, const CardList& cards, RouteTrackType track) {
    // Added outside the command, so a refused claim does not undo it here.
    Append(Player().TrainCards, cards);
    return Play(ClaimRouteCommand(Seat(), Route{routeId, track}, cards, TrainColourType::Uninitialised));
}

void SmallGame::Own(PlayerIdType seat, const std::vector<std::string>& routeIds) {
    for (const std::string& id : routeIds)
        State.ClaimRoute(seat, {id, RouteTrackType::Track1}, {});
}

void SmallGame::SetCards(const CardList& faceUp, const CardList& deck, const CardList& discards) {
    State.FaceUpTrainCards = faceUp;
    // Pads a short list with the enum's zero value, or cuts a long one, so the row has its full
    // number of piles.
    State.FaceUpTrainCards.resize(kFaceUpCardCount);
    State.TrainCardDeck.Reset();
    for (const TrainColourType card : deck)
        State.TrainCardDeck.AddCard(card, false);
    State.DiscardedTrainCards = discards;
}

} // namespace Corvanta
