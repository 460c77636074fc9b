/*
 * Works out in which order to visit the cities of a set of tickets, and what such a tour is worth.
 * The ends of the tickets' paths become a list of cities without repeats. BuildListOfRoutes hands
 * that list to TourSearch, which does its whole search in the constructor and leaves the best
 * order and its value to be read, and then puts the caller's list in that order. The BestRouteType
 * given decides what counts as best: the least left to claim, or the most points per carriage.
 */
#include "ai/planning/Advanced3Utils.h"

#include <numeric>

namespace Corvanta::Advanced3Utils {
namespace {

/// What the planner believes a route of each length from 1 scores.
constexpr int kPoints[] = {1, 2, 4, 7, 10, 15, 0, 21, 0, 27};

/// Tries every order of the cities. Orders that begin alike share the work for that beginning, and a
/// beginning that is already worse than the best whole order is not followed up.
class TourSearch {
public:
    TourSearch(const AIContext& context, const Tour& cities, int ticketWorth, BestRouteType type)
        : m_Type(type),
          m_TicketWorth(ticketWorth),
          m_Carriages(context.Player().RemainingCarriageTokens),
          m_Legs(cities.size(), std::vector<Leg>(cities.size())),
          m_Uses(context.RoutesGraph().IdCount()),
          m_Order(cities.size()) {
        // A leg is worked out once and used in both directions, so 8 cities need 28 legs. The
        // diagonal stays empty and is not looked up, as an order holds a city once.
        for (size_t i = 0; i < cities.size(); ++i)
            for (size_t j = i + 1; j < cities.size(); ++j)
                m_Legs[i][j] = m_Legs[j][i] = MakeLeg(context, cities[i], cities[j]);
        std::iota(m_Order.begin(), m_Order.end(), 0);
        if (!cities.empty())
            GetPermutation(0, {});
    }

    // Stays at the lowest float, with BestOrder empty, if there are no cities.
    float BestValue = std::numeric_limits<float>::lowest();
    std::vector<int> BestOrder;

private:
    // Handed down by value, so stepping back from a city needs no undoing here, unlike m_Uses and
    // m_Order.
    struct Totals {
        int Score = 0, Cost = 0, Length = 0;
    };

    struct Step {
        int RouteNumber, Score, Cost;
    };

    // Length counts the links of the path, even one that has no step because no track was found
    // for it.
    struct Leg {
        std::vector<Step> Steps;
        int Length = 0;
    };

    Leg MakeLeg(const AIContext& context, const std::string& from, const std::string& to) const {
        const RouteIds links = LinksOf(GetShortestPath(context, from, to));
        Leg leg{.Length = Count(links)};
        for (const auto& link : links) {
            const BoardRoute* track = GetMyRouteFromDoubleRoute(context, link);
            if (!track)
                continue;
            const int cost = track->IsFree() ? track->Weight : 0;
            // Free tracks of weights 2 and 3 score 2 + 4 = 6 under eAveragePoints, -5 under
            // eTracks and -2 under eCities, which counts tracks whatever their weight. A track
            // that is not free scores 0 under the last two, but still brings its points under the
            // first.
            const int score = m_Type == BestRouteType::eAveragePoints
                                  ? kPoints[std::clamp(track->Weight, 1, Count(kPoints)) - 1]
                              : m_Type == BestRouteType::eTracks ? -cost
                                                                 : -std::min(cost, 1);
            leg.Steps.push_back({context.RoutesGraph().FindId(track->Id), score, cost});
        }
        return leg;
    }

    void GetPermutation(size_t position, Totals totals) {
        // Cutting short is sound only where scores are zero or negative: a longer order can then
        // never do better than its beginning. An average of points can still rise with the next
        // leg, so under eAveragePoints the orders are followed to the end, and the work grows with
        // the factorial of the cities.
        if (m_Type != BestRouteType::eAveragePoints && !IsBetter(totals))
            return;
        if (position == m_Order.size())
            return Consider(totals);
        for (size_t i = position; i < m_Order.size(); ++i) {
            std::swap(m_Order[position], m_Order[i]);
            if (position == 0)
                GetPermutation(1, totals);
            else
                Follow(m_Legs[m_Order[position - 1]][m_Order[position]], position + 1, totals);
            // Puts the order back as it was, which the loops further up the recursion rely on.
            std::swap(m_Order[position], m_Order[i]);
        }
    }

    /// A route counts once, however many legs use it.
    void Follow(const Leg& leg, size_t nextPosition, Totals totals) {
        for (const Step& step : leg.Steps) {
            // If two legs run over the same free track of weight 4, the tour pays 4 carriages for
            // it, not 8.
            if (m_Uses[step.RouteNumber]++ == 0) {
                totals.Score += step.Score;
                totals.Cost += step.Cost;
            }
        }
        totals.Length += leg.Length;
        GetPermutation(nextPosition, totals);
        // Without this the next order tried would take these tracks as already paid for.
        for (const Step& step : leg.Steps)
            --m_Uses[step.RouteNumber];
    }

