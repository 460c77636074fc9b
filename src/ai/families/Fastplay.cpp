/*
 * Waits for the longest route within reach and gathers cards for it, dividing one weight between
 * claiming and drawing. CanClaimLongestRoute picks the route, GetClaimWeightForChosenRoute says
 * how strongly to claim it, and DrawShare leaves the remainder to the card draws.
 * TableHasRelevantCards rates the face-up cards for both the table draw and the deck draw, so that
 * one steps back where the other is better. Nothing is stored between calls: each function works
 * the position out again, and they agree because they read the same context.
 */
#include "ai/families/Families.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

using Routes = std::vector<Route>;

const RouteRawData& RowOf(const AIContext& context, const Route& route) {
    return context.GameState->RouteRow(route.RouteId);
}

Colour ColourOf(const AIContext& context, const Route& route) {
    return RowOf(context, route).GetTrackColour(route.Track);
}

int Held(const AIContext& context, Colour colour) {
    return context.Player().GetTrainCardCountByColour(colour, false);
}

bool AreFinalTurns(const AIContext& context) {
    return context.GameState->FinalTurnPlayer != PlayerIdType::Uninitialised;
}

// Routes over the limit are skipped: lengths 3, 6 and 8 with a limit of 6 give 6. The result is 0
// when nothing fits.
int LongestLength(const AIContext& context, const Routes& routes, int limit) {
    int longest = 0;
    for (const Route& route : routes)
        if (const int length = RowOf(context, route).TrackLength; length <= limit)
            longest = std::max(longest, length);
    return longest;
}

Routes OfLength(const AIContext& context, const Routes& routes, int length) {
    return Filter(routes, [&](const Route& route) { return RowOf(context, route).TrackLength == length; });
}

