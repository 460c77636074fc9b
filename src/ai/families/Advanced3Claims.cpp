/*
 * Plans a tour through the seat's tickets and proposes the claim, station or souvenir that serves
 * it. The claiming function first fills its fields with the tour and the card balance, then turns
 * tickets, mandalas and souvenirs into heat per route and claims the hottest route it can pay for.
 * If that yields nothing, it looks for an end-game claim and lastly for a block with spare cards.
 * The rank of a proposal tells these cases apart, since a higher rank beats any weight. The
 * station and souvenir functions work from the open tickets and don't use the tour.
 */
#include "ai/families/Families.h"
#include "ai/planning/Advanced3Utils.h"
#include "ai/planning/Estimates.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta::AIFamilies {
namespace {

using namespace Advanced3Utils;

// A free track on a ticket's stretch earns 7 + 4 = 11 if it can be claimed now and 4 if not. A
// track that serves two tickets earns this twice.
constexpr int destRouteScore = 7, bonusScore = 4;
constexpr int mandalaBonus = 5, mandalaIncompleteTicketMult = 1, mandalaMaxCost = 12;
constexpr int souvenirRouteBonus = 3, endGameSouvenirBonusMultiplier = 3, souvenirLowStackBonus = 5;
constexpr int topRoutes = 12;
constexpr float tunnelOdds = 0.25f;
// Measured as the rival's trail minus its own, so at -6 or lower the lead counts as big enough and
// the trail is left alone.
constexpr int maxLongestRouteLengthDifference = -6;

// Proposals of rank 0, such as those for stations, lose to the first two and beat the last two. A
// claim out of order or a block is therefore made only when nothing of a higher rank is proposed.
constexpr int kDecisiveRank = 50, kPlannedRank = 5, kOutOfOrderRank = -10, kBlockingRank = -30;

/// Claims along its tour. In the end game it lengthens its trail, and with cards to spare it blocks.
class AIAdvanced3ClaimRoute : public Labelled<AIUtilityClaimRoute, AdvancedClaimRoute> {
    Proposal Propose(AIContext& context) override {
        // The order matters. The end-game state is read by the scoring and ranking below, the card
        // needs are worked out from the tour, and StretchOf needs both the tour and the blocked
        // routes.
        CalculateEndGame(context);
        m_Tickets = GetCompletableDestinationTickets(context);
        m_Tour = GenerateBestRoute(context);
        m_Needed = GetNeededCardCounts(context, m_Tour);
        m_Held = context.HeldCounts();
        m_Blocked = VerifyRoute(context, m_Needed, m_Tour);

        ScoreDestinationTickets(context);
        ScoreMandalaBonus(context);
        ScoreSouvenirRoutes(context);
        context.CurrentMoveExplanation().Heatmap = m_Heat;
        if (Proposal claim = ClaimHottest(context))
            return claim;

        const EdgeList blocking = GetBestBlockingRoutes(context);
        // Outside the last turn, this is for an end game with no completable tickets left and no
        // reason to go on drawing. Otherwise only a block with spare cards remains.
        if (InLastTurn(context) ||
            (context.IsEndGame && m_Tickets.empty() && !InEndGameShouldDrawCards(context)))
            if (Proposal claim = ClaimInEndGame(context, blocking))
                return claim;
        return BlockWithSpareCards(context, blocking);
    }

    // Scoring.

