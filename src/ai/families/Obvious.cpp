/*
 * Plays a player that follows its incomplete tickets and looks no further ahead. Each class
 * answers one kind of decision with a Proposal, or with null where it has nothing to offer, and
 * the weights keep the answers in step: a claim on a ticket track, or a useful face-up card when
 * no such track can be claimed, gets weight 1, while kLastResort marks a fallback. CanClaimRoute
 * and HelpfulSlots serve both card-drawing classes, so a change to either shifts the balance
 * between table and deck. The classes store nothing between calls; what they know comes from the
 * context.
 */
#include "ai/LegalMoves.h"
#include "ai/families/Families.h"
#include "ai/planning/Advanced3Utils.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

bool CanClaimRoute(const AIContext& context) {
    return std::ranges::any_of(context.TicketTracks(),
                               [&](const BoardRoute* track) { return context.CanClaim(*track); });
}

/// The face-up cards that would help to pay for a track of one of those colours.
std::vector<int> HelpfulSlots(const AIContext& context, const CardList& colours) {
    // A single Grey among the colours makes each drawable slot helpful, since a grey track can be
    // paid in any colour. With no colours at all, just the Rainbow slots remain.
    return AIUtilityDrawFromTable::DrawableSlots(context, [&](Colour card) {
        return card == Colour::Rainbow || Contains(colours, Colour::Grey) || Contains(colours, card);
    });
}

class AIObviousClaimRoute : public Labelled<AIUtilityClaimRoute, ObviousClaimRoute> {
    Proposal Propose(AIContext& context) override {
        const EdgeList tracks = context.TicketTracks();
        // Takes the first ticket track that can be paid for, in the order TicketTracks gives them,
        // not the longest or the cheapest.
        for (const BoardRoute* track : tracks)
            if (const auto cards = SafePaymentFor(
                    context, *track, GetColourWithHighestCount(context.Player().TrainCards, true)))
                return Claim(1, 0, *track, *cards);
        // While a ticket track is still free the seat saves its cards for it. An empty list passes
        // this test, so a seat with no ticket tracks goes on to the random claim below.
        if (std::ranges::any_of(tracks, &BoardRoute::IsFree))
            return nullptr;
        return ClaimIfPossible(context, QVTGraphUtils::GetRandomFreeEdge(context.RNG, context.RoutesGraph()));
    }
};

class AIObviousDrawFromDeck : public Labelled<AIUtilityDrawFromDeck, ObviousDrawFromDeck> {
    Proposal Propose(AIContext& context) override {
        // The deck rates 1 just when there is no ticket track to claim and nothing helpful on the
        // table. Otherwise it stays available as a fallback.
        return Draw(CanPerformOtherActions(context) ? kLastResort : 1, 0);
    }

    static bool CanPerformOtherActions(const AIContext& context) {
        const CardList colours = Transform(context.TicketTracks(), &BoardRoute::Colour);
        // A grey ticket track counts as something else to do by itself, before the table is looked
        // at.
        return CanClaimRoute(context) || Contains(colours, Colour::Grey) ||
               !HelpfulSlots(context, colours).empty();
    }
};

class AIObviousDrawFromTable : public Labelled<AIUtilityDrawFromTable, ObviousDrawFromTable> {
    Proposal Propose(AIContext& context) override {
        const Proposal relevant = TableHasRelevantCards(context);
        // A useful card loses its weight of 1 as soon as a ticket track can be claimed, so that
        // the claim is not held up by more drawing.
        return relevant && !CanClaimRoute(context) ? relevant
                                                   : DrawRandom(context, DrawableSlots(context), kLastResort);
    }

    // Gathers the colours of the tracks that are still free on the paths of the incomplete
    // tickets. A null result tells Propose that nothing on the table helps.
    static Proposal TableHasRelevantCards(AIContext& context) {
        CardList colours;
        for (const auto& [ticket, path] : context.CitiesForIncompleteTickets)
            Append(colours,
                   Transform(Filter(context.FirstTracksOf(path), &BoardRoute::IsFree), &BoardRoute::Colour));
        return DrawRandom(context, HelpfulSlots(context, colours), 1);
    }
};

class AIObviousDrawDestinationCards : public Labelled<AIUtilityDrawDestinationCards, ObviousDrawDestination> {
    // Compared with the lowest carriage count of all seats, so one opponent down to 11 is enough
    // to stop new tickets.
    static constexpr int kMinCarriages = 12;

