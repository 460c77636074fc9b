/*
 * Decides what one style of computer player proposes when it draws: a face-up card, a card off the
 * deck, more tickets, and which dealt tickets it stays with. Each Propose works from the AIContext
 * it is given and returns a weighted proposal, or null when it has none. The lowest carriage count
 * serves as a clock: above 40 the deck draw may give way and extra tickets are not sought, from 40
 * down WantsTickets decides. Only the initial ticket choice keeps state, two lists that its
 * helpers fill and read in a fixed order.
 */
#include "ai/families/Families.h"
#include "ai/planning/Advanced3Utils.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

using Advanced3Utils::LowestCarriageCount;

constexpr int CARRIAGE_UPPERBOUND = 40; ///< While everybody has more, the game has barely begun.
// Applied to two different shares: FitsThePlan counts the tracks this seat owns, isFarFromDone the
// tracks that are no longer free, whoever owns them.
constexpr float TICKET_COMPLETION_RATE = 0.9f;

class AIAdvancedDrawFromTable : public Labelled<AIUtilityDrawFromTable, AdvancedDrawFromTable> {
    // Together with the deck draw's 0.25 these grade the card draws: 0.7 for a locomotive on
    // Grisvald, 0.4 for a colour some ticket lacks.
    static constexpr float neededColorOnTableWeight = 0.4f, grisvaldLocoWeight = 0.7f;
    static constexpr int locoMaxCount = 6;

    Proposal Propose(AIContext& context) override {
        // One assignment feeds both the move explanation and the test below, so the explanation
        // shows the counts that the choice was based on.
        const ColourCounts held = context.CurrentMoveExplanation().CardsHeld = context.HeldCounts();
        if (context.GameState->BaseMap == "Grisvald" && CountOf(held, Colour::Rainbow) < locoMaxCount)
            if (Proposal locomotive = DrawFirst(context, Colour::Rainbow, grisvaldLocoWeight, 0))
                return locomotive;
        // The counts come in descending order, so this takes the most needed colour that can be
        // drawn. Colours with a count of zero or less are passed over.
        for (const auto& [colour, count] : GetCardCountsToCompleteTickets(context))
            if (Proposal draw = DrawFirst(context, colour, neededColorOnTableWeight, 0); draw && count > 0)
                return draw;
        return DrawRandom(context, DrawableSlots(context), kLastResort);
    }

    /// Most needed first.
    static std::vector<ColourCounts::value_type> GetCardCountsToCompleteTickets(AIContext& context) {
        ColourCounts sums;
        // Needs add up over the tickets: one that lacks 2 of a colour and another that lacks 3
        // give 5, which puts it ahead of a colour that a single ticket lacks 4 of.
        for (const auto& [ticket, path] : context.CitiesForIncompleteTickets)
            for (const auto& [colour, count] : Advanced3Utils::GetNeededCardCounts(context, path))
                sums[colour] += count;
        return SortedBy(sums, &ColourCounts::value_type::second, std::greater());
    }
};

class AIAdvancedDrawFromDeck : public Labelled<AIUtilityDrawFromDeck, AdvancedDrawFromDeck> {
    static constexpr int kChokePointsExamined = 3;

    Proposal Propose(AIContext& context) override {
        // The carriage test comes first, so the choke points, which take a pass over all the map's
        // tickets, are not worked out once the lowest count is 40 or less.
        const bool givesWay = LowestCarriageCount(context) > CARRIAGE_UPPERBOUND &&
                              std::ranges::any_of(GetChokePoints(context), [&](const BoardRoute* track) {
                                  return HasCardOnTable(context, *track);
                              });
        return givesWay ? Draw(kLastResort, -10) : Draw(0.25f, 0);
    }