    /// The free tracks of the tour between the ticket's two cities.
    EdgeList StretchOf(AIContext& context, const DestinationCardRawData& ticket) const {
        // The ticket must have a path: path.at(0) throws on an empty one, before back() is
        // reached.
        const NodePath path = context.PathOf(ticket);
        const RouteData& routes = context.GameState->Routes();
        const int first = IndexOf(m_Tour, routes.GetFullNodeName(path.at(0))),
                  last = IndexOf(m_Tour, routes.GetFullNodeName(path.back()));
        EdgeList tracks;
        // The cities may stand in either order on the tour: indices 4 and 1 give the legs 1-2, 2-3
        // and 3-4. If the smaller index is negative, the loop doesn't run at all.
        for (int i = std::min(first, last); i >= 0 && i < std::max(first, last); ++i) {
            // Neighbours on the tour need not be neighbours on the board, so each leg is a path of
            // its own that keeps off the blocked routes.
            const NodePath leg = GetShortestPath(context, m_Tour[i], m_Tour[i + 1], m_Blocked);
            Append(context.CurrentMoveExplanation().ExpertBestRoute, leg);
            for (const auto& link : LinksOf(leg))
                if (const BoardRoute* track = GetMyRouteFromDoubleRoute(context, link);
                    track && track->IsFree())
                    tracks.push_back(track);
        }
        return tracks;
    }

    void ScoreDestinationTickets(AIContext& context) {
        EdgeList tracks;
        for (const auto* ticket : m_Tickets)
            Append(tracks, StretchOf(context, *ticket));
        for (const BoardRoute* track : tracks)
            if (context.CanClaim(*track))
                AddHeat(m_Heat, track->Id, destRouteScore, "on ticket");
        // Tracks that can't be claimed now get this part too, which keeps them in the heat map and
        // so in the explanation.
        for (const BoardRoute* track : tracks)
            AddHeat(m_Heat, track->Id, bonusScore, "completion bonus");
    }

    void ScoreMandalaBonus(const AIContext& context) {
        // Each open ticket takes 1 off the bonus of 5, so two leave 3, and with five or more
        // mandalas are ignored.
        const int bonus = mandalaBonus - mandalaIncompleteTicketMult * Count(context.IncompleteTickets());
        if (!context.HasRule(ExtraGameRuleType::MandalaBonus) || bonus <= 0)
            return;
        // A loop that lacks one route earns double. Otherwise the bonus is split by whole-number
        // division: 3 over two routes gives 1 each, and over four gives 0, which Hottest leaves
        // out. An empty loop has no routes to visit, so the division by its size isn't reached.
        for (const RouteIds& loop : GetUnclaimedRoutesForMandala(context, mandalaMaxCost))
            for (const auto& routeId : loop)
                AddHeat(m_Heat, routeId, loop.size() == 1 ? 2 * bonus : bonus / Count(loop), "mandala bonus");
    }

    void ScoreSouvenirRoutes(const AIContext& context) {
        const int amount = souvenirRouteBonus * (context.IsEndGame ? endGameSouvenirBonusMultiplier : 1);
        for (const auto& [track, pile] : TicketTracksAtSouvenirs(context)) {
            // A pile with fewer pieces than there are seats may run out before everyone has one.
            // Such a pile is worth 3 + 5 = 8, or 9 + 5 = 14 in the end game.
            const bool isScarce = pile.PileSize < Count(context.GameState->PlayerTurnOrder);
            AddHeat(m_Heat, track->Id, amount + (isScarce ? souvenirLowStackBonus : 0), "souvenir");
        }
        if (context.IsEndGame || context.Player().GetSouvenirCount() > 2)
            ScoreSouvenirRoutesNotInTickets(context, m_Heat);
    }

    // Claiming along the plan.

    Proposal ClaimHottest(const AIContext& context) const {
        // The claim is decisive if there is no later turn to wait for, or if the hand already
        // covers the whole tour. Only a planned rank can drop further down; a decisive one stays.
        int rank = InLastTurn(context) || AllRoutesClaimable(context) ? kDecisiveRank : kPlannedRank;
        for (const auto& routeId : Hottest(m_Heat, topRoutes)) {
            const EdgeList tracks = context.RoutesGraph().GetEdgesFromRoute(routeId);
            // A double route has two tracks under one id, and the first that can be claimed and
            // paid for is taken. Both CanAfford and PaymentFor must agree, as the first weighs the
            // plan and the second finds the actual cards.
            for (const BoardRoute* track : tracks)
                if (context.CanClaim(*track) && CanAfford(context, *track))
                    if (const auto cards = PaymentFor(context, *track, LeastNeededColour()))
                        return Claim(1, rank, *track, *cards);

            // A hotter grey route was passed over: saving up for it comes first.
            if (rank == kPlannedRank && !context.IsEndGame &&
                Contains(Transform(tracks, &BoardRoute::Colour), Colour::Grey))
                rank = kOutOfOrderRank;
        }
        return nullptr;
    }

