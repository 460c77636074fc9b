/*
 * Decides when to draw destination tickets and which of the drawn ones to keep. The opening choice
 * scores whole combinations of tickets, while later choices measure each ticket alone by the
 * links, cards and carriages it would still take. Those measurements are then filtered by what the
 * player can finish with the remaining turns and carriages. Drawing more tickets is mainly
 * proposed when no open ticket can be completed.
 */
#include "ai/families/Families.h"
#include "ai/planning/Advanced3Utils.h"
#include "ai/planning/Estimates.h"
#include "core/Log.h"

namespace Corvanta::AIFamilies {
namespace {

using namespace Advanced3Utils;

/// Keeps the ticket with the longest path, and whichever others give the best tour with it.
class AIAdvanced3DrawInitialDestinationCards
    : public Labelled<AIUtilityDrawInitialDestinationCards, AdvancedInitialDrawDestination> {
    static constexpr int kMaxKept = 3;

    Proposal Propose(AIContext& context) override {
        Log::Info("using Advanced3DrawInitialDestinationTickets");
        std::optional<std::pair<float, TicketRows>> best;
        // The strict comparison lets the first of equally scored combinations win. If no
        // combination passes the filter, best stays empty and null is returned.
        for (const TicketRows& tickets : GetTicketCombos(context))
            if (const float score = GetTicketsScore(context, tickets); !best || score > best->first)
                best = {score, tickets};
        return best ? Keep(best->second) : nullptr;
    }

    static std::vector<TicketRows> GetTicketCombos(const AIContext& context) {
        const MapRawData& map = context.GameState->MapRow();
        const TicketRows dealt = context.DrawnTickets();
        // Combinations are made of positions, not tickets, because the long-ticket test below
        // depends on where a ticket lies in the deal.
        std::vector<int> indices(dealt.size());
        std::iota(indices.begin(), indices.end(), 0);
        // At least one ticket must have been dealt, since the maximum of an empty range is
        // undefined.
        const int longest =
            std::ranges::max(indices, {}, [&](int index) { return context.PathOf(*dealt[index]).size(); });

        std::vector<TicketRows> combos;
        for (const auto& combo : GetCombination(indices)) {
            // The first LongRouteTicketCount positions count as long tickets, so dealt must keep
            // its order. With a count of 1, only index 0 is long.
            const int longCount = Sum(combo, [&](int index) { return index < map.LongRouteTicketCount; });
            if (Count(combo) >= map.RequiredInitialTicketCount && Count(combo) <= kMaxKept &&
                Contains(combo, longest) && longCount <= map.LongRouteTicketLimit)
                combos.push_back(Transform(combo, [&](int index) { return dealt[index]; }));
        }
        return combos;
    }
};

class AIAdvanced3DrawDestinationCards
    : public Labelled<AIUtilityDrawDestinationCards, AdvancedDrawDestination> {
    Proposal Propose(AIContext& context) override {
        if (!context.IsEndGame && GetCompletableDestinationTickets(context).empty())
            return Draw(1, 10);
        // Otherwise tickets are drawn only once the train card deck is empty, and then with the
        // last-resort weight and a rank of -100.
        return context.GameState->TrainCardDeck.IsEmpty() ? Draw(kLastResort, -100) : nullptr;
    }
};

class AIAdvanced3ChooseDestinationCard
    : public Labelled<AIUtilityChooseDestinationCards, AdvancedChooseDestinationCards> {
    /// What a ticket would still take.
    struct Candidate {
        const DestinationCardRawData* Ticket;
        int Routes = 0, Cards = 0, Carriages = 0;

        int Points() const { return Ticket->Points(); }
    };
    using Candidates = std::vector<Candidate>;

    Proposal Propose(AIContext& context) override {
        const int carriages = context.Player().RemainingCarriageTokens,
                  turns = HowManyTurnsLeft(context, context.PlayerId);
        Candidates candidates;
        for (const auto* ticket : context.DrawnTickets())
            if (!context.PathOf(*ticket).empty() && GetNumTurnsForTicket(context, *ticket) <= turns)
                if (const Candidate candidate = Measure(context, *ticket); candidate.Carriages <= carriages)
                    candidates.push_back(candidate);

        // Tickets with no track left to claim cost nothing. If there are any, they alone are kept
        // and no open ticket is added.
        Candidates kept =
            Filter(candidates, [](const Candidate& candidate) { return candidate.Routes == 0; });
        if (kept.empty())
            kept = ChooseAmongOpen(candidates, carriages);
        // Something must be kept, so when no candidate passed the limits, the choice falls back on
        // the cheapest drawn ticket.
        return Keep(kept.empty() ? TicketRows{Cheapest(context.DrawnTickets())}
                                 : Transform(kept, &Candidate::Ticket));
    }

    /// Those that the hand already pays for, and perhaps the one with the most points for each missing card.
    static Candidates ChooseAmongOpen(const Candidates& candidates, int carriages) {
        Candidates kept = Filter(candidates, [](const Candidate& candidate) { return candidate.Cards == 0; });
        if (const Candidates rest =
                Filter(candidates, [](const Candidate& candidate) { return candidate.Cards > 0; });
            !rest.empty()) {
            // Equal ratios are settled by points: 12 points for 4 cards and 9 points for 3 both
            // give 3.0, and the 12-point ticket wins. Cards is above zero throughout rest, so the
            // division is sound.
            const Candidate best = std::ranges::max(rest, {}, [](const Candidate& candidate) {
                return std::pair(float(candidate.Points()) / float(candidate.Cards), candidate.Points());
            });
            if (kept.empty() ||
                (best.Cards <= 2 && Sum(kept, &Candidate::Carriages) + best.Carriages <= carriages))
                kept.push_back(best);
        }
        // Each candidate fits the carriages alone, but several may not fit together: 20 and 15
        // exceed 30, so the one with fewer points goes. Links shared by two tickets are counted
        // for both, which makes the sum an upper estimate.
        while (Sum(kept, &Candidate::Carriages) > carriages)
            kept.erase(std::ranges::min_element(kept, {}, &Candidate::Points));
        return kept;
    }

    static Candidate Measure(const AIContext& context, const DestinationCardRawData& ticket) {
        Candidate candidate{&ticket};
        // This is a copy of the hand that Pay draws down along the path, so a card that pays for
        // one link cannot pay for the next.
        ColourCounts cards = context.HeldCounts();
        for (const auto& link : LinksOf(context.PathOf(ticket))) {
            const BoardRoute* track = GetBestRouteFromDoubleRoute(context, link, cards, context.PlayerId);
            if (!track)
                continue;
            ++candidate.Routes;
            candidate.Carriages += track->Weight;
            // A grey track is charged half its length, rounded up, and leaves the hand untouched:
            // a length of 5 counts as 3 missing cards. A ticket with an open grey link therefore
            // never counts as already paid for.
            candidate.Cards += track->Colour == Colour::Grey ? (track->Weight + 1) / 2 : Pay(cards, *track);
        }
        return candidate;
    }

    /// Gives the number of cards that are missing.
    static int Pay(ColourCounts& cards, const BoardRoute& track) {
        // The track's own colour is spent before locomotives. A track of 4 with 2 matching cards
        // and 1 locomotive uses up all three and returns 1.
        int missing = track.Weight;
        for (const Colour colour : {track.Colour, Colour::Rainbow}) {
            const int paid = std::min(missing, cards[colour]);
            cards[colour] -= paid;
            missing -= paid;
        }
        return missing;
    }
};

} // namespace

Family Advanced3Tickets() {
    return {CORVANTA_NAMED_FUNCTION(AIAdvanced3DrawInitialDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIAdvanced3DrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIAdvanced3ChooseDestinationCard)};
}

} // namespace Corvanta::AIFamilies
