/*
 * Supplies the shared parts of claiming a route: choosing the cards to pay with, wrapping them in
 * a proposal and gathering points per route. A subclass adds heat to a map keyed by route, reads
 * the ids back in order through Hottest, and turns one into a move with PaymentFor and Claim. The
 * scoring helpers add to the map that the caller passes in, so several can run one after another.
 * The only state kept here is the text that explains the points.
 */
#include "ai/decision/AIUtilityFunction.h"
#include "ai/planning/Estimates.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta {

using namespace RouteStateUtilities;

// A turn that has begun with drawing a card can't become a claim, and a player without carriages
// has nothing to lay.
bool AIUtilityClaimRoute::CanPerform(const AIContext& context) const {
    return context.GameState->NumCardsDrawnThisTurn == 0 && context.Player().RemainingCarriageTokens > 0;
}

Proposal AIUtilityClaimRoute::Claim(float weight, int rank, const BoardRoute& track, CardList cards) {
    return std::make_shared<AIClaimRouteChoice>(weight, rank, track.RouteName, track.Colour,
                                                std::move(cards));
}

std::optional<CardList> AIUtilityClaimRoute::PaymentFor(const AIContext& context, const BoardRoute& track,
                                                        TrainColourType colourForGrey) {
    // Only a grey track uses colourForGrey. An empty hand makes GetColourWithHighestCount return
    // Uninitialised, which ends here as no payment instead of reaching the card search.
    const TrainColourType colour = track.Colour == TrainColourType::Grey ? colourForGrey : track.Colour;
    CardList cards;
    if (colour == TrainColourType::Uninitialised ||
        !GetBestCardsForRouteClaim(*context.GameState, ConvertBoardRouteToRoute(track), colour,
                                   context.PlayerId, cards))
        return std::nullopt;
    return cards;
}

std::optional<CardList> AIUtilityClaimRoute::SafePaymentFor(const AIContext& context, const BoardRoute& track,
                                                            TrainColourType colourForGrey) {
    // CanClaim comes first, so the tunnel tax is worked out only for a track that is open to the
    // seat and has a payment.
    auto cards = context.CanClaim(track) ? PaymentFor(context, track, colourForGrey) : std::nullopt;
    if (cards && context.IsTunnel(track) &&
        Advanced3Utils::MaxPayableTunnelTax(context.Player().TrainCards, *cards, true) < 1)
        return std::nullopt;
    return cards;
}

Proposal AIUtilityClaimRoute::ClaimIfPossible(const AIContext& context, const BoardRoute* track) {
    if (!track || !context.CanClaim(*track))
        return nullptr;
    // Locomotives are included, so a grey track is paid in them when they are the largest group in
    // the hand.
    const auto cards =
        PaymentFor(context, *track, GetColourWithHighestCount(context.Player().TrainCards, true));
    return cards ? Claim(1, 0, *track, *cards) : nullptr;
}

void AIUtilityClaimRoute::AddHeat(HeatMap& heat, const std::string& routeId, int amount,
                                  std::string_view reason) {
    // A route not yet in the map starts at 0 and later calls add up, so 7 and then 4 leave 11.
    heat[routeId] += amount;
    AddToScoringExplanation(routeId, fmt::format("{0} ({1})", reason, amount));
}

void AIUtilityClaimRoute::AddToScoringExplanation(const std::string& routeId, std::string_view text) {
    m_ScoringExplanationsForRoutes[routeId].append(", ").append(text);
}

void AIUtilityClaimRoute::ScoreSouvenirRoutesNotInTickets(const AIContext& context, HeatMap& heat) {
    constexpr int claimableSouvenirNotOnTickets = 3;
    if (!context.HasRule(ExtraGameRuleType::Souvenirs))
        return;
    for (const auto& [city, pile] : context.GameState->SouvenirPiles) {
        // An empty pile, or a kind the player already holds, gives no reason to go to that city.
        if (pile.PileSize <= 0 || context.Player().HasSouvenir(pile.SouvenirType))
            continue;
        for (const BoardRoute* track : context.RoutesGraph().GetEdges(QVTGraph::SanitizeNodeName(city)))
            if (!heat.contains(track->RouteName) && context.CanClaim(*track))
                AddHeat(heat, track->Id, claimableSouvenirNotOnTickets, "souvenir route not in tickets");
    }
}

std::vector<std::pair<const BoardRoute*, SouvenirPile>>
AIUtilityClaimRoute::TicketTracksAtSouvenirs(const AIContext& context) {
    const auto& piles = context.GameState->SouvenirPiles;
    std::vector<std::pair<const BoardRoute*, SouvenirPile>> found;
    for (const BoardRoute* track : context.TicketTracks()) {
        const RouteRawData& row = context.RowOf(*track);
        // If both ends have a pile, only the one at CityId1 is paired with the track. If neither
        // has, the lookup of CityId2 finds nothing and the track is dropped.
        if (const SouvenirPile* pile = piles.Find(piles.contains(row.CityId1) ? row.CityId1 : row.CityId2);
            pile && context.CanClaim(*track))
            found.emplace_back(track, *pile);
    }
    return found;
}

RouteIds AIUtilityClaimRoute::Hottest(const HeatMap& heat, int maxCount) {
    RouteIds ids;
    for (const auto& [id, score] : SortedBy(heat, &HeatMap::value_type::second, std::greater()))
        if (score >= 1 && Count(ids) < maxCount)
            ids.push_back(id);
    return ids;
}

std::vector<RouteIds> AIUtilityClaimRoute::GetUnclaimedRoutesForMandala(const AIContext& context, int maxCost,
                                                                        int routeLimit) {
    const PlayerGameState& player = context.Player();
    const auto owned = Transform(player.ClaimedRoutes, &Route::RouteId);
    RouteIds avoided;
    std::vector<RouteIds> loops;
    for (const auto& ticketId : player.CompletedDestinationCardIds) {
        if (Contains(player.DestinationsWithMandala, ticketId))
            continue;
        const DestinationCardRawData& ticket = context.GameState->TicketRow(ticketId);
        // The ticket's present path joins the avoided routes before the second search, which must
        // therefore find another way. The list is kept from ticket to ticket, so later loops also
        // keep off the paths of earlier ones.
        Append(avoided, LinksOf(context.PathOf(ticket)));
        const RouteIds needed = Filter(LinksOf(context.PathOf(ticket, avoided)),
                                       [&](const auto& id) { return !Contains(owned, id); });
        const int cost =
            Sum(needed, [&](const auto& id) { return context.GameState->RouteRow(id).TrackLength; });
        // A routeLimit of 0 or less means no limit. With maxCost 12 and 9 carriages left, routes
        // of 4 and 5 pass, but 4 and 6 don't. An empty list costs 0 and passes too, so a caller
        // must not divide by its size unchecked.
        if ((routeLimit <= 0 || Count(needed) <= routeLimit) &&
            cost <= std::min(maxCost, player.RemainingCarriageTokens))
            loops.push_back(needed);
    }
    return loops;
}

} // namespace Corvanta