    // Needs below zero are cards to spare, so the smallest need marks the largest surplus: with
    // Red at -3 and Blue at 2 it is Red. With no colour to choose from, the result is
    // Uninitialised, for which PaymentFor offers nothing on a grey track.
    Colour LeastNeededColour() const {
        const auto colours = Filter(m_Needed.Keys(), [](Colour colour) { return colour != Colour::Rainbow; });
        return colours.empty()
                   ? Colour::Uninitialised
                   : std::ranges::min(colours, {}, [&](Colour colour) { return m_Needed.at(colour); });
    }

    /// Whether it can be paid for without the cards that the rest of the tour needs.
    bool CanAfford(const AIContext& context, const BoardRoute& track) const {
        const RouteRawData& row = context.RowOf(track);
        const bool takesLocos = row.TrackType != SpecialTrackType::Normal_NoLoco;
        // Outside the end game a tunnel is reckoned one card dearer, to keep something for its
        // tax.
        const int cost =
            track.Weight - row.LocoCount + (context.IsTunnel(track) && !context.IsEndGame ? 1 : 0);
        if (track.Colour == Colour::Grey) {
            // A grey track is paid from the surplus only. For a plain one of length 4 with Red at
            // -3 and Rainbow at -2, one of the two spare locomotives may be used, and 1 + 3 covers
            // the 4.
            const int spareLocos = takesLocos ? std::max(-CountOf(m_Needed, Colour::Rainbow), 0) : 0;
            const int locos =
                context.IsEndGame ? spareLocos : std::min(spareLocos, LocosWorthSpending(track.Weight));
            return locos - CountOf(m_Needed, LeastNeededColour()) >= cost;
        }
        // A coloured track is measured against the whole hand. With length 4, a LocoCount of 1,
        // two cards of the colour and two locomotives, the cost is 3, the shortfall 1, and the one
        // locomotive left over covers it.
        const int locos =
            std::min(track.Weight, (takesLocos ? CountOf(m_Held, Colour::Rainbow) : 0) - row.LocoCount);
        return cost - CountOf(m_Held, track.Colour) <= std::max(locos, 0);
    }

    static int LocosWorthSpending(int length) {
        // Keeps locomotives for long grey tracks: none up to length 3, one for 4, two for 5 and 6,
        // and no limit from 7.
        return length >= 7 ? std::numeric_limits<int>::max() : length >= 5 ? 2 : length == 4 ? 1 : 0;
    }

    /// Whether the hand would pay for the whole tour.
    bool AllRoutesClaimable(const AIContext& context) const {
        ColourCounts cards = m_Held;
        int locos = cards[Colour::Rainbow];
        // Plays the payments through on a copy of the hand. Coloured tracks go first because they
        // have no choice of colour; grey ones then take what is left.
        for (const bool isGreyPass : {false, true}) {
            for (const auto& link : LinksOfTour(context, m_Tour)) {
                const BoardRoute* track = GetMyRouteFromDoubleRoute(context, link, cards);
                if (!track)
                    return false;
                if (!track->IsFree() || (track->Colour == Colour::Grey) != isGreyPass)
                    continue;
                const Colour colour =
                    isGreyPass ? GetBestColorForGreyTrack(cards, track->Weight) : track->Colour;
                // Locomotives fill the gap: 3 Red and 2 locomotives pay a Red track of 4 and leave
                // 1 locomotive for the tracks that follow.
                const int paid = std::min(cards[colour], track->Weight);
                cards[colour] -= paid;
                locos -= track->Weight - paid;
                if (colour == Colour::Uninitialised || locos < 0)
                    return false;
                if (!isGreyPass)
                    cards[Colour::Rainbow] = locos;
            }
        }
        // An empty tour must not count as paid for, or claims made without a plan would get the
        // decisive rank.
        return !m_Tour.empty();
    }