    // The failure has to be exactly a lack of cards. A track that the seat can already claim, or
    // that is refused on other grounds, gives false even with its colour on the table.
    static bool HasCardOnTable(const AIContext& context, const BoardRoute& track) {
        using namespace RouteStateUtilities;
        return Contains(context.GameState->FaceUpTrainCards, track.Colour) &&
               GetRouteClaimFailureReason(*context.GameState, ConvertBoardRouteToRoute(track),
                                          context.PlayerId, Colour::Uninitialised) ==
                   RouteClaimFailureType::InsufficientTrainCards;
    }

    /// Of the free tracks on the paths of the map's tickets, the least used.
    static EdgeList GetChokePoints(const AIContext& context) {
        // A grey track adds 3 for each path and a coloured one 1, so a grey track on one path ties
        // with a coloured track on three.
        OrderedMap<const BoardRoute*, int> uses;
        for (const auto* ticket : context.AllTickets())
            for (const BoardRoute* track :
                 Filter(context.TracksOf(context.PathOf(*ticket)), &BoardRoute::IsFree))
                uses[track] += track->Colour == Colour::Grey ? 3 : 1;
        EdgeList tracks = SortedBy(uses.Keys(), [&](const BoardRoute* track) { return uses.at(track); });
        // The min matters because resize can also grow a list: with two free tracks, a plain
        // resize to 3 would add a null pointer for the caller to dereference.
        tracks.resize(std::min(Count(tracks), kChokePointsExamined));
        return tracks;
    }
};

template <AIUtilityFunctionType Label>
class CautiousTicketDraw : public Labelled<AIUtilityDrawDestinationCards, Label> {
    // Asked only while the lowest count is 40 or less, so an override needs to set just the lower
    // end of the range.
    virtual bool WantsTickets(const AIContext& context, int lowestCarriageCount) const = 0;

    // Unwanted tickets are still offered as a last resort once the train card deck is empty. The
    // inherited names need this-> because the base class depends on the template parameter.
    Proposal Propose(AIContext& context) override {
        if (const int lowest = LowestCarriageCount(context);
            lowest <= CARRIAGE_UPPERBOUND && WantsTickets(context, lowest))
            return this->Draw(1, 0);
        return context.GameState->TrainCardDeck.IsEmpty() ? this->Draw(this->kLastResort, 0) : nullptr;
    }
};

class AIAdvancedDrawDestinationCards : public CautiousTicketDraw<AdvancedDrawDestination> {
    static constexpr int CARRIAGE_LOWERBOUND = 12, CARRIAGE_LOWERBOUND_ROOKHALLOW = 7,
                         CARRIAGE_LOWERBOUND_GRISVALD = 7;
    static constexpr int CAUTION_OFFSET = 8;

    // The lowest count has to lie from the bound up to 40: 12 to 40 in general, 7 to 40 on the two
    // named maps. A single ticket listed as completable is enough to hold off new ones.
    bool WantsTickets(const AIContext& context, int lowest) const override {
        const std::string& map = context.GameState->GameMap;
        const int bound = map == "Rookhallow" ? CARRIAGE_LOWERBOUND_ROOKHALLOW
                          : map == "Grisvald" ? CARRIAGE_LOWERBOUND_GRISVALD
                                              : CARRIAGE_LOWERBOUND;
        return lowest >= bound && !GameCanBeFinished(context, CAUTION_OFFSET) &&
               Advanced3Utils::GetCompletableDestinationTickets(context).empty();
    }
};

class AIAdvanced2DrawDestinationCards : public CautiousTicketDraw<Advanced2DrawDestination> {
    static constexpr int CARRIAGE_LOWERBOUND = 5, CARRIAGE_MIDBOUND = 22, CAUTION_OFFSET = 5;

    bool WantsTickets(const AIContext& context, int lowest) const override {
        const auto& open = context.CitiesForIncompleteTickets;
        const auto isFarFromDone = [&](const TicketPath& ticket) {
            return ShareOfPath(context, ticket.Path, std::not_fn(&BoardRoute::IsFree)) <
                   TICKET_COMPLETION_RATE;
        };
        // From 5 to 21 carriages new tickets are wanted only when none is open; from 22 to 40 also
        // when each open one has reached the rate. At 15 carriages with one ticket open at 0.95
        // the answer is no.
        return lowest >= CARRIAGE_LOWERBOUND && !GameCanBeFinished(context, CAUTION_OFFSET) &&
               (open.empty() || (lowest >= CARRIAGE_MIDBOUND && std::ranges::none_of(open, isFarFromDone)));
    }
};

