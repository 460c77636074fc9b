/*
 * Estimates how long the game will last, how the seats stand and what a move is likely to bring.
 * Turn estimates rest on carriages and hand sizes; CalculateEndGame combines them with the share
 * of tickets that could still be finished and stores two flags in the context, one of which
 * changes how the planner counts cards for tunnels. Standings are built in a fixed order, longest
 * trails first, then possible scores, then positions. The remaining functions find tracks that
 * block others or lengthen a trail, compare country connections and work out tunnel odds.
 */
#include "ai/planning/Estimates.h"

#include "ai/planning/Advanced3Utils.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/RouteStateUtilities.h"

#include <cmath>

namespace Corvanta::Advanced3Utils {
namespace {

using enum TrainColourType;

// The first threshold is compared with carriages, the other two with turns.
constexpr int LAST_TURN_THRESHOLD = 2, ENDGAME_TURN_THRESHOLD = 4, NEARENDGAME_TURN_THRESHOLD = 16;
constexpr int POSITION_RISK = 100;
constexpr int kTurnsForTheImpossible = 99, kGuessedTicketPoints = 10, kTunnelCards = 3;

int TurnsToDraw(int missingCards) {
    // The index is the number of missing cards and the cost grows faster than the number: 3 cards
    // take 8 turns, 6 take 26. Ten or more share the last entry. The count must not be negative,
    // which TakeFrom ensures by never taking more than is wanted.
    constexpr int kTurnsPerCard[] = {0, 2, 5, 8, 13, 19, 26, 35, 46, 61, 81};
    return kTurnsPerCard[std::min(missingCards, Count(kTurnsPerCard) - 1)];
}

/// Takes as much of `wanted` from `stock` as there is, and gives what is still missing.
int TakeFrom(int& stock, int wanted) {
    // With 2 in stock and 5 wanted, the stock drops to 0 and 3 is returned. The stock is changed
    // in place, so successive calls share it.
    const int taken = std::min(stock, wanted);
    stock -= taken;
    return wanted - taken;
}

TicketRows TicketsNotHeld(const AIContext& context) {
    return Filter(context.AllTickets(), [&](const auto* ticket) {
        return !Contains(context.Player().DestinationCardIds, ticket->UniqueId);
    });
}

int PositionOf(const AIContext& context) {
    // Scores are sorted upwards, so 0 is the seat in last place and the highest index is the
    // leader. A seat that is not found counts as last.
    return std::max(IndexOf(Transform(GetPlayerOrderByPossibleScore(context), &SeatValues::value_type::first),
                            context.PlayerId),
                    0);
}

TrainColourType ColourOf(const CardList& payment) {
    // Locomotives are skipped because they fit any colour; a payment made of nothing else has no
    // colour and gives Uninitialised.
    const auto* card = FindIf(payment, [](TrainColourType candidate) { return candidate != Rainbow; });
    return card ? *card : Uninitialised;
}

NodePath ShortestBetweenCountries(const AIContext& context, std::string_view from, std::string_view to) {
    const QVTGraph& graph = context.RoutesGraph();
    NodePath best;
    for (const auto& end : QVTGraphUtils::GetNodesForCountry(to, graph)) {
        for (const auto& start : QVTGraphUtils::GetNodesForCountry(from, graph)) {
            NodePath path = QVTGraphUtils::GetShortestPathByTracks(graph, context.SeatName(), start, end);
            // Each search minimises carriages, but the results are compared by their number of
            // cities. Equal sizes keep the earlier pair of cities.
            if (!path.empty() && (best.empty() || path.size() < best.size()))
                best = std::move(path);
        }
    }
    return best;
}

} // namespace

// Two cards a turn until the hand nearly covers the carriages, then claims of about the square root of the
// hand.
int HowManyTurnsLeftForPlayer(const PlayerGameState& player) {
    int carriages = player.RemainingCarriageTokens, cards = Count(player.TrainCards), turns = 1;
    // With 10 carriages and 4 cards, two draws bring the hand to 8 and `turns` to 3.
    for (; carriages - cards > LAST_TURN_THRESHOLD; ++turns)
        cards += 2;
    // The drawing loop leaves the hand at most 2 short of the carriages, and a claim lowers both
    // alike. While more than 2 carriages remain there is thus at least one card, each claim is at
    // least 1, and the loop ends. From 10 carriages and 8 cards the claims are 2, 2, 2, 1 and 1,
    // which makes 8 turns in all.
    do {
        const int claim = int(std::sqrt(double(cards)));
        carriages -= claim;
        cards -= claim;
        ++turns;
    } while (carriages > LAST_TURN_THRESHOLD);
    return turns;
}

int HowManyTurnsLeft(const AIContext& context, PlayerIdType excluded) {
    // Stays INT_MAX if no seat but the excluded one is in the turn order.
    int fewest = INT_MAX;
    for (const PlayerIdType seat : context.GameState->PlayerTurnOrder)
        if (seat != excluded)
            fewest = std::min(fewest, HowManyTurnsLeftForPlayer(context.GameState->Player(seat)));
    return fewest;
}

int GetNumTurnsForTicket(const AIContext& context, const DestinationCardRawData& ticket) {
    ColourCounts held = context.HeldCounts(), missing;
    int locomotives = held.at(Rainbow);
    // Takes cards of the colour first and locomotives for what is then missing. Both stocks are
    // local copies that run down, so a card spent on one track is not counted again for the next.
    const auto shortfall = [&](TrainColourType colour, int length) {
        return TakeFrom(locomotives, TakeFrom(held.at(colour), length));
    };

    EdgeList tracks;
    for (const auto& link : LinksOf(QVTGraphUtils::GetShortestPathToCompleteTicket(
             context.RoutesGraph(), context.SeatName(), ticket, {}, {}, true))) {
        const BoardRoute* track = GetBestRouteFromDoubleRoute(context, link, held, context.PlayerId);
        if (!track)
            continue;
        tracks.push_back(track);
        // Shortfalls are added up by colour before the table is read, as its cost is not linear:
        // two tracks that each lack 2 red cards cost 13 turns together, not twice 5. Grey tracks
        // wait for the second pass.
        if (track->Colour != Grey)
            missing[track->Colour] += shortfall(track->Colour, track->Weight);
    }

    // One turn to claim each track, plus the draws. A red track of 4, with one red card and one
    // locomotive in hand, lacks 2 cards and costs 5 + 1 = 6 turns.
    int turns = Count(tracks) + Sum(missing.Values(), TurnsToDraw);
    // Grey tracks come after the coloured ones because they can use whatever those left over. If
    // no set is left, no drawing time is added for them.
    for (const BoardRoute* track : tracks)
        if (const auto colour = GetBestColorForGreyTrack(held, track->Weight);
            track->Colour == Grey && colour != Uninitialised)
            turns += TurnsToDraw(shortfall(colour, track->Weight));
    // Added on top instead of replacing the estimate, so impossible tickets still sort by their
    // effort.
    return turns + (context.Player().RemainingCarriageTokens < Sum(tracks, &BoardRoute::Weight)
                        ? kTurnsForTheImpossible
                        : 0);
}

float GetNumTickets(const AIContext& context, int numTurns) {
    const TicketRows tickets = TicketsNotHeld(context);
    // The summed value is true or false, so this counts the tickets that fit into the turns.
    const int doable =
        Sum(tickets, [&](const auto* ticket) { return GetNumTurnsForTicket(context, *ticket) <= numTurns; });
    return float(doable) / float(tickets.size());
}

bool ShouldDrawTickets(const AIContext& context) {
    // More than a quarter is required: 3 of 12 tickets are not enough, 4 of 12 are. The turns are
    // those of the opponents, as the acting seat's own pace does not limit its time.
    return GetNumTickets(context, HowManyTurnsLeft(context, context.PlayerId)) > 0.25f;
}

void CalculateEndGame(AIContext& context) {
    const int turnsLeft = HowManyTurnsLeft(context, PlayerIdType::Uninitialised);
    std::optional<bool> shouldDraw;
    // The ticket estimate runs a path search for each ticket not held, so it is made just when the
    // turns alone do not decide, and then kept for the second flag. With 10 turns left the
    // near-end flag is set at once, while the end flag depends on whether tickets are still worth
    // drawing.
    const auto endsWithin = [&](int turns) {
        if (turnsLeft < turns)
            return true;
        if (!shouldDraw)
            shouldDraw = ShouldDrawTickets(context);
        return !*shouldDraw;
    };
    context.IsNearEndGame = endsWithin(NEARENDGAME_TURN_THRESHOLD);
    context.IsEndGame = endsWithin(ENDGAME_TURN_THRESHOLD);
}

bool InLastTurn(const AIContext& context) {
    return LowestCarriageCount(context) <= LAST_TURN_THRESHOLD;
}

bool InEndGameShouldDrawCards(const AIContext& context) {
    // Asks whether a full draw of two cards would still leave the hand short of the carriages:
    // with 10 carriages, 7 cards say yes and 8 say no.
    return !InLastTurn(context) &&
           Count(context.Player().TrainCards) + 2 < context.Player().RemainingCarriageTokens;
}

SeatValues GetPlayerOrderByLongestRoute(const AIContext& context) {
    const auto trails = Transform(context.GameState->PlayerTurnOrder, [&](PlayerIdType seat) {
        return std::pair(seat, Count(DestinationTicketUtilities::GetLongestRoute(*context.GameState, seat)));
    });
    // Longest first, which GetPlayerPossibleScore relies on when it reads the record from the
    // front.
    return SortedBy(trails, &SeatValues::value_type::second, std::greater());
}

int GetPlayerPossibleScore(const AIContext& context, PlayerIdType seat, const SeatValues& longestRoutes) {
    const GameState& state = *context.GameState;
    // The acting seat counts the points of its completed tickets; for the others each held ticket
    // is put at a flat guess.
    const int tickets = seat == context.PlayerId
                            ? DestinationTicketUtilities::GetPointsForCompletedTickets(state, seat)
                            : kGuessedTicketPoints * Count(state.Player(seat).DestinationCardIds);
    // Looks for the seat paired with the record length, so seats that tie for the longest trail
    // each get the bonus.
    const bool hasLongest = Contains(longestRoutes, std::pair(seat, longestRoutes.at(0).second));
    return state.Player(seat).Score + tickets + (hasLongest ? state.MapRow().LongestRouteBonus : 0);
}

SeatValues GetPlayerOrderByPossibleScore(const AIContext& context) {
    const SeatValues longestRoutes = GetPlayerOrderByLongestRoute(context);
    const auto scores = Transform(context.GameState->PlayerTurnOrder, [&](PlayerIdType seat) {
        return std::pair(seat, GetPlayerPossibleScore(context, seat, longestRoutes));
    });
    return SortedBy(scores, &SeatValues::value_type::second);
}

float GetNormalisedPosition(const AIContext& context) {
    // Runs from 0 for the last place to 1 for the leader: the second of four seats has index 2 and
    // gets 2/3.
    return float(PositionOf(context)) / float(Count(context.GameState->PlayerTurnOrder) - 1);
}

int GetHowMuchRiskToTake(const AIContext& context) {
    // Multiplies before dividing, because the integer division of position by seats would always
    // give 0. The leader of four seats gets 100 * 3 / 4 = 75.
    return POSITION_RISK * PositionOf(context) / Count(context.GameState->PlayerTurnOrder);
}

EdgeList GetBestBlockingRoutes(const AIContext& context) {
    const SeatValues seats = GetPlayerOrderByPossibleScore(context);
    EdgeList blocking;
    for (const auto* ticket : TicketsNotHeld(context)) {
        for (const auto& [seat, score] : seats) {
            const auto lacking =
                seat == context.PlayerId ? std::nullopt : TracksToGet(context, *ticket, seat);
            // Just a ticket that lacks exactly one track can be stopped by one claim. The same
            // track may be listed more than once, if it would finish several tickets or serve
            // several seats.
            if (lacking && lacking->size() == 1 && IsSingleRouteAvailable(context, lacking->front()->Id))
                blocking.push_back(lacking->front());
        }
    }
    return SortedBy(blocking, &BoardRoute::Weight);
}

std::optional<EdgeList> TracksToGet(const AIContext& context, const DestinationCardRawData& ticket,
                                    PlayerIdType seat) {
    const NodePath path =
        QVTGraphUtils::GetShortestPathToCompleteTicket(context.RoutesGraph(), ToString(seat), ticket);
    // No path at all gives nullopt, which differs from an empty list, where a path exists but no
    // track was found to claim on it.
    if (path.empty())
        return std::nullopt;
    EdgeList tracks;
    // No hand is passed in, so the choice between parallel tracks does not rest on the cards that
    // the seat holds.
    for (const auto& link : LinksOf(path))
        if (const BoardRoute* track = GetBestRouteFromDoubleRoute(context, link, {}, seat))
            tracks.push_back(track);
    return tracks;
}

bool IsSingleRouteAvailable(const AIContext& context, const std::string& routeId) {
    const auto ownerOf = [&](RouteTrackType track) {
        return RouteStateUtilities::GetRouteOwnerId(*context.GameState, Route{routeId, track});
    };
    const PlayerIdType first = ownerOf(RouteTrackType::Track1), nobody = PlayerIdType::Uninitialised;
    // Where there is one usable track, it just has to be free.
    if (context.HasRule(ExtraGameRuleType::NoDoubleRoutes) ||
        !context.GameState->RouteRow(routeId).HasSecondTrack())
        return first == nobody;
    const PlayerIdType second = ownerOf(RouteTrackType::Track2);
    // Exactly one of the two tracks must be free and neither may belong to the acting seat. With
    // both free, claiming one would leave the other open and block nobody.
    return first != context.PlayerId && second != context.PlayerId && (first == nobody) != (second == nobody);
}

EdgeList GetLongestRouteOptions(const AIContext& context, const NodePath& trail) {
    EdgeList options;
    if (trail.empty())
        return options;
    // A trail can grow at either end. If both ends are the same city, its tracks are listed twice.
    for (const auto& end : {trail.front(), trail.back()})
        for (const auto& neighbour : context.RoutesGraph().GetNeighbours(end))
            if (const BoardRoute* track = context.RoutesGraph().GetEdge(end, neighbour);
                track && context.CanClaim(*track))
                options.push_back(track);
    return options;
}

NodePath GetExistingCountryToCountryConnection(PlayerIdType seat, const QVTGraph& graph,
                                               std::string_view country1, std::string_view country2) {
    // Returns the first connection found, not the shortest, and an empty path if no city of the
    // first country has one.
    for (const auto& node : QVTGraphUtils::GetNodesForCountry(country1, graph))
        if (NodePath path =
                DestinationTicketUtilities::GetConnectionFromNodeToCountry(graph, node, country2, seat);
            !path.empty())
            return path;
    return {};
}

std::vector<CountryTicketAnalysis> CalculateCountryRouteExtensions(const AIContext& context) {
    const GameState& state = *context.GameState;
    std::vector<CountryTicketAnalysis> analyses;
    if (state.GameMap != "Grisvald")
        return analyses;
    for (const auto* ticket :
         state.GetDestinationCardDataByIds(context.Player().CompletedDestinationCardIds)) {
        if (!ticket->ConnectsToCountries())
            continue;
        // The reference stays valid because nothing more is added to the list until the next
        // ticket.
        auto& analysis = analyses.emplace_back(
            ticket->UniqueId,
            DestinationTicketUtilities::GetBestConnectedCountryIndex(state, *ticket, context.PlayerId));
        if (ticket->CardType != DestinationCardType::CountryToCountry)
            continue;
        const auto countries = ticket->Countries();
        // Countries up to and including the current best index are skipped, so paths are looked up
        // just for the later entries. Those without a path get no entry.
        for (int i = analysis.CurrentBestCountryIndex + 1; i < Count(countries); ++i)
            if (NodePath path = ShortestBetweenCountries(context, ticket->CityId1, countries[i]);
                !path.empty())
                analysis.ShortestPathsForOtherCountries[i] = std::move(path);
    }
    return analyses;
}

// The hand must still include the payment. With 5 red and 2 Rainbow in hand and a payment of 3 red
// and 1 Rainbow, 2 red are spare, and 3 cards if locomotives count. A payment of locomotives alone
// has no spare colour cards.
int MaxPayableTunnelTax(const CardList& hand, const CardList& tunnelCards, bool includingRainbows) {
    // The extra cards come in the colour the payment ends with, and every card of the payment is spent.
    const auto last = std::ranges::find_if(tunnelCards.rbegin(), tunnelCards.rend(),
                                           [](TrainColourType card) { return card != Rainbow; });
    const auto count = [](const CardList& cards, TrainColourType card) {
        return int(std::ranges::count(cards, card));
    };
    const int locos = count(tunnelCards, Rainbow);
    const int spare = (last == tunnelCards.rend() ? 0 : count(hand, *last)) - (Count(tunnelCards) - locos);
    return spare + (includingRainbows ? count(hand, Rainbow) - locos : 0);
}

float OddsOfPayingTunnelTax(const CardList& shuffledCards, const CardList& hand,
                            const CardList& tunnelCards) {
    const int size = Count(shuffledCards),
              matching = int(std::ranges::count(shuffledCards, ColourOf(tunnelCards)));
    // Fewer than three cards cannot make a full tunnel draw, and the odds are then put at certain.
    if (size < kTunnelCards)
        return 1;
    int64_t tooDear = 0;
    // Sums the draws that would cost more than the spare cards. With 10 cards, 4 of them matching,
    // and 1 spare, a tax of 2 has 6 * 6 = 36 draws and one of 3 has 4, so the odds are 1 - 40/120,
    // or 2/3. With 3 or more to spare the loop does not run and the result is 1.
    for (int tax = MaxPayableTunnelTax(hand, tunnelCards, false) + 1; tax <= kTunnelCards; ++tax)
        tooDear += Combinations(matching, tax) * Combinations(size - matching, kTunnelCards - tax);
    return 1 - float(tooDear) / float(Combinations(size, kTunnelCards));
}

int64_t Combinations(int n, int k) {
    // Impossible choices count as zero ways, which lets the caller ask for more matching cards
    // than there are.
    if (k < 0 || k > n)
        return 0;
    int64_t ways = 1;
    // After step i the value is itself a binomial coefficient, so the division leaves no
    // remainder, provided the multiplication comes first. For 2 out of 5 it goes 4, then 4 * 5 / 2
    // = 10.
    for (int i = 1; i <= k; ++i)
        ways = ways * (n - k + i) / i;
    return ways;
}

} // namespace Corvanta::Advanced3Utils
