/*
 * Makes a player that moves at random: for claims and for both kinds of card draw, the legal
 * options are gathered, one is picked by chance and given a random weight, so that luck decides
 * between kinds of move too. Tickets are the exception, being kept by fixed rules.
 * GetClaimRouteChoiceForRoute and TwoCheapestTickets stand outside the unnamed namespace and hold
 * no randomness of their own; the caller supplies the weight.
 */
#include "ai/families/Families.h"
#include "core/Random.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

float RandomWeight() {
    return Random::Range(0.0f, 1.0f);
}

// The items must not be empty; both callers test for that before they come here.
auto AnyOf(const auto& items) {
    return items.at(Random::Range(0, Count(items)));
}

class AISimpleClaimRoute : public Labelled<AIUtilityClaimRoute, SimpleClaimRoute> {
    Proposal Propose(AIContext& context) override {
        const auto routes = RouteStateUtilities::GetAllClaimableRoutes(*context.GameState, context.PlayerId);
        // With nothing to claim it still speaks up, with a weight that never wins.
        if (routes.empty())
            return std::make_shared<AIClaimRouteChoice>(-1, 0, "", Colour::Uninitialised, CardList());
        const Route route = AnyOf(routes);
        // Can still be null, when no payment is found for the route that was picked. No second
        // route is tried.
        return GetClaimRouteChoiceForRoute(route, context, 0, RandomWeight());
    }
};

class AISimpleDrawFromTable : public Labelled<AIUtilityDrawFromTable, SimpleDrawFromTable> {
    Proposal Propose(AIContext& context) override {
        const auto slots = DrawableSlots(context);
        if (slots.empty())
            return nullptr;
        // The weight is drawn before the slot, and the route before the weight above: as two arguments of
        // one call, their order would be the compiler's.
        const float weight = RandomWeight();
        return Draw(weight, 0, AnyOf(slots));
    }
};

class AISimpleDrawFromDeck : public Labelled<AIUtilityDrawFromDeck, SimpleDrawFromDeck> {
    Proposal Propose(AIContext&) override { return Draw(RandomWeight(), 0); }
};

class AISimpleDrawDestinationCards : public Labelled<AIUtilityDrawDestinationCards, SimpleDrawDestination> {
    Proposal Propose(AIContext&) override { return Draw(RandomWeight(), 0); }
};

class AISimpleDrawInitialDestinationCards
    : public Labelled<AIUtilityDrawInitialDestinationCards, SimpleInitialDrawDestination> {
    Proposal Propose(AIContext& context) override { return Keep(TwoCheapestTickets(context)); }
};

class AISimpleChooseDestinationCard
    : public Labelled<AIUtilityChooseDestinationCards, SimpleChooseDestinationCards> {
    // Relies on at least one drawn ticket, as front() on an empty list is undefined.
    Proposal Propose(AIContext& context) override { return Keep({context.DrawnTickets().front()}); }
};

} // namespace

Proposal GetClaimRouteChoiceForRoute(const Route& route, const AIContext& context, int rank, float weight) {
    const Colour track = context.GameState->RouteRow(route.RouteId).GetTrackColour(route.Track);
    Colour payment = track;
    if (track == Colour::Grey) {
        // A grey track names no colour to pay in, so the commonest colour in hand is used. An
        // empty result is replaced by Pink, so that the payment query below is asked about a real
        // colour.
        const Colour commonest = AIUtilityFunction::GetColourWithHighestCount(context.HeldCounts(), false);
        payment = commonest == Colour::Uninitialised ? Colour::Pink : commonest;
    }
    CardList cards;
    if (!RouteStateUtilities::GetBestCardsForRouteClaim(*context.GameState, route, payment, context.PlayerId,
                                                        cards))
        return nullptr;
    // The choice carries the colour of the track, which stays Grey for a grey one; what is paid
    // shows in the cards alone.
    return std::make_shared<AIClaimRouteChoice>(weight, rank, route.RouteId, track, cards);
}

TicketRows TwoCheapestTickets(const AIContext& context) {
    TicketRows tickets = SortedBy(context.DrawnTickets(), &DestinationCardRawData::Points);
    // Keeps two or none: points of 8, 5 and 12 give the tickets of 5 and 8, while a single drawn
    // ticket gives an empty list. The sort must come first, as resize just cuts off the tail.
    tickets.resize(tickets.size() < 2 ? 0 : 2);
    return tickets;
}

Family Simple() {
    return {CORVANTA_NAMED_FUNCTION(AISimpleClaimRoute),
            CORVANTA_NAMED_FUNCTION(AISimpleDrawFromTable),
            CORVANTA_NAMED_FUNCTION(AISimpleDrawFromDeck),
            CORVANTA_NAMED_FUNCTION(AISimpleDrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AISimpleDrawInitialDestinationCards),
            CORVANTA_NAMED_FUNCTION(AISimpleChooseDestinationCard)};
}

} // namespace Corvanta::AIFamilies
