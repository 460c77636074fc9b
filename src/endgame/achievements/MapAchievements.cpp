/*
 * Tests a finished game against the rules of particular maps and their variants. Each entry point
 * gathers its verdicts into a list for Report, and two of the checks also add to a running stat,
 * so running a check twice for one game counts that game twice. The verdicts draw on the seat's
 * history, its player state, its points tally and graphs of its tracks. Some graphs take in routes
 * borrowed through stations and others hold the seat's own routes alone, which decides whether a
 * borrowed link can satisfy a rule.
 */
#include "endgame/achievements/MapAchievements.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "endgame/achievements/AchievementRules.h"
#include "rules/content/map/DestinationCardData.h"
#include "rules/content/map/MapData.h"
#include "rules/graph/BoardRoute.h"

#include <set>

namespace Corvanta {

using namespace AchievementRules;

// Kettrim.

void KettrimAchievements::CheckForKettrimAchievements(const GameState& state, PlayerIdType seat,
                                                      bool isWinner) {
    // The starting tickets and the 45 route are tested without isWinner, so a losing seat can earn
    // them too.
    Report({
        {EAchievement::ACH_KXQ_STARTING_TICKETS, IsStateForKXQComplete3Initial(state, seat)},
        {EAchievement::ACH_KXQ_NO_LONGEST_ROUTE,
         IsStateForKXQWinWithoutLongestRouteBonus(state, seat, isWinner)},
        {EAchievement::ACH_KXQ_45_ROUTE, IsStateForKXQLongestRouteWith45(state, seat)},
        {EAchievement::ACH_KXQ_RUSH, IsStateForKXQClaim7RoutesOf6Length(state, seat, isWinner)},
        {EAchievement::ACH_KXQ_CONSECUTIVE_TICKETS, IsStateForKXQConsecutiveTickets(state, seat, isWinner)},
        {EAchievement::ACH_KXQ_BULLET, IsStateForKXQWinWithoutCompletingTickets(state, seat, isWinner)},
    });
}

bool KettrimAchievements::IsStateForKXQComplete3Initial(const GameState& state, PlayerIdType seat) {
    // Held in a local so that the entries outlive `first`, which refers to one of them.
    const GameHistory history = state.GetGameHistoryForPlayer(seat);
    const auto* first = FirstInitialChoice(history);
    if (!first)
        return false;
    const auto choices = std::ranges::count_if(history, [](const auto& entry) {
        return entry->Type() == EventType::ChooseInitialDestinationTicket;
    });
    // The size is checked only when there was a single opening choice: keeping two tickets then
    // fails even if both were completed. With more than one opening choice recorded, the first is
    // judged at whatever size it has.
    if (choices == 1 && first->CardsChosen.size() != 3)
        return false;
    const auto& completed = state.Player(seat).CompletedDestinationCardIds;
    // Tickets drawn later play no part, whether completed or not; just those of the first choice
    // must all be among the completed ones.
    return std::ranges::all_of(first->CardsChosen,
                               [&](const std::string& ticket) { return Contains(completed, ticket); });
}

bool KettrimAchievements::IsStateForKXQWinWithoutLongestRouteBonus(const GameState& state, PlayerIdType seat,
                                                                   bool isWinner) {
    return isWinner && !HasLine(state, seat, Source::LongestRouteTicket);
}

bool KettrimAchievements::IsStateForKXQLongestRouteWith45(const GameState& state, PlayerIdType seat) {
    const PlayerPointsTally* tally = TallyOf(state, seat);
    // The null test has to come first, since the length is read through the pointer. Length alone
    // is not enough: a seat with 45 but without the bonus line fails, and so does a bonus holder
    // with 44.
    return tally && HasLine(state, seat, Source::LongestRouteTicket) && tally->LongestRouteLength > 44;
}

bool KettrimAchievements::IsStateForKXQClaim7RoutesOf6Length(const GameState& state, PlayerIdType seat,
                                                             bool isWinner) {
    // Both limits are strict, so this asks for at least seven routes of length six or more. Six
    // such routes and any number of shorter ones fail.
    return isWinner && CountClaimed(state, seat, [](const RouteRawData& row, const Route&) {
                           return row.TrackLength > 5;
                       }) > 6;
}

bool KettrimAchievements::IsStateForKXQConsecutiveTickets(const GameState& state, PlayerIdType seat,
                                                          bool isWinner) {
    if (!isWinner)
        return false;
    // A set, so several tickets completed in one turn leave a single entry and cannot pass for a
    // run of turns.
    std::set<int> turns;
    for (const auto& entry : state.GetGameHistoryForPlayer(seat))
        if (const auto* completed = dynamic_cast<const CompletedDestinationTicketGameHistory*>(entry.get()))
            turns.insert(completed->TurnNumber);
    // Looks for a turn whose two predecessors are also present. With 4, 10, 11 and 12, turn 12
    // finds 11 and 10 and passes; with 10, 11 and 13, no turn has both.
    return std::ranges::any_of(
        turns, [&](int turn) { return turns.contains(turn - 1) && turns.contains(turn - 2); });
}

bool KettrimAchievements::IsStateForKXQWinWithoutCompletingTickets(const GameState& state, PlayerIdType seat,
                                                                   bool isWinner) {
    // Tickets left uncompleted do not matter, only that none was completed.
    return isWinner && CompletedCount(state, seat) == 0;
}

// Brennor.

void BrennorAchievements::CheckForBrennorAchievements(const GameState& state, PlayerIdType seat,
                                                      bool isWinner) {
    // The seven tickets and the stations used by two players are tested without isWinner, so they
    // are open to every seat.
    Report({
        {EAchievement::ACH_BZQ_NO_STATIONS, IsStateForWinWithNoStations(state, seat, isWinner)},
        {EAchievement::ACH_BZQ_7_TICKETS, IsStateForBrennor7Tickets(state, seat)},
        {EAchievement::ACH_BZQ_NO_LONG_TICKET, IsStateForWinWithoutLongTicket(state, seat, isWinner)},
        {EAchievement::ACH_BZQ_2_PLAYER_STATIONS, IsStateForHotspotter(state, seat)},
        {EAchievement::ACH_BZQ_3_STATIONS, IsStateForUsedAll3StationsForTickets(state, seat, isWinner)},
        {EAchievement::ACH_BZQ_150_POINTS, IsStateForWinWith150(state, seat, isWinner)},
    });
}

bool BrennorAchievements::IsStateForWinWithNoStations(const GameState& state, PlayerIdType seat,
                                                      bool isWinner) {
    return isWinner && state.Player(seat).ClaimedStations.empty();
}

bool BrennorAchievements::IsStateForBrennor7Tickets(const GameState& state, PlayerIdType seat) {
    // Seven is the least that passes; the kind and the value of the tickets make no difference.
    return CompletedCount(state, seat) > 6;
}

bool BrennorAchievements::IsStateForWinWithoutLongTicket(const GameState& state, PlayerIdType seat,
                                                         bool isWinner) {
    if (!isWinner)
        return false;
    const GameHistory history = state.GetGameHistoryForPlayer(seat);
    const auto* first = FirstInitialChoice(history);
    // Judges the tickets kept in the first opening choice, not those completed. A Long ticket kept
    // and left unfinished still fails the rule, and a history without an opening choice fails as
    // well.
    return first && std::ranges::none_of(first->CardsChosen, [&](const std::string& ticket) {
               return state.TicketRow(ticket).CardType == DestinationCardType::Long;
           });
}

bool BrennorAchievements::IsStateForHotspotter(const GameState& state, PlayerIdType seat) {
    if (!state.LobbyData)
        return false;
    const auto& mine = state.Player(seat).ClaimedRoutes;
    // Counts the other players who borrow at least one of this seat's routes through a station,
    // not the routes borrowed.
    int users = 0;
    for (const auto& [id, user] : state.LobbyData->UserData) {
        const PlayerPointsTally* tally = TallyOf(state, user.PlayerIdType);
        // The seat's own stations do not count, and a user without a tally has no assignments to
        // look at.
        if (user.PlayerIdType == seat || !tally)
            continue;
        // The bool adds 0 or 1, so a player who borrows three of the seat's routes still counts
        // once. Two different players are needed.
        users +=
            std::ranges::any_of(tally->StationScoreData.StationRouteAssignments, [&](const Route& borrowed) {
                // Routes are matched by RouteId alone; the track is not compared.
                return std::ranges::any_of(
                    mine, [&](const Route& route) { return route.RouteId == borrowed.RouteId; });
            });
    }
    return users >= 2;
}

bool BrennorAchievements::IsStateForUsedAll3StationsForTickets(const GameState& state, PlayerIdType seat,
                                                               bool isWinner) {
    const PlayerPointsTally* tally = TallyOf(state, seat);
    if (!isWinner || !tally)
        return false;
    const auto& stations = tally->StationScoreData;
    // Starts with each route the stations borrow; the loop over the tickets then strikes out those
    // that a completed ticket really runs along.
    std::vector<std::string> assigned;
    for (const Route& route : stations.StationRouteAssignments)
        assigned.push_back(route.RouteId);
    // Without this check a seat with no assignments would end with an empty list and pass.
    if (assigned.size() < 3)
        return false;
    for (const std::string& ticket : stations.CompletedTickets) {
        // The path is worked out with the borrowed routes allowed, since a ticket that depends on
        // a station has no path without them.
        const NodePath path = DestinationTicketUtilities::GetDestinationTicketRoutes(
            state, seat, ticket, stations.StationRouteAssignments);
        const std::vector<std::string> used = AchievementUtility::RouteIDsForCityList(state, path);
        // Routes are only ever removed, so the order of the tickets is irrelevant and one ticket
        // may account for several stations. With a, b and c assigned, a ticket over a and b and
        // another over c empty the list; if no path uses c, it stays and the rule fails.
        std::erase_if(assigned, [&](const std::string& id) { return Contains(used, id); });
    }
    return assigned.empty();
}

bool BrennorAchievements::IsStateForWinWith150(const GameState& state, PlayerIdType seat, bool isWinner) {
    return isWinner && AchievementUtility::IsStateForMinScore(state, seat, 150);
}

// Yarrowin.

void YarrowinAchievements::CheckForYarrowinAchievements(const GameState& state, PlayerIdType seat,
                                                        bool isWinner) {
    Report({{EAchievement::ACH_YZQ_GLOBETROTTER, IsStateForGotGlobeTrotter(state, seat)}});
    // Counts one game per call, win or lose. How often the route was claimed over many games is
    // kept by the stat, not here.
    if (HaveClaimedMurrowgateToLindrow(state, seat))
        AchievementManager::IncrementStat(EAchievementStat::STAT_MURROWGATE_TO_LINDROW, 1);
    Report({
        {EAchievement::ACH_YZQ_NORTH_SOUTH, IsStateForNorthSouthNetwork(state, seat, isWinner)},
        {EAchievement::ACH_YZQ_COUNTRIES, IsStateForYarrowinCountriesConnected(state, seat, isWinner)},
        {EAchievement::ACH_YZQ_NO_TUNNELS, IsStateForWinNoTunnels(state, seat, isWinner)},
        {EAchievement::ACH_YZQ_MURROWGATE_ONE_COLOUR, IsStateForClaimMurrowgateLindrowOneColour(state, seat)},
    });
}

bool YarrowinAchievements::IsStateForGotGlobeTrotter(const GameState& state, PlayerIdType seat) {
    return HasLine(state, seat, Source::GlobetrotterBonus);
}

bool YarrowinAchievements::HaveClaimedMurrowgateToLindrow(const GameState& state, PlayerIdType seat) {
    return HasClaimed(state, seat, MURROWGATE_LINDROW_ID);
}

bool YarrowinAchievements::IsStateForNorthSouthNetwork(const GameState& state, PlayerIdType seat,
                                                       bool isWinner) {
    const PlayerPointsTally* tally = TallyOf(state, seat);
    // The tally must be checked before its station assignments are read. An empty result means
    // that no path joins the two cities, and borrowed routes may form part of one.
    return isWinner && tally &&
           !DestinationTicketUtilities::GetCityToCityRoutes(state, seat,
                                                            tally->StationScoreData.StationRouteAssignments,
                                                            CITY_ID_HOLLOWCAPE, CITY_ID_KORROWBY)
                .empty();
}

bool YarrowinAchievements::IsStateForYarrowinCountriesConnected(const GameState& state, PlayerIdType seat,
                                                                bool isWinner) {
    if (!isWinner)
        return false;
    const QVTGraph graph = GraphWithStations(state, seat);
    const std::vector<CityCountry> cities = GetAllYarrowinCountryList();
    // The search starts from the Ostmere city of the table, Murrowgate, so each other country is
    // tested against that one point instead of against all the others.
    const auto root = std::ranges::find(cities, "Ostmere", &CityCountry::CountryID);
    // The node names are matched in lower case, while the table spells its cities with capitals.
    const std::string rootCity = Strings::ToLower(root->CityID);
    const std::unordered_set<std::string> nodes(graph.GetAllNodes().begin(), graph.GetAllNodes().end());
    // If the root is not in the seat's network, nothing can reach it, so the search over the
    // countries is skipped.
    if (!nodes.contains(rootCity))
        return false;
    // Gathers each country once, in the order the table first names it: Ashmark, Corvale, Harrowen
    // and so on, six in all.
    std::vector<std::string> countries;
    for (const CityCountry& city : cities)
        if (!Contains(countries, city.CountryID))
            countries.push_back(city.CountryID);
    // One city per country is enough: a seat that reaches Arlow has covered Ashmark even if
    // Aldwick and Korrowby are out of reach. Ostmere itself passes because the root is in the
    // graph and reaches itself.
    return std::ranges::all_of(countries, [&](const std::string& country) {
        std::vector<CityCountry> inCountry;
        std::ranges::copy_if(cities, std::back_inserter(inCountry),
                             [&](const CityCountry& city) { return city.CountryID == country; });
        return AchievementUtility::HaveAnyCityConnection(inCountry, graph, rootCity, nodes, seat);
    });
}

bool YarrowinAchievements::IsStateForWinNoTunnels(const GameState& state, PlayerIdType seat, bool isWinner) {
    // Any tunnel claim fails the rule, however it was paid for.
    return isWinner &&
           AchievementUtility::GetCountOfClaimedRoutesOfType(state, seat, SpecialTrackType::Tunnel) == 0;
}

bool YarrowinAchievements::IsStateForClaimMurrowgateLindrowOneColour(const GameState& state,
                                                                     PlayerIdType seat) {
    if (!HaveClaimedMurrowgateToLindrow(state, seat))
        return false;
    // The history is needed because the player's list of claimed routes does not serve here: the
    // cards spent are read from the claim entry. The first claim entry for this route decides, and
    // without one the answer is no.
    for (const auto& entry : state.GetGameHistoryForPlayer(seat))
        if (const auto* claim = dynamic_cast<const ClaimRouteGameHistory*>(entry.get());
            claim && claim->Route.RouteId == MURROWGATE_LINDROW_ID) {
            const CardList& cards = claim->TrainCardsUsed;
            // The empty test guards both calls to front(). Every card must equal the first, so
            // four Red pass, three Red and a Rainbow fail, and Rainbow cards throughout pass as
            // one kind. Uninitialised cards are refused because they too would all be equal.
            return !cards.empty() && cards.front() != TrainColourType::Uninitialised &&
                   std::ranges::all_of(cards, [&](TrainColourType card) { return card == cards.front(); });
        }
    return false;
}

std::vector<CityCountry> YarrowinAchievements::GetAllYarrowinCountryList() {
    return YarrowinCountries;
}

// The Ostmere row has to stay, since IsStateForYarrowinCountriesConnected takes its root from it.
// Tarnic also has a single city, so only Talmouth can stand for it. A new country name added here
// becomes one more country to connect.
const std::vector<CityCountry> YarrowinAchievements::YarrowinCountries = {
    {"Aldwick", "Ashmark"},     {"Anvermoor", "Corvale"},   {"Arlow", "Ashmark"},
    {"Belcarrow", "Corvale"},   {"Bodrith", "Elmreach"},    {"Gorsefell", "Elmreach"},
    {"Helmsgarth", "Harrowen"}, {"Hollowcape", "Corvale"},  {"Imberly", "Harrowen"},
    {"Kaldern", "Harrowen"},    {"Karnwick", "Elmreach"},   {"Kestrane", "Corvale"},
    {"Kilvarn", "Elmreach"},    {"Korrowby", "Ashmark"},    {"Kraysand", "Corvale"},
    {"Kulverne", "Harrowen"},   {"Larkmere", "Harrowen"},   {"Lindrow", "Harrowen"},
    {"Lornhame", "Corvale"},    {"Mor En Rath", "Corvale"}, {"Murrowgate", "Ostmere"},
    {"Nethwick", "Corvale"},    {"Norlade", "Elmreach"},    {"Orrindel", "Elmreach"},
    {"Ossery", "Corvale"},      {"Otterlund", "Elmreach"},  {"Oxmere", "Harrowen"},
    {"Rovenna", "Harrowen"},    {"Stanemoor", "Corvale"},   {"Stonhaven", "Elmreach"},
    {"Sunderve", "Elmreach"},   {"Talmouth", "Tarnic"},     {"Tamsley", "Harrowen"},
    {"Torbrek", "Harrowen"},    {"Trennick", "Corvale"},    {"Trowmere", "Corvale"},
    {"Tulwick", "Harrowen"},    {"Umberle", "Elmreach"},    {"Varrow", "Harrowen"}};

// Kettrim's variants.

namespace {

/// Kettrim's cities by country, in the order of their names. Only Northmarch is asked about.
const std::vector<CityCountry>& KettrimNorthmarchCountries() {
    // Built on the first call and shared by the later ones; the reference returned stays valid for
    // the rest of the run.
    static const std::vector<CityCountry> kCities = [] {
        const std::set<std::string> northmarch = {"Caldrey", "Morrowfield", "Salt St. Merrin",
                                                  "Torvane", "Vessmouth",   "Windlemere"};
        std::vector<CityCountry> cities;
        // A city counts as Northmarch only if it is spelled alike here and in the set above. One
        // named just in the set would be left out without notice, and the rule would become
        // easier.
        for (const char* city :
             {"Amble",      "Ashby",   "Brack",   "Caldrey",   "Corran",          "Dellow",   "Eastry",
              "Fenwold",    "Garrow",  "Harle",   "Holt",      "Inchley",         "Jarrowby", "Kesk",
              "Kingsreach", "Lowmoor", "Marrick", "Mereth",    "Morrowfield",     "Nare",     "Orlop",
              "Osprey",     "Pennard", "Quill",   "Ravel",     "Salt St. Merrin", "Selwick",  "Tarn",
              "Torvane",    "Ulver",   "Vane",    "Vessmouth", "Windlemere",      "Wroxey",   "Yarde",
              "Zennick"})
            cities.push_back({city, northmarch.contains(city) ? "Northmarch" : "Southmarch"});
        return cities;
    }();
    return kCities;
}

// Each node is tested against the first, and routes borrowed through stations count. Fewer than
// two nodes count as connected, so the result means something only on a map whose row lists
// several TormunNodes.
bool AreTormunNodesConnected(const GameState& state, PlayerIdType seat) {
    return AchievementUtility::AreAllCitiesConnected(seat, state.MapRow().TormunNodes,
                                                     GraphWithStations(state, seat));
}

} // namespace

void KettrimOstrivelAchievements::CheckForKettrimOstrivelAchievements(const GameState& state,
                                                                      PlayerIdType seat, bool isWinner) {
    // Neither of the next two entry points reports this achievement, so a caller that wants it has
    // to call this one as well.
    Report({{EAchievement::ACH_OSTRIVEL_10_TICKETS, IsStateForOstrivel_10Tickets(state, seat, isWinner)}});
}

void KettrimOstrivelAchievements::CheckForTormunsAchievements(const GameState& state, PlayerIdType seat,
                                                              bool isWinner) {
    Report({
        {EAchievement::ACH_OSTRIVEL_TORMUN_BLOCK, IsStateForCityLockdown(state, seat, isWinner)},
        {EAchievement::ACH_OSTRIVEL_TORMUN_7, IsStateForTormunSeven(state, seat, isWinner)},
    });
}

void KettrimOstrivelAchievements::CheckForUlbrandAchievements(const GameState& state, PlayerIdType seat,
                                                              bool isWinner) {
    Report({
        {EAchievement::ACH_OSTRIVEL_5_TICKETS_ONLY,
         IsStateForOstrivel5InitialTicketsOnly(state, seat, isWinner)},
        {EAchievement::ACH_OSTRIVEL_NORTHMARCH_CONNECT, IsStateforNorthmarchConnect(state, seat, isWinner)},
        {EAchievement::ACH_OSTRIVEL_SCORE_300, IsStateForScore300OrMore(state, seat, isWinner)},
    });
}

bool KettrimOstrivelAchievements::IsStateForOstrivel_10Tickets(const GameState& state, PlayerIdType seat,
                                                               bool isWinner) {
    // All three conditions must hold together: a winner with ten completed tickets but without the
    // Globetrotter line fails, and so does a holder of that line with nine.
    return isWinner && CompletedCount(state, seat) >= 10 && HasLine(state, seat, Source::GlobetrotterBonus);
}

bool KettrimOstrivelAchievements::IsStateForCityLockdown(const GameState& state, PlayerIdType seat,
                                                         bool isWinner) {
    if (!isWinner)
        return false;
    const auto& claimed = state.Player(seat).ClaimedRoutes;
    const auto isClaimed = [&](const std::string& routeId) {
        return std::ranges::any_of(claimed, [&](const Route& route) { return route.RouteId == routeId; });
    };
    // One city shut off completely is enough. Each route touching it must belong to the seat, so
    // holding two of a city's three routes fails even if the third was left unclaimed.
    return std::ranges::any_of(state.MapRow().TormunNodes, [&](const std::string& city) {
        return std::ranges::all_of(state.Routes().GetAllRouteRawData(), [&](const auto& row) {
            // Routes that do not touch the city count as satisfied, which leaves just the city's
            // own routes to decide the outcome. Both ends are compared, as the city may stand on
            // either side of a row.
            return (row->CityId1 != city && row->CityId2 != city) || isClaimed(row->RouteId);
        });
    });
}

bool KettrimOstrivelAchievements::IsStateForTormunSeven(const GameState& state, PlayerIdType seat,
                                                        bool isWinner) {
    // No number is checked here: all the TormunNodes must be connected, so how many cities that
    // means is set by the map row.
    return isWinner && AreTormunNodesConnected(state, seat);
}

bool KettrimOstrivelAchievements::IsStateForOstrivel5InitialTicketsOnly(const GameState& state,
                                                                        PlayerIdType seat, bool isWinner) {
    const GameHistory history = state.GetGameHistoryForPlayer(seat);
    // With any later draw ruled out, the completed tickets have to come from what the seat started
    // with, and at least five are needed. Tickets left uncompleted do no harm.
    return isWinner &&
           std::ranges::none_of(
               history,
               [](const auto& entry) { return entry->Type() == EventType::ChooseDestinationCards; }) &&
           CompletedCount(state, seat) > 4;
}

bool KettrimOstrivelAchievements::IsStateforNorthmarchConnect(const GameState& state, PlayerIdType seat,
                                                              bool isWinner) {
    if (!isWinner)
        return false;
    // Just the Northmarch cities are taken from the table, six of them, and each must reach the
    // first. The way between them may run through Southmarch or over a route borrowed through a
    // station.
    std::vector<std::string> northmarch;
    for (const CityCountry& city : KettrimNorthmarchCountries())
        if (city.CountryID == "Northmarch")
            northmarch.push_back(city.CityID);
    return AchievementUtility::AreAllCitiesConnected(seat, northmarch, GraphWithStations(state, seat));
}

bool KettrimOstrivelAchievements::IsStateForScore300OrMore(const GameState& state, PlayerIdType seat,
                                                           bool isWinner) {
    return isWinner && AchievementUtility::IsStateForMinScore(state, seat, 300);
}

// Brennor's variants.

void BrennorPelgarinAchievements::CheckForSharedAchievements(const GameState& state, PlayerIdType seat,
                                                             bool) {
    // The outcome of the game is ignored, which is why the last parameter has no name: the claim
    // counts for losers too.
    if (HaveClaimedBrennorLongTunnel(state, seat))
        AchievementManager::IncrementStat(EAchievementStat::STAT_PELGARIN_LONG_TUNNEL_CLAIMS, 1);
}

void BrennorPelgarinAchievements::CheckForBrennorPelgarinAchievements(const GameState& state,
                                                                      PlayerIdType seat, bool isWinner) {
    // Each entry point of this class runs the shared check itself, so exactly one of them may be
    // called per seat and game; a second would add to the stat again.
    CheckForSharedAchievements(state, seat, isWinner);
    Report({{EAchievement::ACH_PELGARIN_5_TUNNELS, IsStateForWinWith5Tunnels(state, seat, isWinner)}});
}

void BrennorPelgarinAchievements::CheckForTormunsAchievements(const GameState& state, PlayerIdType seat,
                                                              bool isWinner) {
    CheckForSharedAchievements(state, seat, isWinner);
    Report({
        {EAchievement::ACH_PELGARIN_TORMUN_5, IsStateForWinTormunFive(state, seat, isWinner)},
        {EAchievement::ACH_PELGARIN_5_FERRIES, IsStateForWinWith5Ferries(state, seat, isWinner)},
    });
}

void BrennorPelgarinAchievements::CheckForUlbrandAchievements(const GameState& state, PlayerIdType seat,
                                                              bool isWinner) {
    CheckForSharedAchievements(state, seat, isWinner);
    Report({
        {EAchievement::ACH_PELGARIN_LONGROUTE, IsStateForWinWithLongTicket(state, seat, isWinner)},
        {EAchievement::ACH_PELGARIN_TICKETS_LESSTHAN10,
         IsStateForWinWithLessThan10PointTickets(state, seat, isWinner)},
    });
}

bool BrennorPelgarinAchievements::HaveClaimedBrennorLongTunnel(const GameState& state, PlayerIdType seat) {
    return HasClaimed(state, seat, BRENNOR_LONG_TUNNEL_ID);
}

bool BrennorPelgarinAchievements::IsStateForWinWith5Tunnels(const GameState& state, PlayerIdType seat,
                                                            bool isWinner) {
    // Five tunnels are the least that pass.
    return isWinner &&
           AchievementUtility::GetCountOfClaimedRoutesOfType(state, seat, SpecialTrackType::Tunnel) > 4;
}

bool BrennorPelgarinAchievements::IsStateForWinTormunFive(const GameState& state, PlayerIdType seat,
                                                          bool isWinner) {
    if (!isWinner)
        return false;
    const std::vector<std::string>& cities = state.MapRow().TormunNodes;
    // Built once, ahead of the loops, because each pair of cities is looked up in the same graph.
    const QVTGraph graph = GraphWithStations(state, seat);
    // Signed on purpose: with fewer than five cities, n - 4 is zero or negative and the loop does
    // not run, whereas an unsigned value would wrap round to a huge bound.
    const int n = Count(cities);
    // Stops where fewer than four cities follow, as a group starting there could not reach five.
    // With seven cities, i takes 0, 1 and 2.
    for (int i = 0; i < n - 4; ++i) {
        // The 1 stands for city i itself.
        int count = 1;
        // Looking at later cities is enough, because the earliest member of a connected group sees
        // all the others. If cities 0, 2, 3, 5 and 6 are joined, i = 0 counts 1 + 4 = 5 and
        // passes; if only 1, 2, 3 and 4 are joined, the best count is 4.
        for (int j = i + 1; j < n; ++j)
            count += AchievementUtility::AreConnected(seat, graph, cities[size_t(i)], cities[size_t(j)]);
        if (count > 4)
            return true;
    }
    return false;
}

bool BrennorPelgarinAchievements::IsStateForWinWith5Ferries(const GameState& state, PlayerIdType seat,
                                                            bool isWinner) {
    return isWinner &&
           AchievementUtility::GetCountOfClaimedRoutesOfType(state, seat, SpecialTrackType::Ferry) > 4;
}

bool BrennorPelgarinAchievements::IsStateForWinWithLongTicket(const GameState& state, PlayerIdType seat,
                                                              bool isWinner) {
    // The Long ticket must be completed; one merely held does not count, nor does it matter when
    // it was drawn.
    return isWinner &&
           std::ranges::any_of(state.Player(seat).CompletedDestinationCardIds, [&](const auto& ticket) {
               return state.TicketRow(ticket).CardType == DestinationCardType::Long;
           });
}

bool BrennorPelgarinAchievements::IsStateForWinWithLessThan10PointTickets(const GameState& state,
                                                                          PlayerIdType seat, bool isWinner) {
    // Looks at completed tickets alone, so an unfinished ticket of high value does not count
    // against the seat. A ticket of exactly 10 points still passes, one of 11 does not.
    return isWinner &&
           std::ranges::all_of(state.Player(seat).CompletedDestinationCardIds,
                               [&](const auto& ticket) { return state.TicketRow(ticket).Points() <= 10; });
}

// Dunmarrow.

void DunmarrowAchievements::CheckForDunmarrowAchievements(const GameState& state, PlayerIdType seat,
                                                          bool isWinner) {
    // The first three tests take no isWinner and are open to losing seats; the last three require
    // a win.
    Report({
        {EAchievement::ACH_DUNMARROW_MANDALA_APPRENTICE, PlayedMandala(state, seat)},
        {EAchievement::ACH_DUNMARROW_COASTAL_CIRCLE, IsStateFor2FerryMandala(state, seat)},
        {EAchievement::ACH_DUNMARROW_THREE_CITY_LOOP, IsStateForThreeCityLoop(state, seat)},
        {EAchievement::ACH_DUNMARROW_EXCLUSIVE_LOOP, IsStateForExclusiveLoopWin(state, seat, isWinner)},
        {EAchievement::ACH_DUNMARROW_DUNMARROW_EXPRESS, IsStateForNoMandalaWin(state, seat, isWinner)},
        {EAchievement::ACH_DUNMARROW_MANDALA_MASTER, IsStateForMandalaMaster(state, seat, isWinner)},
    });
}

std::vector<RouteIds> DunmarrowAchievements::GetPlayerMandalaRoutes(const GameState& state,
                                                                    PlayerIdType seat) {
    std::vector<RouteIds> mandalas;
    // Yields at most one entry per completed ticket, with the ids of the routes that form its
    // mandala. Tickets without one leave no entry, so the result may be shorter than the ticket
    // list or empty.
    for (const std::string& ticket : state.Player(seat).CompletedDestinationCardIds)
        if (RouteIds routes;
            DestinationTicketUtilities::IsDestinationTicketWithMandala(state, seat, ticket, routes))
            mandalas.push_back(std::move(routes));
    return mandalas;
}

bool DunmarrowAchievements::PlayedMandala(const GameState& state, PlayerIdType seat) {
    return state.Player(seat).GetMandalaCount() > 0;
}

bool DunmarrowAchievements::IsStateFor2FerryMandala(const GameState& state, PlayerIdType seat) {
    return std::ranges::any_of(GetPlayerMandalaRoutes(state, seat), [&](const RouteIds& mandala) {
        // The count starts again for each mandala: two ferries in the same one pass, one ferry in
        // each of two does not.
        return std::ranges::count_if(mandala, [&](const std::string& routeId) {
                   return state.RouteRow(routeId).TrackType == SpecialTrackType::Ferry;
               }) >= 2;
    });
}

bool DunmarrowAchievements::IsStateForThreeCityLoop(const GameState& state, PlayerIdType seat) {
    return std::ranges::any_of(GetPlayerMandalaRoutes(state, seat), [&](const RouteIds& mandala) {
        // Taking both ends of each route gives all the cities the mandala touches, and the set
        // absorbs the repeats where routes meet.
        std::set<std::string> cities;
        for (const std::string& routeId : mandala) {
            const RouteRawData& row = state.RouteRow(routeId);
            cities.insert({row.CityId1, row.CityId2});
        }
        // All three must lie on the same mandala, which may pass through further cities as well.
        return cities.contains(CITY_ID_DORRANCE) && cities.contains(CITY_ID_AVERNE) &&
               cities.contains(CITY_ID_JESSAMY);
    });
}

bool DunmarrowAchievements::IsStateForExclusiveLoopWin(const GameState& state, PlayerIdType seat,
                                                       bool isWinner) {
    if (!isWinner || !state.LobbyData)
        return false;
    // Only the other seats' mandalas are examined. A user without a player state is treated as
    // having none, while missing lobby data fails the rule before this point.
    return std::ranges::none_of(state.LobbyData->UserData, [&](const auto& user) {
        const PlayerGameState* other = state.GetPlayerGameState(user.second.PlayerIdType);
        return user.second.PlayerIdType != seat && other && other->GetMandalaCount() > 0;
    });
}

bool DunmarrowAchievements::IsStateForNoMandalaWin(const GameState& state, PlayerIdType seat, bool isWinner) {
    return isWinner && state.Player(seat).GetMandalaCount() == 0;
}

bool DunmarrowAchievements::IsStateForMandalaMaster(const GameState& state, PlayerIdType seat,
                                                    bool isWinner) {
    const PlayerPointsTally* tally = TallyOf(state, seat);
    if (!isWinner || !tally)
        return false;
    // The bonus may be spread over several lines of the tally, so the lines are added up: two of
    // 20 give 40 and pass, one of 39 does not.
    int points = 0;
    for (const auto& line : tally->Points)
        if (line->Source == Source::MandalaBonus)
            points += line->Change;
    return points > 39;
}

// Eskervale.

void EskervaleAchievements::CheckForEskervaleAchievements(const GameState& state, PlayerIdType seat,
                                                          bool isWinner) {
    // The mountaineer and the last rule are tested without isWinner, so they can be earned in a
    // lost game.
    Report({
        {EAchievement::ACH_ESKERVALE_LONG_LINE, IsStateForLongLine(state, seat, isWinner)},
        {EAchievement::ACH_ESKERVALE_OFF_GRID, IsStateForOffGrid(state, seat, isWinner)},
        {EAchievement::ACH_ESKERVALE_UNCOUPLED, IsStateForUncoupled(state, seat, isWinner)},
        {EAchievement::ACH_ESKERVALE_TRADE_ROAD, IsStateForTradeRoad(state, seat, isWinner)},
        {EAchievement::ACH_ESKERVALE_MOUNTAINEER, IsStateForMountaineer(state, seat)},
        {EAchievement::ACH_ESKERVALE_PAN_ESKERVALE, IsStateForPanEskervale(state, seat)},
    });
}

bool EskervaleAchievements::IsStateForLongLine(const GameState& state, PlayerIdType seat, bool isWinner) {
    // The four cities need not be neighbours, nor visited in this order; the first merely serves
    // as the point the others must reach. The graph is built from the seat's own routes.
    return isWinner && AchievementUtility::AreAllCitiesConnected(
                           seat, {CITY_ID_MORVATH, CITY_ID_ONDREL, CITY_ID_IRVANE, CITY_ID_VASTMERE},
                           DestinationTicketUtilities::BuildPlayerRouteGraph(state, seat));
}

bool EskervaleAchievements::IsStateForOffGrid(const GameState& state, PlayerIdType seat, bool isWinner) {
    // Counts the offending routes, those that are neither mountain route nor ferry, and demands
    // none. Ten mountain routes and one plain route give 1 and fail; a winner without any route
    // passes.
    return isWinner && CountClaimed(state, seat, [](const RouteRawData& row, const Route&) {
                           return row.TrackType != SpecialTrackType::MountainRoute &&
                                  row.TrackType != SpecialTrackType::Ferry;
                       }) == 0;
}

bool EskervaleAchievements::IsStateForUncoupled(const GameState& state, PlayerIdType seat, bool isWinner) {
    return isWinner && !HasLine(state, seat, Source::ExplorerBonus);
}

bool EskervaleAchievements::IsStateForTradeRoad(const GameState& state, PlayerIdType seat, bool isWinner) {
    // Works like IsStateForLongLine with four other cities, so any path over the seat's routes
    // will do.
    return isWinner && AchievementUtility::AreAllCitiesConnected(
                           seat, {CITY_ID_TESSARY, CITY_ID_SARROWEN, CITY_ID_XERRIN, CITY_ID_SHALMOUTH},
                           DestinationTicketUtilities::BuildPlayerRouteGraph(state, seat));
}

bool EskervaleAchievements::IsStateForMountaineer(const GameState& state, PlayerIdType seat) {
    int extra = 0;
    for (const Route& route : state.Player(seat).ClaimedRoutes)
        if (const RouteRawData& row = state.RouteRow(route.RouteId);
            row.TrackType == SpecialTrackType::MountainRoute)
            extra += route.Track == RouteTrackType::Track1 ? row.ExtraTrainCost1 : row.ExtraTrainCost2;
    // The extra cost is summed over all mountain routes, without their normal length: extras of 6,
    // 5 and 4 make 15 and pass, 6, 5 and 3 make 14 and fail.
    return extra > 14;
}

bool EskervaleAchievements::IsStateForPanEskervale(const GameState& state, PlayerIdType seat) {
    // The bonus by itself is not enough; the largest network must also have at least 20 entries.
    return HasLine(state, seat, Source::ExplorerBonus) &&
           DestinationTicketUtilities::GetLargestNetwork(state, seat).size() > 19;
}

// Rookhallow.

void RookhallowAchievements::CheckForRookhallowAchievements(const GameState& state, PlayerIdType seat,
                                                            bool isWinner) {
    // The first three tests take no isWinner; the other three require a win.
    Report({
        {EAchievement::ACH_ROOKHALLOW_HARBOUR_LINE, IsStateForHarbourLineConnect(state, seat)},
        {EAchievement::ACH_ROOKHALLOW_ALL_FERRIES, IsStateForAllFerriesClaimed2p(state, seat)},
        {EAchievement::ACH_ROOKHALLOW_NOTHING_LEFT, IsStateForAllTrainsAndCardsUsed(state, seat)},
        {EAchievement::ACH_ROOKHALLOW_SOUVENIRS, IsStateForWinWithAllSouvenirs(state, seat, isWinner)},
        {EAchievement::ACH_ROOKHALLOW_NO_TICKETS, IsStateForWinWithNoTicketsCompleted(state, seat, isWinner)},
        {EAchievement::ACH_ROOKHALLOW_SCORE_60, IsStateForWinWith60Score(state, seat, isWinner)},
    });
}

bool RookhallowAchievements::IsStateForHarbourLineConnect(const GameState& state, PlayerIdType seat) {
    // The constant is copied because the helper expects a vector of strings. Routes borrowed
    // through stations may close a gap between the cities.
    return AchievementUtility::AreAllCitiesConnected(
        seat, std::vector<std::string>(NODES_TO_CONNECT_RQX.begin(), NODES_TO_CONNECT_RQX.end()),
        GraphWithStations(state, seat));
}

bool RookhallowAchievements::IsStateForAllFerriesClaimed2p(const GameState& state, PlayerIdType seat) {
    // The number of ferries is fixed at 3 here and not read from the map, so it has to be kept in
    // step with the route data. With three or more seats the rule cannot be met.
    return SeatCount(state) <= 2 &&
           AchievementUtility::GetCountOfClaimedRoutesOfType(state, seat, SpecialTrackType::Ferry) == 3;
}

bool RookhallowAchievements::IsStateForAllTrainsAndCardsUsed(const GameState& state, PlayerIdType seat) {
    const PlayerGameState& player = state.Player(seat);
    // Both stocks must be used up: a seat with no carriages left but one card in hand fails.
    return player.RemainingCarriageTokens < 1 && player.TrainCards.empty();
}

bool RookhallowAchievements::IsStateForWinWithAllSouvenirs(const GameState& state, PlayerIdType seat,
                                                           bool isWinner) {
    // An equality test, so a collection with even one souvenir missing fails.
    return isWinner && state.Player(seat).Souvenirs == SouvenirType::All;
}

bool RookhallowAchievements::IsStateForWinWithNoTicketsCompleted(const GameState& state, PlayerIdType seat,
                                                                 bool isWinner) {
    return isWinner && CompletedCount(state, seat) == 0;
}

bool RookhallowAchievements::IsStateForWinWith60Score(const GameState& state, PlayerIdType seat,
                                                      bool isWinner) {
    return isWinner && AchievementUtility::IsStateForMinScore(state, seat, 60);
}

// Grisvald.

void GrisvaldAchievements::CheckForGrisvaldAchievements(const GameState& state, PlayerIdType seat,
                                                        bool isWinner) {
    // The travel pass and the tunnel trail are tested without isWinner, so a losing seat can earn
    // them.
    Report({
        {EAchievement::ACH_GRISVALD_CROSS_COUNTRY, IsStateForCrossCountry(state, seat, isWinner)},
        {EAchievement::ACH_GRISVALD_GRISVALD_TRAVEL_PASS, IsStateForGrisvaldTravelPass(state, seat)},
        {EAchievement::ACH_GRISVALD_TUNNEL_TRAIL, IsStateForTunnelTrail(state, seat)},
        {EAchievement::ACH_GRISVALD_BLOCK_SYSTEM, IsStateForBlockSystem(state, seat, isWinner)},
        {EAchievement::ACH_GRISVALD_CLOCKWORK_PRECISION, IsStateForClockworkPrecision(state, seat, isWinner)},
        {EAchievement::ACH_GRISVALD_ALL_FOR_ONE, IsStateForAllForOne(state, seat, isWinner)},
    });
}

bool GrisvaldAchievements::AreCountriesConnected(PlayerIdType seat, const QVTGraph& graph,
                                                 std::string_view country1, std::string_view country2) {
    // One city of the first country with a path into the second is enough. If the graph holds no
    // city of the first country, there is nothing to try and the answer is false.
    return std::ranges::any_of(
        DestinationTicketUtilities::GetNodesForCountry(country1, graph), [&](const std::string& node) {
            return !DestinationTicketUtilities::GetConnectionFromNodeToCountry(graph, node, country2, seat)
                        .empty();
        });
}

bool GrisvaldAchievements::IsStateForCrossCountry(const GameState& state, PlayerIdType seat, bool isWinner) {
    if (!isWinner)
        return false;
    const QVTGraph graph = DestinationTicketUtilities::BuildPlayerRouteGraph(state, seat);
    // The first country serves as the hub and is skipped as a target. Each link is tested by
    // itself, so the paths to two countries may leave from different cities of the hub that are
    // not joined to each other. The list must not be empty, as the iteration begins one past its
    // start.
    return std::all_of(m_Countries.begin() + 1, m_Countries.end(), [&](const char* country) {
        return AreCountriesConnected(seat, graph, m_Countries.front(), country);
    });
}

bool GrisvaldAchievements::IsStateForGrisvaldTravelPass(const GameState& state, PlayerIdType seat) {
    // Eighteen completed tickets are the least that pass.
    return CompletedCount(state, seat) > 17;
}

bool GrisvaldAchievements::IsStateForTunnelTrail(const GameState& state, PlayerIdType seat) {
    // A separate graph holding just the tunnels paid for without locomotives. A trail that needs
    // an ordinary route, or a tunnel that took a locomotive, is therefore broken at that point.
    QVTGraph tunnels;
    for (const Route& route : AchievementUtility::GetTunnelsClaimedWithoutLocomotives(state, seat)) {
        const RouteRawData& row = state.RouteRow(route.RouteId);
        // The 1 and Black are the same for every edge, so the edges differ only in their ids,
        // cities and track.
        tunnels.AddEdge(BoardRoute(row.RouteId, row.CityId1, row.CityId2, 1, row.RouteId,
                                   TrainColourType::Black, route.Track));
    }
    return AreCountriesConnected(seat, tunnels, m_TunnelTrailCountries[0], m_TunnelTrailCountries[1]);
}

bool GrisvaldAchievements::IsStateForBlockSystem(const GameState& state, PlayerIdType seat, bool isWinner) {
    const PlayerGameState& player = state.Player(seat);
    // Comparing sizes is enough as long as completed tickets stay listed among the held ones: six
    // held and five completed fail. A winner holding none passes with 0 on both sides.
    return isWinner && SeatCount(state) <= 2 &&
           player.CompletedDestinationCardIds.size() == player.DestinationCardIds.size();
}

bool GrisvaldAchievements::IsStateForClockworkPrecision(const GameState& state, PlayerIdType seat,
                                                        bool isWinner) {
    if (!isWinner)
        return false;
    // Adds up over the whole game: one draw with two tickets already complete and another with
    // three give 5 and pass. Two draws of two give 4 and fail.
    size_t alreadyComplete = 0;
    for (const auto& entry : state.GetGameHistoryForPlayer(seat))
        if (const auto* choice = dynamic_cast<const ChooseDestinationCardsGameHistory*>(entry.get()))
            alreadyComplete += choice->CardsChosenAlreadyComplete.size();
    return alreadyComplete > 4;
}

bool GrisvaldAchievements::IsStateForAllForOne(const GameState& state, PlayerIdType seat, bool isWinner) {
    // With fewer than three seats the rule is refused outright, however large the lead.
    if (!isWinner || SeatCount(state) < 3)
        return false;
    const int mine = CompletedCount(state, seat);
    return std::ranges::all_of(state.PlayerTurnOrder, [&](PlayerIdType other) {
        // The seat has to be skipped, since it can never lead itself by 8. The margin is tested
        // against each rival: 12 completed tickets pass against 4 and 3, but a rival with 5 would
        // require 13.
        return other == seat || mine >= CompletedCount(state, other) + 8;
    });
}

} // namespace Corvanta
