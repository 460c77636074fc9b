/*
 * Loads one map and answers questions about distances and rewards on it. The constructor works out
 * the cheapest path between each two cities once, as a cost, a score and the set of cities passed.
 * The searches then read that table and grow networks by adding up costs and merging city sets.
 */
#include "rules/content/ShippedMap.h"

#include <algorithm>

namespace Corvanta {

ShippedMap::ShippedMap(const std::string& mapId, const RouteCost& cost) : m_MapId(mapId) {
    Data.Initialize();
    Data.InitializeMapSpecificData(mapId);

    const size_t count = Cities().size();
    // A default Path stands for no connection: its Cost must exceed that of a real path, and
    // adding two such costs must not overflow.
    m_Paths.assign(count, std::vector<Path>(count));
    for (size_t city = 0; city < count; city++)
        m_Paths[city][city] = {0, 0, CitySet().set(city)};
    for (const auto& route : Routes()) {
        const size_t a = std::ranges::find(Cities(), route->CityId1) - Cities().begin();
        const size_t b = std::ranges::find(Cities(), route->CityId2) - Cities().begin();
        m_Paths[a][b] = m_Paths[b][a] = {cost(*route), Data.m_GameRulesData.GetRouteScore(route->TrackLength),
                                         CitySet().set(a).set(b)};
    }
    // Tries each city in turn as a stop on the way, and via has to stay the outermost loop for the
    // results to be right. With A-B at 2, B-C at 3 and A-C at 7, going via B lowers A-C to 5.
    // Costs must not be negative.
    for (size_t via = 0; via < count; via++)
        for (auto& from : m_Paths)
            for (size_t to = 0; to < count; to++)
                if (const Path &first = from[via], &second = m_Paths[via][to];
                    first.Cost + second.Cost < from[to].Cost)
                    from[to] = {first.Cost + second.Cost, first.Score + second.Score,
                                first.Cities | second.Cities};
}

const DestinationCardRawData& ShippedMap::Ticket(int number) const {
    const auto* ticket = Data.m_DestinationCardData->GetDestinationCardRawData(
        fmt::format("destinationcardrawdata_{0}", number));
    if (!ticket)
        throw std::out_of_range(fmt::format("{0} has no ticket {1}", m_MapId, number));
    return *ticket;
}

const RouteRawData& ShippedMap::Between(std::string_view cityA, std::string_view cityB) const {
    return Data.m_RouteData->GetRouteRawData(RouteData::GetSanitisedNodeName(cityA),
                                             RouteData::GetSanitisedNodeName(cityB));
}

int ShippedMap::Distance(const std::string& placeA, const std::string& placeB) const {
    return Shortest(Find(placeA), Find(placeB)).Cost;
}

// Joins the places in the given order, each by its cheapest branch from a city already on the
// network, so shared stretches are paid for once. Another order can give another total. Fewer than
// two places throw.
int ShippedMap::CostToJoin(const Names& places) const {
    Path network = Shortest(Find(places.at(0)), Find(places.at(1)));
    for (const std::string& place : places) {
        const Path branch = Shortest(network.Cities, Find(place));
        network.Cost += branch.Cost;
        network.Cities |= branch.Cities;
    }
    return network.Cost;
}

ShippedMap::Haul ShippedMap::BestHaul() const {
    std::vector<Goal> goals;
    for (const auto& ticket : Tickets()) {
        if (ticket->CardType == DestinationCardType::Long)
            continue; // These cannot be drawn at will.
        // Inside the loop, Targets.size() is still the index of the entry being added, so each
        // country takes the points at its own position.
        Goal& goal = goals.emplace_back(Find(ticket->CityId1));
        for (const std::string& place : ticket->Countries())
            goal.Targets.emplace_back(Find(place), ticket->PointsArray.at(goal.Targets.size()));
    }

    // The two maxima are kept apart and may come from different networks.
    Haul best;
    for (size_t start = 0; start < Cities().size(); start++)
        for (const auto aim : {&Haul::Tickets, &Haul::Points})
            best.*aim = std::max(best.*aim, Grow(start, goals, aim).*aim);
    return best;
}

ShippedMap::CitySet ShippedMap::Find(const std::string& place) const {
    CitySet found;
    for (size_t city = 0; city < Cities().size(); city++) {
        const std::string& id = Cities()[city];
        // A country's name matches its numbered cities: X finds X1 and X2. Just one digit is cut
        // off, so X12 does not match X.
        found[city] = id == place || (std::isdigit(id.back()) && id.substr(0, id.size() - 1) == place);
    }
    if (found.none())
        throw std::out_of_range(m_MapId + " has no place " + place);
    return found;
}

// Takes the cheapest pair over both sets. A city in both gives cost 0, and sets without a
// connection give the default Path.
ShippedMap::Path ShippedMap::Shortest(const CitySet& from, const CitySet& to) const {
    Path best;
    for (size_t b = 0; b < m_Paths.size(); b++)
        for (size_t a = 0; to[b] && a < m_Paths.size(); a++)
            if (from[a] && m_Paths[a][b].Cost < best.Cost)
                best = m_Paths[a][b];
    return best;
}

/// Adds the branch that gains most for each carriage, until the carriages run out.
ShippedMap::Haul ShippedMap::Grow(size_t start, const std::vector<Goal>& goals, int Haul::* aim) const {
    // The last target reached in list order sets the points, so the best one counts when the list
    // runs from low to high.
    const auto haulOf = [&](const Path& network) {
        Haul haul{.Points = network.Score};
        for (const Goal& goal : goals) {
            int points = 0;
            for (const auto& [target, worth] : goal.Targets)
                if ((network.Cities & goal.From).any() && (network.Cities & target).any())
                    points = worth;
            haul.Tickets += points > 0;
            haul.Points += points;
        }
        return haul;
    };

    for (Path network = m_Paths[start][start];;) {
        const Haul haul = haulOf(network);
        Path best;
        float bestGain = 0;
        for (size_t city = 0; city < Cities().size(); city++) {
            const Path branch = Shortest(network.Cities, CitySet().set(city));
            const Path grown{network.Cost + branch.Cost, network.Score + branch.Score,
                             network.Cities | branch.Cities};
            // A cost of 0 means that the city is already on the network. Skipping it also keeps
            // the division below from dividing by zero.
            if (branch.Cost == 0 || grown.Cost > Row().InitialCarriageCount)
                continue;
            // A gain of 8 for a cost of 4 rates 2 and beats a gain of 9 for a cost of 6, which
            // rates 1.5.
            if (const float gain = float(haulOf(grown).*aim - haul.*aim) / branch.Cost; gain > bestGain) {
                best = grown;
                bestGain = gain;
            }
        }
        // Ends the search when no single affordable branch adds to the aim, even if two branches
        // together would.
        if (bestGain == 0)
            return haul;
        network = best;
    }
}

} // namespace Corvanta