class AIAdvancedChooseDestinationCard
    : public Labelled<AIUtilityChooseDestinationCards, AdvancedChooseDestinationCards> {
    // Tickets that fit the plan are kept alone. Failing that, those payable now are kept together
    // with the cheapest of the others: of three drawn with one payable, two stay; with none
    // payable, only the cheapest.
    Proposal Propose(AIContext& context) override {
        const TicketRows drawn = context.DrawnTickets();
        TicketRows kept =
            Filter(drawn, [&](const auto* ticket) { return FitsThePlan(context, context.PathOf(*ticket)); });
        if (!kept.empty())
            return Keep(kept);

        kept =
            Filter(drawn, [&](const auto* ticket) { return IsPayableNow(context, context.PathOf(*ticket)); });
        if (const TicketRows rest =
                Filter(drawn, [&](const auto* ticket) { return !Contains(kept, ticket); });
            !rest.empty())
            kept.push_back(Cheapest(rest));
        return Keep(kept);
    }

    // There are two ways to fit: the seat owns nearly all of this path, or the path overlaps that
    // of an incomplete ticket in hand. In the second case it is the held path that must still be
    // completable.
    static bool FitsThePlan(const AIContext& context, const NodePath& path) {
        const float rate = ShareOfPath(
            context, path, [&](const BoardRoute& track) { return track.Owner == context.SeatName(); });
        return (rate >= TICKET_COMPLETION_RATE && PathCanBeCompleted(context.Player(), path)) ||
               std::ranges::any_of(context.CitiesForIncompleteTickets, [&](const TicketPath& held) {
                   return PathOverlaps(path, held.Path) && PathCanBeCompleted(context.Player(), held.Path);
               });
    }

    // A path of 4 nodes has 3 tracks, and each of them has to be claimable now. An empty path
    // gives 0 against -1 and so fails.
    static bool IsPayableNow(const AIContext& context, const NodePath& path) {
        const int claimable = Sum(context.FirstTracksOf(path),
                                  [&](const BoardRoute* track) { return context.CanClaim(*track); });
        return claimable == Count(path) - 1 && PathCanBeCompleted(context.Player(), path);
    }
};