    float ValueOf(const Totals& totals) const {
        if (m_Type != BestRouteType::eAveragePoints)
            return float(totals.Score);
        // A tour that takes nearly every carriage is expected to fail, and to cost its tickets' points.
        const bool isComfortable = totals.Cost < int(float(m_Carriages) * 0.8f);
        // With 20 carriages the limit is 16. A score of 30 with tickets worth 10 gives (30 + 10) /
        // 15 at a cost of 15, but (30 + 20 - 16 - 10) / 16 at a cost of 16.
        return float(totals.Score +
                     (isComfortable ? m_TicketWorth : m_Carriages - totals.Cost - m_TicketWorth)) /
               float(totals.Cost);
    }

    bool IsBetter(const Totals& totals) const {
        const float value = ValueOf(totals);
        // Under eCities, equal values are settled by fewer carriages, then by fewer links. Under
        // the other types the order found first stays.
        return value > BestValue ||
               (m_Type == BestRouteType::eCities && value == BestValue &&
                std::tie(totals.Cost, totals.Length) < std::tie(m_Best.Cost, m_Best.Length));
    }

    void Consider(const Totals& totals) {
        if (!IsBetter(totals))
            return;
        m_Best = totals;
        BestValue = ValueOf(totals);
        BestOrder = m_Order;
    }

    BestRouteType m_Type;
    int m_TicketWorth, m_Carriages;
    std::vector<std::vector<Leg>> m_Legs;
    std::vector<int> m_Uses, m_Order;
    Totals m_Best;
};

void AddEnds(const AIContext& context, const NodePath& path, Tour& cities) {
    // An empty path adds nothing, and a city shared by two tickets is listed once.
    if (!path.empty())
        for (const auto& node : {path.front(), path.back()})
            AppendIfAbsent(cities, context.GameState->Routes().GetFullNodeName(node));
}

} // namespace

TicketRows GetCompletableDestinationTickets(const AIContext& context) {
    return Filter(context.IncompleteTickets(),
                  [&](const auto* ticket) { return !context.PathOf(*ticket).empty(); });
}

Tour GenerateBestRoute(const AIContext& context) {
    const TicketRows tickets = GetCompletableDestinationTickets(context);
    Tour cities;
    for (const auto* ticket : tickets)
        AddEnds(context, context.PathOf(*ticket), cities);
    // The points passed have no effect under eCities; ValueOf reads them only when averaging.
    BuildListOfRoutes(context, cities, GetDestinationTicketsPoints(tickets), BestRouteType::eCities);
    return cities;
}

float BuildListOfRoutes(const AIContext& context, Tour& cities, int ticketWorth, BestRouteType type) {
    const TourSearch search(context, cities, ticketWorth, type);
    // BestOrder holds positions in the list as it was passed in: {2, 0, 1} turns A, B, C into C,
    // A, B.
    cities = Transform(search.BestOrder, [&](int index) { return cities[index]; });
    return search.BestValue;
}

float GetTicketsScore(const AIContext& context, const TicketRows& tickets) {
    Tour cities;
    int worth = 0;
    for (const auto* ticket : tickets) {
        int country = 0;
        AddEnds(context,
                ticket->ConnectsToCountries()
                    ? QVTGraphUtils::GetHighestScoringPathForCountryTicket(
                          context.RoutesGraph(), context.SeatName(), *ticket, country)
                    : context.PathOf(*ticket),
                cities);
        // Read after the path lookup, which is handed the index. For a ticket that does not
        // connect to countries it is still 0.
        worth += ticket->PointsArray.at(country);
    }
    return BuildListOfRoutes(context, cities, worth, BestRouteType::eAveragePoints);
}

int GetDestinationTicketsPoints(const TicketRows& tickets) {
    return Sum(tickets, &DestinationCardRawData::Points);
}

std::vector<std::vector<int>> GetCombination(const std::vector<int>& items) {
    std::vector<std::vector<int>> subsets;
    // Each bit of the pattern stands for one item, so the empty subset is left out and no items
    // give no subsets. For {5, 7, 9} there are 7 patterns, and pattern 5, binary 101, gives {5,
    // 9}. The shift needs fewer than 32 items.
    for (unsigned pattern = 1; pattern < 1u << items.size(); ++pattern) {
        subsets.emplace_back();
        for (size_t i = 0; i < items.size(); ++i)
            if (pattern >> i & 1)
                subsets.back().push_back(items[i]);
    }
    return subsets;
}

} // namespace Corvanta::Advanced3Utils
