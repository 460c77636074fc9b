/*
 * Declares end-of-game rule tests grouped by map family, as classes of static functions that keep
 * no per-game state: the finished game, the seat and, for many rules, the outcome come in as
 * arguments on each call. The caller picks the class and the check that suit the map played, since
 * nothing here ties a map to its check. A check returns void, so its findings are not in a return
 * value, while the predicates beside it each answer one bool and can be called on their own. The
 * city ids, route ids and country names sit in the classes as string constants.
 */
#pragma once

#include "endgame/achievements/AchievementUtility.h"
#include "rules/Vocabulary.h"
#include "rules/graph/QVTGraphUtils.h"

#include <array>
#include <string>
#include <vector>

// The achievements of each map family, tested for one seat once a game has ended, after the rules of every
// map. Each check reports, in a fixed order, the rules that hold; the predicates only read the finished game.

namespace Corvanta {

// A forward declaration is enough because the game is passed here by const reference; a source
// file that reads the game has to include its full definition.
class GameState;

// The outcome arrives as an argument, so how a shared win counts is settled before these functions
// are called. Nothing in the signatures ties isWinner to seat, so the caller has to pass two
// values that describe the same player.
class KettrimAchievements {
public:
    static void CheckForKettrimAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    // Takes no winner flag, so the call is the same for a seat that won and one that lost.
    static bool IsStateForKXQComplete3Initial(const GameState& state, PlayerIdType seat);
    static bool IsStateForKXQWinWithoutLongestRouteBonus(const GameState& state, PlayerIdType seat,
                                                         bool isWinner);
    static bool IsStateForKXQLongestRouteWith45(const GameState& state, PlayerIdType seat);
    // The outcome is an input although the name speaks of routes alone, so a caller has to pass
    // the real result and not a fixed value.
    static bool IsStateForKXQClaim7RoutesOf6Length(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForKXQConsecutiveTickets(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForKXQWinWithoutCompletingTickets(const GameState& state, PlayerIdType seat,
                                                         bool isWinner);
};

// Four of the six predicates take the outcome, among them IsStateForUsedAll3StationsForTickets,
// whose name does not mention winning; IsStateForBrennor7Tickets and IsStateForHotspotter do
// without it.
class BrennorAchievements {
public:
    static void CheckForBrennorAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    static bool IsStateForWinWithNoStations(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForBrennor7Tickets(const GameState& state, PlayerIdType seat);
    static bool IsStateForWinWithoutLongTicket(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForHotspotter(const GameState& state, PlayerIdType seat);
    static bool IsStateForUsedAll3StationsForTickets(const GameState& state, PlayerIdType seat,
                                                     bool isWinner);
    static bool IsStateForWinWith150(const GameState& state, PlayerIdType seat, bool isWinner);
};

// YarrowinCountries is declared without a value, so one source file has to define it. As a vector
// it is filled at run time, so a static initialiser in another source file can't count on it being
// ready. GetAllYarrowinCountryList builds a new vector on each call: changing the result leaves
// the table alone, and code that just reads does less work on the table itself.
class YarrowinAchievements {
public:
    // The id puts Lindrow first, the reverse of the constant's name. As text, "murrowgate_lindrow"
    // would be a different id.
    static constexpr const char* MURROWGATE_LINDROW_ID = "lindrow_murrowgate";
    // A plain char pointer: == between two of these compares addresses, so comparing the text
    // needs a std::string or std::string_view on one side.
    static constexpr const char* CITY_ID_HOLLOWCAPE = "Hollowcape";
    static constexpr const char* CITY_ID_KORROWBY = "Korrowby";

    static void CheckForYarrowinAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    static bool IsStateForGotGlobeTrotter(const GameState& state, PlayerIdType seat);
    static bool HaveClaimedMurrowgateToLindrow(const GameState& state, PlayerIdType seat);
    static bool IsStateForNorthSouthNetwork(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForYarrowinCountriesConnected(const GameState& state, PlayerIdType seat,
                                                     bool isWinner);
    static bool IsStateForWinNoTunnels(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForClaimMurrowgateLindrowOneColour(const GameState& state, PlayerIdType seat);

    /// A copy of `YarrowinCountries`.
    static std::vector<CityCountry> GetAllYarrowinCountryList();

    /// Every city of Yarrowin with its country.
    static const std::vector<CityCountry> YarrowinCountries;
};

// The three checks share one signature, so the compiler can't catch a call to the wrong one.
// BrennorPelgarinAchievements has two checks with the same names as two of these; the classes are
// not related by inheritance, so the class qualifier alone chooses the rule set.
class KettrimOstrivelAchievements {
public:
    static void CheckForKettrimOstrivelAchievements(const GameState& state, PlayerIdType seat, bool isWinner);
    static void CheckForTormunsAchievements(const GameState& state, PlayerIdType seat, bool isWinner);
    static void CheckForUlbrandAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    static bool IsStateForOstrivel_10Tickets(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForCityLockdown(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForTormunSeven(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForOstrivel5InitialTicketsOnly(const GameState& state, PlayerIdType seat,
                                                      bool isWinner);
    static bool IsStateforNorthmarchConnect(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForScore300OrMore(const GameState& state, PlayerIdType seat, bool isWinner);
};

class BrennorPelgarinAchievements {
public:
    static constexpr const char* BRENNOR_LONG_TUNNEL_ID = "pellgrave_stonhaven";

    static void CheckForBrennorPelgarinAchievements(const GameState& state, PlayerIdType seat, bool isWinner);
    static void CheckForTormunsAchievements(const GameState& state, PlayerIdType seat, bool isWinner);
    static void CheckForUlbrandAchievements(const GameState& state, PlayerIdType seat, bool isWinner);
    /// The long tunnel's statistic, which all three maps of the family count.
    static void CheckForSharedAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    // Needs no outcome, unlike CheckForSharedAchievements, which is handed one.
    static bool HaveClaimedBrennorLongTunnel(const GameState& state, PlayerIdType seat);
    static bool IsStateForWinWith5Tunnels(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForWinTormunFive(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForWinWith5Ferries(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForWinWithLongTicket(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForWinWithLessThan10PointTickets(const GameState& state, PlayerIdType seat,
                                                        bool isWinner);
};

// GetPlayerMandalaRoutes leaves out tickets that close no loop, so a position in its result is not
// a ticket's position. If the second and fourth of four completed tickets close loops, it returns
// two entries, with the second ticket's routes at index 0; if none does, the vector is empty.
class DunmarrowAchievements {
public:
    static constexpr const char* CITY_ID_DORRANCE = "Dorrance";
    static constexpr const char* CITY_ID_AVERNE = "Averne";
    static constexpr const char* CITY_ID_JESSAMY = "Jessamy";

    static void CheckForDunmarrowAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    /// The routes of each completed ticket that closes a loop, in ticket order.
    static std::vector<RouteIds> GetPlayerMandalaRoutes(const GameState& state, PlayerIdType seat);
    static bool PlayedMandala(const GameState& state, PlayerIdType seat);
    static bool IsStateFor2FerryMandala(const GameState& state, PlayerIdType seat);
    static bool IsStateForThreeCityLoop(const GameState& state, PlayerIdType seat);
    static bool IsStateForExclusiveLoopWin(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForNoMandalaWin(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForMandalaMaster(const GameState& state, PlayerIdType seat, bool isWinner);
};

class EskervaleAchievements {
public:
    // These ids are lower case, while Dunmarrow's are capitalised. String comparison respects
    // case, so "Morvath" would not equal this id.
    static constexpr const char* CITY_ID_MORVATH = "morvath";
    static constexpr const char* CITY_ID_ONDREL = "ondrel";
    static constexpr const char* CITY_ID_IRVANE = "irvane";
    static constexpr const char* CITY_ID_VASTMERE = "vastmere";
    static constexpr const char* CITY_ID_TESSARY = "tessary";
    static constexpr const char* CITY_ID_SARROWEN = "sarrowen";
    static constexpr const char* CITY_ID_XERRIN = "xerrin";
    static constexpr const char* CITY_ID_SHALMOUTH = "shalmouth";

    static void CheckForEskervaleAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    static bool IsStateForLongLine(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForOffGrid(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForUncoupled(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForTradeRoad(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForMountaineer(const GameState& state, PlayerIdType seat);
    static bool IsStateForPanEskervale(const GameState& state, PlayerIdType seat);
};

class RookhallowAchievements {
public:
    // The size is written out by hand. A fifth name without a larger size fails to compile, but a
    // size larger than the list compiles and leaves null pointers at the end, which must not be
    // turned into a std::string or std::string_view.
    static constexpr std::array<const char*, 4> NODES_TO_CONNECT_RQX = {"Saltwharf Quay", "Merchant Row",
                                                                        "The Lanterns", "High Cairns"};

    static void CheckForRookhallowAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    static bool IsStateForHarbourLineConnect(const GameState& state, PlayerIdType seat);
    static bool IsStateForAllFerriesClaimed2p(const GameState& state, PlayerIdType seat);
    static bool IsStateForAllTrainsAndCardsUsed(const GameState& state, PlayerIdType seat);
    static bool IsStateForWinWithAllSouvenirs(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForWinWithNoTicketsCompleted(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForWinWith60Score(const GameState& state, PlayerIdType seat, bool isWinner);
};

// AreCountriesConnected works on a graph that the caller has already built, so several pairs of
// countries can be tested against one graph. One node that reaches the second country is enough;
// the first country's own nodes need not all be joined. The names are views, so their text has to
// stay alive during the call.
class GrisvaldAchievements {
public:
    static void CheckForGrisvaldAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    /// Whether some node of the first country reaches the second.
    static bool AreCountriesConnected(PlayerIdType seat, const QVTGraph& graph, std::string_view country1,
                                      std::string_view country2);
    static bool IsStateForCrossCountry(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForGrisvaldTravelPass(const GameState& state, PlayerIdType seat);
    static bool IsStateForTunnelTrail(const GameState& state, PlayerIdType seat);
    static bool IsStateForBlockSystem(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForClockworkPrecision(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForAllForOne(const GameState& state, PlayerIdType seat, bool isWinner);

private:
    static constexpr std::array<const char*, 4> m_Countries = {"Drevland", "Orvenia", "Ilmara", "Fennmark"};
    // Both names also stand in m_Countries. Nothing links the two arrays, so a renamed country has
    // to change in both.
    static constexpr std::array<const char*, 2> m_TunnelTrailCountries = {"Orvenia", "Fennmark"};
};

} // namespace Corvanta