    // Claiming beside the plan.

    static Proposal ClaimUnlessRisky(const AIContext& context, const BoardRoute& track, Colour colourForGrey,
                                     int rank) {
        // Only tunnels are held to the odds; a chance of exactly 0.25 still passes.
        const auto cards = context.CanClaim(track) ? PaymentFor(context, track, colourForGrey) : std::nullopt;
        if (!cards ||
            (context.IsTunnel(track) &&
             OddsOfPayingTunnelTax(context.ShuffledTrains, context.Player().TrainCards, *cards) < tunnelOdds))
            return nullptr;
        return Claim(1, rank, track, *cards);
    }

    /// The shortest track that lengthens its trail, if the bonus is still contested.
    static const BoardRoute* FindExtension(const AIContext& context) {
        const NodePath trail =
            DestinationTicketUtilities::GetLongestRoute(*context.GameState, context.PlayerId);
        const auto others = Filter(GetPlayerOrderByLongestRoute(context),
                                   [&](const auto& entry) { return entry.first != context.PlayerId; });
        // There must be another seat to compare with. If the rival is 4 ahead, the search goes on
        // only with more than 4 carriages left, as otherwise the trail can't overtake.
        const int behind = others.at(0).second - Count(trail);
        if (behind >= context.Player().RemainingCarriageTokens || behind <= maxLongestRouteLengthDifference)
            return nullptr;
        const EdgeList options = GetLongestRouteOptions(context, trail);
        return options.empty() ? nullptr : std::ranges::min(options, {}, &BoardRoute::Weight);
    }

    Proposal ClaimInEndGame(const AIContext& context, const EdgeList& blocking) const {
        const Colour favourite = GetColourWithHighestCount(m_Held, true);
        // blocker points into this list, so the list has to stay alive until the claim has been
        // made.
        const EdgeList longestFirst = SortedBy(blocking, &BoardRoute::Weight, std::greater());
        // The blocker is asked about its own track: on a double route whose first track is already taken,
        // the free second one is the very track that would block.
        const auto* blocker =
            FindIf(longestFirst, [&](const BoardRoute* track) { return context.CanClaim(*track); });
        const auto blockerCards = blocker ? PaymentFor(context, **blocker, favourite) : std::nullopt;
        // A blocker that can't be paid for counts as length 0 and so doesn't stand in the way of
        // the other two candidates.
        const int blockWeight = blockerCards ? (*blocker)->Weight : 0;

        const RouteRawData* withCards = GetBestRouteWithCards(context, m_Held);
        const int cardsWeight = withCards ? withCards->TrackLength : 0;

        // Lengthening the trail wins ties. An extension of 2 beats a blocker of 2 and a card route
        // of 3, but gives way once the card route is 4 long.
        if (const BoardRoute* extension =
                context.HasRule(ExtraGameRuleType::Souvenirs) ? nullptr : FindExtension(context);
            extension && extension->Weight >= blockWeight &&
            (extension->Weight >= cardsWeight || cardsWeight <= 3))
            if (Proposal claim = ClaimUnlessRisky(context, *extension, favourite, kDecisiveRank))
                return claim;
        // Being longer than blockWeight, which is at least 0, also proves that withCards isn't
        // null.
        if (cardsWeight > blockWeight)
            for (const BoardRoute* track : context.RoutesGraph().GetEdgesFromRoute(withCards->RouteId))
                if (Proposal claim = ClaimUnlessRisky(context, *track, favourite, kDecisiveRank))
                    return claim;
        return blockerCards ? Claim(1, kDecisiveRank, **blocker, *blockerCards) : nullptr;
    }