/// Negative when `a` is claimed first: a plain track before a tunnel, fewer locomotives, at a table of
/// more than three the route with fewer open tracks, grey before a colour.
int CompareRoutes(const AIContext& context, const Routes& open, const Route& a, const Route& b) {
    // The fields are compared from left to right, and a later one counts only when all earlier
    // ones tie. False sorts before true, which puts a plain track before a tunnel. A double route
    // with both tracks open appears twice in the open list and counts 2; at a table of three or
    // fewer the field is 0 for all and has no effect.
    const auto key = [&](const Route& route) {
        const RouteRawData& row = RowOf(context, route);
        const auto openTracks = Count(context.GameState->PlayerTurnOrder) > 3
                                    ? std::ranges::count(open, route.RouteId, &Route::RouteId)
                                    : 0;
        return std::tuple(row.TrackType == SpecialTrackType::Tunnel, row.LocoCount, openTracks,
                          ColourOf(context, route) != Colour::Grey);
    };
    const auto order = key(a) <=> key(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

/// The longest claimable route, once none that is still open is longer.
std::optional<Route> CanClaimLongestRoute(const AIContext& context) {
    const GameState& state = *context.GameState;
    const Routes open = RouteStateUtilities::GetAllUnclaimedRoutes(state, context.PlayerId);
    const Routes claimable = RouteStateUtilities::GetAllClaimableRoutes(state, context.PlayerId);
    const int carriages = context.Player().RemainingCarriageTokens,
              longest = LongestLength(context, claimable, carriages);
    // With 20 carriages, a longest open route of 8 and a longest claimable one of 6, the answer is
    // to wait. With 5 carriages the 8 is out of reach, so a claimable 5 is enough. In the final
    // turns any length from 1 up will do.
    const int wanted =
        AreFinalTurns(context)
            ? 1
            : std::min(carriages, LongestLength(context, open, std::numeric_limits<int>::max()));
    // A turn that has begun with a card draw cannot turn into a claim. The test for an empty list
    // also protects the min below, which needs at least one route.
    if (state.NumCardsDrawnThisTurn != 0 || claimable.empty() || longest < wanted)
        return std::nullopt;

    return std::ranges::min(OfLength(context, claimable, longest), [&](const Route& a, const Route& b) {
        return CompareRoutes(context, open, a, b) < 0;
    });
}

/// Full, but for a tunnel with few cards to spare.
float GetClaimWeightForChosenRoute(const AIContext& context, const Route& route) {
    const RouteRawData& row = RowOf(context, route);
    if (AreFinalTurns(context) || row.TrackType != SpecialTrackType::Tunnel)
        return 1;
    const Colour colour = ColourOf(context, route) == Colour::Grey
                              ? context.Player().GetLargestTrainCardSet(true)
                              : ColourOf(context, route);
    // With 3 or more cards to spare the weight is 1. The formula also gives 1 for 2 spare, then
    // 0.505 for 1 and 0.01 for none, so a tunnel that can just be paid for is hardly ever
    // preferred to drawing.
    const int spare = context.Player().GetTrainCardCountByColour(colour, true) - row.TrackLength;
    return spare > 2 ? 1 : float(spare) * 0.5f * 0.99f + 0.01f;
}

/// What a claim leaves of the weight.
float DrawShare(const AIContext& context) {
    // Without a route the draws get the full 1, beside a certain claim they get 0, and beside a
    // tunnel with one card to spare 0.495.
    const auto route = CanClaimLongestRoute(context);
    return 1 - (route ? GetClaimWeightForChosenRoute(context, *route) : 0);
}

/// What the face-up cards of one colour would do for the longest routes.
struct LongestRouteColour {
    // CardsNeeded starts at the maximum so that the first route's real need wins the min in
    // GetColoursNeeded.
    int CardsNeeded = std::numeric_limits<int>::max(), RouteCount = 0, CardsOnTable = 0;
};

int GetLargestTrainCardSetForTargetRoutes(const AIContext& context, const Routes& targets) {
    int largest = 0;
    for (const Route& route : targets) {
        // One grey target settles it: any colour can pay for it, so the largest set in hand counts
        // whatever the other targets ask for.
        if (ColourOf(context, route) == Colour::Grey)
            return Held(context, context.Player().GetLargestTrainCardSet(false));
        largest = std::max(largest, Held(context, ColourOf(context, route)));
    }
    return largest;
}

std::map<Colour, LongestRouteColour> GetColoursNeeded(const AIContext& context, const Routes& targets,
                                                      bool isFirstDraw) {
    const int largestSet = GetLargestTrainCardSetForTargetRoutes(context, targets);
    std::map<Colour, LongestRouteColour> needs;
    for (const Route& route : targets) {
        const RouteRawData& row = RowOf(context, route);
        const Colour track = ColourOf(context, route);
        // Negative when the route demands more locomotives than are held; the shortage then raises
        // the need below.
        const int spareLocos = Held(context, Colour::Rainbow) - row.LocoCount;
        // Distinct makes each colour count once per route, so that RouteCount is a number of
        // routes and not of cards.
        for (const Colour card : Distinct(context.GameState->FaceUpTrainCards)) {
            const int onTable = int(std::ranges::count(context.GameState->FaceUpTrainCards, card));
            // For a route of 6 without required locomotives, holding 2 red and 1 locomotive, the
            // need is 3. With 1 red on the table and a largest set of 3, 2 is less than 2 * (6 - 1
            // - 3) = 4, so red helps. With a largest set of 5 the right side is 0 and red does
            // not: a set that is nearly complete keeps a new colour from being started.
            int need = row.TrackLength - Held(context, card) - spareLocos;
            bool helps = TrainCardUtilities::IsColourCard(card) && (track == card || track == Colour::Grey) &&
                         need - onTable < 2 * (row.TrackLength - spareLocos - largestSet);
            if (card == Colour::Rainbow) {
                const Colour payment =
                    track == Colour::Grey ? context.Player().GetLargestTrainCardSet(false) : track;
                // The coloured part is held at 0 before the locomotives come in, so a surplus of
                // colour cannot hide a missing locomotive. A ferry of 4 that requires 2, with 6
                // blue and 1 locomotive held, still gives a need of 1.
                need = std::max(0, row.TrackLength - Held(context, payment)) - spareLocos;
                // A face-up locomotive is of use only for a ferry. As a second card it must also
                // be in short supply, and the rules must allow more than one locomotive draw.
                helps = row.TrackType == SpecialTrackType::Ferry &&
                        (isFirstDraw ||
                         (spareLocos < 0 && context.HasRule(ExtraGameRuleType::AllowMultipleLocoDraws)));
            }
            // Indexing the map creates the entry, so this must happen only for colours that help:
            // the caller takes an empty map to mean that nothing on the table is worth drawing.
            if (helps)
                needs[card] = {std::min(needs[card].CardsNeeded, need), needs[card].RouteCount + 1, onTable};
        }
    }
    return needs;
}

struct RelevantCard {
    int Slot;
    float Weight;
};

std::optional<RelevantCard> TableHasRelevantCards(const AIContext& context) {
    const GameState& state = *context.GameState;
    const Routes open = RouteStateUtilities::GetAllUnclaimedRoutes(state, context.PlayerId);
    const int longest = LongestLength(context, open, context.Player().RemainingCarriageTokens);
    const bool isFirstDraw = state.NumCardsDrawnThisTurn == 0;
    const auto needs = GetColoursNeeded(context, OfLength(context, open, longest), isFirstDraw);
    // Also the way out when no open route fits the carriages left: longest is then 0 and there are
    // no targets, so the division by longest is not reached.
    if (needs.empty())
        return std::nullopt;

    // Walked slot by slot: a later slot of another colour takes over unless it is worse in one of the
    // three counts, so that a full tie goes to the later slot, and the slot taken is the one walked to.
    std::optional<int> slot;
    for (int index = 0; index < Count(state.FaceUpTrainCards); ++index) {
        const auto entry = needs.find(state.FaceUpTrainCards[size_t(index)]);
        if (entry == needs.end())
            continue;
        if (slot) {
            const Colour bestColour = state.FaceUpTrainCards[size_t(*slot)];
            const LongestRouteColour &best = needs.at(bestColour), &next = entry->second;
            // The tuples compare field by field: fewer cards needed wins, then more routes, then
            // more cards on the table. CardsNeeded is negated because less is better there. A need
            // of 2 for one route beats a need of 3 for four routes. A further slot of the same
            // colour changes nothing, so the earlier one stays.
            if (entry->first == bestColour ||
                std::tuple(-best.CardsNeeded, best.RouteCount, best.CardsOnTable) >
                    std::tuple(-next.CardsNeeded, next.RouteCount, next.CardsOnTable))
                continue;
        }
        slot = index;
    }
    if (!slot)
        return std::nullopt;
    const Colour colour = state.FaceUpTrainCards[size_t(*slot)];
    const LongestRouteColour& best = needs.at(colour);
    // A first draw can count on two cards of a plain colour, a second draw or a locomotive on one.
    // With a need of 3, two on the table and a length of 6 the weight is 1 - 1/6, about 0.83; as a
    // second draw it is 1 - 2/6, about 0.67.
    const int taken = isFirstDraw && colour != Colour::Rainbow ? std::min(best.CardsOnTable, 2) : 1;
    return RelevantCard{*slot, 1 - float(best.CardsNeeded - taken) / float(longest)};
}

class AIFastplayClaimRoute : public Labelled<AIUtilityClaimRoute, FastplayClaimRoute> {
    Proposal Propose(AIContext& context) override {
        const auto route = CanClaimLongestRoute(context);
        return route ? GetClaimRouteChoiceForRoute(*route, context, 1,
                                                   GetClaimWeightForChosenRoute(context, *route))
                     : nullptr;
    }
};

class AIFastplayDrawFromDeck : public Labelled<AIUtilityDrawFromDeck, FastplayDrawFromDeck> {
    static constexpr float DEFAULT_WEIGHT = 0.1f, MIN_TABLE_DRAW_WEIGHT = 0.45f;

    // Complements the table draw. With no useful card face up the deck gets the whole share; with
    // one above 0.45 it makes no proposal; in between it offers a tenth. For a card of 0.4 and a
    // full share that is 0.1 from the deck against 0.4 from the table.
    Proposal Propose(AIContext& context) override {
        const auto card = TableHasRelevantCards(context);
        if (!card)
            return Draw(DrawShare(context), 10);
        return card->Weight > MIN_TABLE_DRAW_WEIGHT ? nullptr : Draw(DrawShare(context) * DEFAULT_WEIGHT, 0);
    }
};

class AIFastplayDrawFromTable : public Labelled<AIUtilityDrawFromTable, FastplayDrawFromTable> {
    // Scales the card's usefulness by what the claim leaves, so beside a certain claim even a
    // perfect card gets weight 0.
    Proposal Propose(AIContext& context) override {
        const auto card = TableHasRelevantCards(context);
        return card ? Draw(DrawShare(context) * card->Weight, 0, card->Slot) : nullptr;
    }
};

class AIFastplayDrawDestinationCards
    : public Labelled<AIUtilityDrawDestinationCards, FastplayDrawDestination> {
    // Does not depend on the position, so more tickets remain on offer even when the other
    // functions return null.
    Proposal Propose(AIContext&) override { return Draw(kLastResort, 0); }
};

class AIFastplayDrawInitialDestinationCards
    : public Labelled<AIUtilityDrawInitialDestinationCards, FastplayInitialDrawDestination> {
    Proposal Propose(AIContext& context) override { return Keep(TwoCheapestTickets(context)); }
};

} // namespace

// The table and deck entries belong together: the deck one withdraws in favour of a good face-up
// card, which only the table one proposes.
Family Fastplay() {
    return {CORVANTA_NAMED_FUNCTION(AIFastplayClaimRoute), CORVANTA_NAMED_FUNCTION(AIFastplayDrawFromTable),
            CORVANTA_NAMED_FUNCTION(AIFastplayDrawFromDeck),
            CORVANTA_NAMED_FUNCTION(AIFastplayDrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIFastplayDrawInitialDestinationCards)};
}

} // namespace Corvanta::AIFamilies
