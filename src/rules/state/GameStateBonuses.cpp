/*
 * Finds which seats lead in longest route, largest network and completed tickets, and turns
 * mandala and souvenir counts into points. Each leader query hands a per-seat measure to one
 * shared search over the turn order, so ties are treated alike. The point queries instead look a
 * seat's count up in the scoring arrays that the loaded map supplied.
 */
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

void Leaders(const std::vector<PlayerIdType>& seats, const auto& valueOf,
             std::vector<PlayerIdType>& leaders) {
    leaders.clear();
    // Starting at 0 lets seats with nothing tie: values 0, 0, 0 list everyone, while 0, 5, 5 drops
    // the first seat at the 5 and keeps the other two.
    int best = 0;
    for (const PlayerIdType seat : seats) {
        // Called once a seat, in turn order; the route queries rely on this to record lengths as
        // they go.
        const int value = valueOf(seat);
        if (value > best) {
            best = value;
            leaders.clear();
        }
        if (value == best)
            leaders.push_back(seat);
    }
}

std::vector<PlayerIdType> Leaders(const std::vector<PlayerIdType>& seats, const auto& valueOf) {
    std::vector<PlayerIdType> leaders;
    Leaders(seats, valueOf, leaders);
    return leaders;
}

/// The last entry holds for all that lie beyond it.
int PointsAt(const std::vector<int>& table, int index) {
    // With three entries, index 7 reads entry 2. The empty check must come first, or the cap would
    // be -1.
    return table.empty() || index < 0 ? 0 : table[std::min(index, Count(table) - 1)];
}

} // namespace

std::vector<PlayerIdType> GameState::GetPlayersWithLongestRoutes(std::map<PlayerIdType, int>* lengths) const {
    return Leaders(PlayerTurnOrder, [&](PlayerIdType seat) {
        const int length = DestinationTicketUtilities::GetLongestRouteLength(*this, seat);
        // Entries already in the map for other seats stay.
        if (lengths)
            (*lengths)[seat] = length;
        return length;
    });
}

void GameState::GetPlayersWithLongestRoutes(std::vector<PlayerIdType>& leaders,
                                            std::vector<std::pair<PlayerIdType, int>>& lengths) const {
    lengths.clear();
    Leaders(
        PlayerTurnOrder,
        [&](PlayerIdType seat) {
            const int length = DestinationTicketUtilities::GetLongestRouteLength(*this, seat);
            lengths.emplace_back(seat, length);
            return length;
        },
        leaders);
}

std::vector<PlayerIdType> GameState::GetPlayersWithLargestNetworks() const {
    return Leaders(PlayerTurnOrder, [this](PlayerIdType seat) {
        const auto cities = DestinationTicketUtilities::GetLargestNetwork(*this, seat);
        Log::Info(fmt::format("[Explorer bonus] {0} largest network: {1} ({2})", seat, cities.size(),
                              Strings::Join(cities, ", ")));
        return Count(cities);
    });
}

std::vector<PlayerIdType> GameState::GetGlobetrotters() const {
    return Leaders(PlayerTurnOrder,
                   [this](PlayerIdType seat) { return Count(Player(seat).CompletedDestinationCardIds); });
}

int GameState::GetMandalaPointsForPlayer(PlayerIdType seat) const {
    // One mandala reads entry 0; none gives index -1, hence 0 points.
    return PointsAt(m_MandalaScoringArray, Player(seat).GetMandalaCount() - 1);
}

OrderedMap<PlayerIdType, int> GameState::GetAllPlayerMandalaPoints() const {
    OrderedMap<PlayerIdType, int> points;
    for (const PlayerIdType seat : PlayerTurnOrder)
        points.Add(seat, GetMandalaPointsForPlayer(seat));
    return points;
}

int GameState::GetSouvenirPointsForPlayer(PlayerIdType seat) const {
    // Not shifted as for mandalas: entry 0 is for no souvenirs.
    return PointsAt(m_SouvenirScoringArray, Player(seat).GetSouvenirCount());
}

std::vector<int> GameState::BuildScoringArrayFromString(std::string_view text) {
    return MapRawData::ParsePoints(text);
}

} // namespace Corvanta