    Proposal Propose(AIContext& context) override {
        if (Advanced3Utils::LowestCarriageCount(context) >= kMinCarriages &&
            context.IncompleteTickets().empty())
            return Draw(1, 0);
        const GameState& state = *context.GameState;
        // With both the deck and the discards empty no train card can come from the deck again, so
        // tickets are offered as a fallback even late in the game or with tickets still open.
        return state.TrainCardDeck.IsEmpty() && state.DiscardedTrainCards.empty() ? Draw(kLastResort, 0)
                                                                                  : nullptr;
    }
};

class AIObviousDrawInitialDestinationCards
    : public Labelled<AIUtilityDrawInitialDestinationCards, ObviousInitialDrawDestination> {
    Proposal Propose(AIContext& context) override {
        const GameState& state = *context.GameState;
        return Keep(state.GetDestinationCardDataByIds(
            LegalMoves::GetDestinationTicketsForForcedMove(state, context.Player())));
    }
};

/// Keeps the one ticket for whose tracks it holds the most colours.
class AIObviousChooseDestinationCard
    : public Labelled<AIUtilityChooseDestinationCards, ObviousChooseDestinationCards> {
    Proposal Propose(AIContext& context) override {
        const TicketRows possible = Filter(
            context.DrawnTickets(), [&](const auto* ticket) { return !context.PathOf(*ticket).empty(); });
        // When no drawn ticket has a path left one must still be kept, so chance decides.
        if (possible.empty())
            return Keep({context.PickRandom(context.DrawnTickets())});
        return Keep({std::ranges::max(
            possible, {}, [&](const auto* ticket) { return Score(context, context.PathOf(*ticket)); })});
    }

    // Counts the tracks whose colour is in hand, not the cards: with one red card, a path of red,
    // red and blue scores 2.
    static int Score(const AIContext& context, const NodePath& path) {
        // The path is measured by its entries, which are cities, and not by the carriages its
        // tracks take. A score of 0 does not rule the ticket out, since the best of several zeros
        // is still kept.
        if (Count(path) >= context.Player().RemainingCarriageTokens)
            return 0;
        return Sum(context.FirstTracksOf(path), [&](const BoardRoute* track) {
            return Contains(context.Player().TrainCards, track->Colour);
        });
    }
};

/// Builds where somebody else has cut a ticket that it has begun.
class AIObviousBuildStation : public Labelled<AIUtilityBuildStation, ObviousBuildStation> {
    Proposal Propose(AIContext& context) override {
        const auto cards = Payment(context);
        if (!cards)
            return nullptr;
        // Kept across all tickets, so that the fallback at the end has the last valid city that
        // was seen.
        std::string lastCity;
        for (const auto* ticket : context.IncompleteTickets()) {
            std::vector<std::string> candidates;
            bool isBegun = false;
            for (const BoardRoute* track : context.FirstTracksOf(context.PathIgnoringOwners(*ticket))) {
                const std::string city = SantizeNodeName(track->NodeA);
                // A track whose NodeA is not a valid city is passed over entirely, so it can
                // neither mark the ticket as begun nor offer a candidate.
                if (!IsValidCity(context, city))
                    continue;
                lastCity = city;
                // An own track shows that the ticket is begun, one taken by another seat is a cut,
                // and a free one says nothing.
                if (track->Owner == context.SeatName())
                    isBegun = true;
                else if (!track->IsFree())
                    candidates.push_back(city);
            }
            // Each cut is taken to need a station of its own: two cuts with one station left would
            // not save the ticket, so the next ticket is tried.
            if (isBegun && !candidates.empty() && Count(candidates) <= StationsLeft(context))
                return Build(1, context.PickRandom(candidates), *cards);
        }
        return IsNothingToDraw(context) && !lastCity.empty() ? Build(kLastResort, lastCity, *cards) : nullptr;
    }
};

using AIObviousPlaceSouvenir = Labelled<AIUtilityPlaceSouvenir, ObviousPlaceSouvenir>;

} // namespace

Family Obvious() {
    return {CORVANTA_NAMED_FUNCTION(AIObviousClaimRoute),
            CORVANTA_NAMED_FUNCTION(AIObviousDrawFromTable),
            CORVANTA_NAMED_FUNCTION(AIObviousDrawFromDeck),
            CORVANTA_NAMED_FUNCTION(AIObviousDrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIObviousDrawInitialDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIObviousChooseDestinationCard),
            CORVANTA_NAMED_FUNCTION(AIObviousBuildStation),
            CORVANTA_NAMED_FUNCTION(AIObviousPlaceSouvenir)};
}

} // namespace Corvanta::AIFamilies
