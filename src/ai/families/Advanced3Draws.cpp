/*
 * Proposes which train card to draw: a face-up one that the planned tour needs, or a random draw
 * as the fallback. Propose works through its cases in order and leaves at the first that settles
 * the matter: a nearly bare table, tunnels, missing colours, grey tracks, then scarce colours.
 * Each case relies on the earlier ones having failed, so their order is part of the decision. The
 * scarcity test works only on the card lists that the context keeps.
 */
#include "ai/families/Families.h"
#include "ai/planning/Advanced3Utils.h"
#include "rules/queries/GameStateUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

using namespace Advanced3Utils;

class AIAdvanced3DrawFromTable : public Labelled<AIUtilityDrawFromTable, AdvancedDrawFromTable> {
    static constexpr int kNeededCardOnTableRank = 1, kScarceColourRank = 10;
    static constexpr float kGreyWeight = 0.9f;

    Proposal Propose(AIContext& context) override {
        const GameState& state = *context.GameState;
        const bool areLocosCheap = context.HasRule(ExtraGameRuleType::AllowMultipleLocoDraws);
        const Proposal locomotive = DrawFirst(context, Colour::Rainbow, 1, 0);

        // With the table all but bare, a coloured card would have no second.
        const auto [nonLocos, locos] = GameStateUtilities::GetFaceUpCardCounts(state);
        // Where locomotives are cheap, one of them and one coloured card still make two draws, so
        // null is returned at a total of one card or none. The test applies to the first draw of
        // the turn only.
        if (state.TrainCardDeck.IsEmpty() && state.NumCardsDrawnThisTurn == 0 && nonLocos <= 1)
            return areLocosCheap && locos + nonLocos <= 1 ? nullptr : locomotive;

        const Tour tour = GenerateBestRoute(context);
        if (locomotive && areLocosCheap &&
            GetNumberOfLocosNeededForTunnelsWithCurrentHand(context, tour, context.HeldCounts()) > 0)
            return locomotive;

        // The needs are counted twice: VerifyRoute takes the first count to find the blocked
        // links, and the second count takes those links into account.
        ColourCounts needed = GetNeededCardCounts(context, tour, {}, true);
        const RouteIds blocked = VerifyRoute(context, needed, tour);
        context.CurrentMoveExplanation().CardsNeeded = needed =
            GetNeededCardCounts(context, tour, blocked, true);
        const auto mostNeededFirst =
            SortedBy(Filter(needed, [](const auto& entry) { return entry.second > 0; }),
                     &ColourCounts::value_type::second, std::greater());

        for (const auto& [colour, count] : mostNeededFirst)
            if (colour != Colour::Rainbow || areLocosCheap || context.IsNearEndGame)
                if (Proposal draw = DrawFirst(context, colour, 1, kNeededCardOnTableRank))
                    return draw;
        // The order is reversed here and nothing is filtered out, so colours with the smallest
        // need, even zero, are tried first.
        if (DoWeJustNeedGreys(context, tour))
            for (const auto& [colour, count] : SortedBy(needed, &ColourCounts::value_type::second))
                if (Proposal draw = DrawFirst(context, colour, kGreyWeight, 0);
                    draw && colour != Colour::Rainbow)
                    return draw;
        if (locomotive && IsSomeColourRunningOut(context, mostNeededFirst))
            return DrawRandom(context,
                              DrawableSlots(context, [](Colour card) { return card == Colour::Rainbow; }), 1,
                              kScarceColourRank);
        return DrawRandom(context, DrawableSlots(context), kLastResort);
    }

    /// By the counted cards: whether a need is more than the deck, the discards and its locomotives can meet.
    static bool IsSomeColourRunningOut(const AIContext& context,
                                       const std::vector<ColourCounts::value_type>& needs) {
        const int deckSize = context.GameState->TrainCardDeck.GetNumCardsInDeck();
        // Without shuffled cards there is nothing to estimate a non-empty deck from. With both
        // empty, the loop below does not run, so nothing is divided by zero.
        if (context.ShuffledTrains.empty() && deckSize > 0)
            return false;
        // With 20 cards in the deck and 40 shuffled ones, each shuffled card counts as 0.5, so six
        // reds give 3 expected.
        std::map<Colour, float> expected;
        for (const Colour card : context.ShuffledTrains)
            expected[card] += std::min(float(deckSize) / float(context.ShuffledTrains.size()), 1.0f);
        for (const Colour card : context.UnshuffledTrains)
            expected[card] += 1;

        int spare = context.HasRule(ExtraGameRuleType::LocosNotWild)
                        ? 0
                        : CountOf(context.HeldCounts(), Colour::Rainbow);
        for (const auto& [colour, need] : needs) {
            if (!expected.contains(colour) || expected[colour] + float(spare) < float(need))
                return true;
            // Locomotives spent on one colour are gone for the next. A need of 4 with 2.2 expected
            // is 1.8 short; adding 0.5 and rounding takes 2 from the spare ones.
            if (expected[colour] < float(need))
                spare -= int(std::nearbyint(float(need) - expected[colour] + 0.5f));
        }
        return false;
    }
};

} // namespace

Family Advanced3Draws() {
    return {CORVANTA_NAMED_FUNCTION(AIAdvanced3DrawFromTable)};
}

} // namespace Corvanta::AIFamilies