    Proposal BlockWithSpareCards(const AIContext& context, const EdgeList& blocking) const {
        // Here too a negative need is a surplus: a Blue track of length 3 calls for Blue at -3 or
        // lower. Grey tracks are measured against the largest surplus of one colour.
        const auto [spareColour, spareCount] = GetMostAvailableCards(m_Needed);
        for (const BoardRoute* track : blocking)
            if ((track->Colour == Colour::Grey ? spareCount : -CountOf(m_Needed, track->Colour)) >=
                track->Weight)
                if (Proposal claim = ClaimUnlessRisky(context, *track, spareColour, kBlockingRank))
                    return claim;
        return nullptr;
    }

    // Scores are only added and the map isn't cleared, so a second Propose on the same object
    // would count the first one's points again.
    HeatMap m_Heat;
    TicketRows m_Tickets;
    Tour m_Tour;
    // In m_Needed a positive count is still missing for the tour and a negative one is to spare;
    // m_Held is the plain hand.
    ColourCounts m_Needed, m_Held;
    RouteIds m_Blocked;
};

/// Builds where others have cut a ticket, if the stations left would mend it.
class AIAdvanced3BuildStation : public Labelled<AIUtilityBuildStation, Advanced3BuildStation> {
    Proposal Propose(AIContext& context) override {
        const auto cards = Payment(context);
        if (!cards)
            return nullptr;
        // Remembers the last valid city beside a taken track, whoever owns the track. It serves
        // only as the fallback at the end.
        std::string lastCity;
        for (const auto* ticket : context.IncompleteTickets()) {
            // The path is sought as if no track had an owner, so that it still runs over the
            // tracks that others have taken.
            const NodePath path = context.PathIgnoringOwners(*ticket);
            if (!HasEnoughCarriagesForPath(context, path))
                continue;
            std::vector<std::string> candidates;
            for (const BoardRoute* track : context.FirstTracksOf(path)) {
                if (track->IsFree() || !IsValidCity(context, SantizeNodeName(track->NodeA)))
                    continue;
                lastCity = SantizeNodeName(track->NodeA);
                if (track->Owner != context.SeatName())
                    AppendIfAbsent(candidates, lastCity);
            }
            // Each cut needs a station of its own, so a ticket with three candidate cities and two
            // stations left is passed over for the next one.
            if (!candidates.empty() && Count(candidates) <= StationsLeft(context))
                return Build(kLastResort, context.PickRandom(candidates), *cards);
        }
        // With no card left on the table or in the deck, a station that mends no ticket is still
        // better than having no move.
        return IsNothingToDraw(context) && !lastCity.empty() ? Build(kLastResort, lastCity, *cards) : nullptr;
    }
};

/// Prefers a city at a ticket's track that it could claim at once.
class AIAdvanced3PlaceSouvenir : public Labelled<AIUtilityPlaceSouvenir, ObviousPlaceSouvenir> {
    std::string ChooseCity(AIContext& context) override {
        const auto cities =
            FreeCitiesAt(context, Filter(context.TicketTracks(),
                                         [&](const BoardRoute* track) { return context.CanClaim(*track); }));
        // The fallback reads the ticket paths stored in the context, so those must have been
        // calculated before this function is asked.
        return cities.empty() ? GetRandomNodeForSouvenir(context) : context.PickRandom(cities);
    }
};

} // namespace

// The classes above sit in an unnamed namespace, so other code reaches them only through this
// list.
Family Advanced3Claims() {
    return {CORVANTA_NAMED_FUNCTION(AIAdvanced3ClaimRoute), CORVANTA_NAMED_FUNCTION(AIAdvanced3BuildStation),
            CORVANTA_NAMED_FUNCTION(AIAdvanced3PlaceSouvenir)};
}

} // namespace Corvanta::AIFamilies