/// Keeps the valuable tickets, and then those that lie near another.
class AIAdvancedDrawInitialDestinationCards
    : public Labelled<AIUtilityDrawInitialDestinationCards, AdvancedInitialDrawDestination> {
    using Ticket = const DestinationCardRawData*;

    // The distance is counted in nodes, so 2 means ends joined by a single track.
    static constexpr int kValuablePoints = 10, kNearDistance = 2;

    Proposal Propose(AIContext& context) override {
        const MapRawData& map = context.GameState->MapRow();
        const int most = map.LongRouteTicketLimit + map.InitialTicketCount;
        // Has to run first, since the loop and IsKept read the lists it fills. The loop then makes
        // two passes: tickets near a kept one, then tickets near an unkept one. It walks
        // m_Considered while m_Kept grows, so a ticket just kept already counts as kept for the
        // next.
        KeepValuable(context);
        for (const bool wantsKeptNeighbour : {true, false})
            for (const Ticket ticket : m_Considered)
                if (Count(m_Kept) < most && !IsKept(ticket) &&
                    HasNeighbour(context, ticket, wantsKeptNeighbour))
                    m_Kept.push_back(ticket);
        if (Count(m_Kept) < map.RequiredInitialTicketCount)
            KeepClosestPair(context);
        return Keep(m_Kept);
    }

    void KeepValuable(const AIContext& context) {
        const MapRawData& map = context.GameState->MapRow();
        TicketRows candidates = context.DrawnTickets();
        // When the map has more long tickets than the limit allows, only the highest scoring ones
        // up to the limit stay. The other long ones go into neither list and cannot come back as
        // neighbours or in a pair.
        if (context.HasRule(ExtraGameRuleType::UseLongRoutes) &&
            map.LongRouteTicketLimit < map.LongRouteTicketCount) {
            const auto isLong = [](Ticket ticket) { return ticket->CardType == DestinationCardType::Long; };
            m_Kept = SortedBy(Filter(candidates, isLong), &DestinationCardRawData::Points, std::greater());
            m_Kept.resize(std::min(Count(m_Kept), map.LongRouteTicketLimit));
            std::erase_if(candidates, isLong);
        }
        m_Considered = m_Kept;
        Append(m_Considered, candidates);
        // The bar is 10 points, or the best score if that is lower: with a best of 8, the tickets
        // worth 8 are kept. At least one candidate therefore passes. ranges::max needs a non-empty
        // range.
        const int best = std::ranges::max(Transform(candidates, &DestinationCardRawData::Points));
        Append(m_Kept, Filter(candidates, [&](Ticket ticket) {
                   return ticket->Points() >= std::min(best, kValuablePoints);
               }));
    }

    bool HasNeighbour(const AIContext& context, Ticket ticket, bool isKept) const {
        return std::ranges::any_of(m_Considered, [&](Ticket other) {
            return other != ticket && IsKept(other) == isKept &&
                   (PathOverlaps(context.PathOf(*ticket), context.PathOf(*other)) ||
                    ShortestPathDistance(context, ticket, other) <= kNearDistance);
        });
    }

    // The first of a pair is not kept yet, the second may be, so this adds one ticket or two.
    // AppendIfAbsent avoids a duplicate in the first case.
    void KeepClosestPair(const AIContext& context) {
        std::vector<std::array<Ticket, 2>> pairs;
        for (const Ticket ticket : m_Considered)
            for (const Ticket other : m_Considered)
                if (!IsKept(ticket) && other != ticket)
                    pairs.push_back({ticket, other});
        // There is no pair when everything considered is kept already, and ranges::min must not be
        // given an empty range.
        if (!pairs.empty())
            for (const Ticket ticket : std::ranges::min(pairs, {}, [&](const auto& pair) {
                     return ShortestPathDistance(context, pair[0], pair[1]);
                 }))
                AppendIfAbsent(m_Kept, ticket);
    }

    /// In nodes, between their nearest ends.
    static int ShortestPathDistance(const AIContext& context, Ticket first, Ticket second) {
        const NodePath a = context.PathOf(*first), b = context.PathOf(*second);
        int distance = std::numeric_limits<int>::max();
        for (const auto& from : {a.at(0), a.back()})
            for (const auto& to : {b.at(0), b.back()})
                distance = std::min(distance, Count(QVTGraphUtils::GetShortestPath(
                                                  context.RoutesGraph(), context.SeatName(), from, to)));
        return distance;
    }

    bool IsKept(Ticket ticket) const { return Contains(m_Kept, ticket); }

    // Everything in m_Kept is also in m_Considered, which HasNeighbour relies on because it
    // searches only the latter.
    TicketRows m_Considered, m_Kept;
};

using AIAdvancedPlaceSouvenir = Labelled<AIUtilityPlaceSouvenir, ObviousPlaceSouvenir>;

} // namespace

// The macro turns the class name into the registered name, so renaming a class here also changes
// the name that the factory is offered.
Family AdvancedDraws() {
    return {CORVANTA_NAMED_FUNCTION(AIAdvancedDrawFromTable),
            CORVANTA_NAMED_FUNCTION(AIAdvancedDrawFromDeck),
            CORVANTA_NAMED_FUNCTION(AIAdvancedDrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIAdvanced2DrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIAdvancedChooseDestinationCard),
            CORVANTA_NAMED_FUNCTION(AIAdvancedDrawInitialDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIAdvancedPlaceSouvenir)};
}

} // namespace Corvanta::AIFamilies
