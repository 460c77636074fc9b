/*
 * Plays by what any seat might need, judged from all of the map's tickets and the top of the
 * ticket deck instead of the tickets in hand. The claim follows the likely paths of one random
 * seat, the table draw looks for a path that a single seat has partly taken, and the ticket draw
 * tests the top tickets against every seat's network. The classes hold no changing fields: each
 * Propose starts afresh from the context, and chance enters through its random numbers.
 */
#include "ai/families/Families.h"
#include "rules/queries/DestinationTicketUtilities.h"

#include <set>

namespace Corvanta::AIFamilies {
namespace {

/// Tallies the tracks that one seat, picked at random, might need for any of the map's tickets.
class AIBlockerClaimRoute : public Labelled<AIUtilityClaimRoute, BlockerClaimRoute> {
    // Finds the target's shortest path for each ticket and adds up points per track. The tracks
    // are then tried from the lowest tally upwards and the first claimable one is taken; if there
    // is none, a random free track is tried.
    Proposal Propose(AIContext& context) override {
        const std::string target = ToString(PickTarget(context));
        OrderedMap<const BoardRoute*, int> tally;
        bool hasMetTarget = false;
        for (const auto* ticket : context.AllTickets()) {
            for (const BoardRoute* track :
                 context.FirstTracksOf(QVTGraphUtils::GetShortestPathToCompleteTicket(context.RoutesGraph(),
                                                                                      target, *ticket))) {
                // Once set, the flag stays set for the rest of the path and for the tickets after
                // it. A free track scores 1 before that and 2 from then on; a taken one scores 0
                // before and 1 after.
                hasMetTarget |= track->Owner == target;
                tally[track] += int(hasMetTarget) + int(track->IsFree());
            }
        }
        for (const auto& [track, count] : SortedBy(tally, [](const auto& entry) { return entry.second; }))
            if (context.CanClaim(*track))
                return ClaimIfPossible(context, track);
        return ClaimIfPossible(context, QVTGraphUtils::GetRandomFreeEdge(context.RNG, context.RoutesGraph()));
    }

    /// Strikes seats off the turn order at random until one is left: possibly the acting seat itself.
    static PlayerIdType PickTarget(AIContext& context) {
        // A copy, so that striking seats leaves the game's turn order alone. Four seats use up
        // three random numbers, and the index must stay below the number of seats for erase to be
        // valid.
        std::vector<PlayerIdType> seats = context.GameState->PlayerTurnOrder;
        while (seats.size() > 1)
            seats.erase(seats.begin() + context.RNG.Range(0, Count(seats)));
        return seats.at(0);
    }
};

class AIBlockerDrawFromTable : public Labelled<AIUtilityDrawFromTable, BlockerDrawFromTable> {
    // The first ticket that yields a card decides. A grey track can take any colour, so any
    // drawable slot will do; otherwise a locomotive or a listed colour is needed, and without one
    // the search moves on to the next ticket. If no ticket yields a card, the table is used only
    // when the deck is empty.
    Proposal Propose(AIContext& context) override {
        for (const auto* ticket : context.AllTickets()) {
            const auto colours = MissingColours(context, *ticket);
            if (!colours)
                continue;
            if (Contains(*colours, Colour::Grey))
                return DrawRandom(context, DrawableSlots(context), 1);
            if (const auto slots = DrawableSlots(
                    context,
                    [&](Colour card) { return card == Colour::Rainbow || Contains(*colours, card); });
                !slots.empty())
                return Draw(1, 0, slots.front());
        }
        return context.GameState->TrainCardDeck.IsEmpty() ? DrawRandom(context, DrawableSlots(context), 1)
                                                          : nullptr;
    }

    /// Those of the free tracks at the start of its path; absent unless the rest is all one seat's.
    static std::optional<CardList> MissingColours(const AIContext& context,
                                                  const DestinationCardRawData& ticket) {
        // With A and B as seats, a path of free, free, A, A gives the colours of the first two
        // tracks. Free, A, free and also A, B give nothing, because after the first owned track
        // all others must have the same owner. A path wholly owned by A gives an empty list, not
        // an absent one.
        CardList colours;
        std::string owner;
        for (const BoardRoute* track : context.FirstTracksOf(context.PathIgnoringOwners(ticket))) {
            if (!owner.empty() && track->Owner != owner)
                return std::nullopt;
            // Both colours of the route count, whichever of its tracks the path uses.
            if (track->IsFree())
                Append(colours,
                       std::array{context.RowOf(*track).TrackColour1, context.RowOf(*track).TrackColour2});
            else
                owner = track->Owner;
        }
        return colours;
    }
};

class AIBlockerDrawFromDeck : public Labelled<AIUtilityDrawFromDeck, BlockerDrawFromDeck> {
    Proposal Propose(AIContext&) override { return Draw(0, 0); }
};

/// Draws tickets when one on top of the deck would be nearly done for somebody.
class AIBlockerDrawDestinationCards : public Labelled<AIUtilityDrawDestinationCards, BlockerDrawDestination> {
    static constexpr int kTicketsPeeked = 3, kMaxRoutesMissing = 2;

    // One network is built per seat and used for all the peeked tickets. The first near hit, for
    // any seat in turn order, settles the matter.
    Proposal Propose(AIContext& context) override {
        const GameState& state = *context.GameState;
        const TicketRows top =
            state.GetDestinationCardDataByIds(state.DestinationCardDeck.PeekTopCards(kTicketsPeeked));
        for (const PlayerIdType seat : state.PlayerTurnOrder) {
            const QVTGraph network = NetworkWithFreeGreys(context, seat);
            for (const auto* ticket : top)
                if (IsNearlyDone(context, network, context.PathOf(*ticket)))
                    return Draw(1, 0);
        }
        return Draw(0.1f, 0);
    }

    static QVTGraph NetworkWithFreeGreys(const AIContext& context, PlayerIdType seat) {
        QVTGraph network;
        for (const Route& route : context.GameState->Player(seat).ClaimedRoutes) {
            BoardRoute track(context.GameState->RouteRow(route.RouteId), route.Track);
            // Zero weight makes the seat's own tracks free of cost, so the shortest path uses them
            // wherever it can and crosses as few grey tracks as their weights allow.
            track.Weight = 0;
            network.AddEdge(track);
        }
        for (const BoardRoute* track : Distinct(QVTGraphUtils::GetFreeEdges(context.RoutesGraph())))
            if (track->Colour == Colour::Grey)
                network.AddEdge(*track);
        return network;
    }

    static bool IsNearlyDone(const AIContext& context, const QVTGraph& network, const NodePath& ticketPath) {
        // front and back need at least one node.
        if (ticketPath.empty())
            return false;
        // from and to are references into ticketPath, so they hold only as long as it does.
        const auto [from, to] = std::minmax(ticketPath.front(), ticketPath.back());
        const NodePath path = QVTGraphUtils::GetShortestPath(network, "", from, to);
        // The path is found in the seat's network, but its free tracks are counted on the real
        // board: 2 still to claim passes, 3 does not.
        return !path.empty() && Sum(context.FirstTracksOf(path), &BoardRoute::IsFree) <= kMaxRoutesMissing;
    }
};

/// Keeps the two with the longest paths.
class AIBlockerDrawInitialDestinationCards
    : public Labelled<AIUtilityDrawInitialDestinationCards, BlockerInitialDrawDestination> {
    Proposal Propose(AIContext& context) override {
        // Serves as both filter and sort key: a ticket without a path has 0 nodes and drops out.
        const auto nodeCount = [&](const auto* ticket) { return context.PathOf(*ticket).size(); };
        const TicketRows tickets =
            SortedBy(Filter(context.DrawnTickets(), nodeCount), nodeCount, std::greater());
        return tickets.size() < 2 ? Keep({}, 0) : Keep({tickets[0], tickets[1]});
    }
};

/// Builds at the city where, going through the board, the last new owner turns up.
class AIBlockerBuildStation : public Labelled<AIUtilityBuildStation, BlockerBuildStation> {
    Proposal Propose(AIContext& context) override {
        std::set<std::string> owners;
        std::string city;
        // Each owner value not seen before moves the city to the current node, so the order of the
        // nodes decides the result. The value that free tracks carry goes into the set like any
        // other, and at least two different values are needed to build.
        for (const auto& node : context.RoutesGraph().GetAllNodes())
            for (const BoardRoute* track : context.RoutesGraph().GetEdges(node))
                if (owners.insert(track->Owner).second)
                    city = SantizeNodeName(node);
        const auto cards = Payment(context);
        return cards && owners.size() > 1 && IsValidCity(context, city) ? Build(1, city, *cards) : nullptr;
    }
};

/// It has no kind of choice, so it is never asked.
using AIBlockerChooseDestinationCard = Labelled<AIUtilityFunction, BlockerDrawDestination>;

} // namespace

// The entries are listed under the identifiers as written, so the alias for the choice of tickets
// appears under its own name.
Family Blocker() {
    return {CORVANTA_NAMED_FUNCTION(AIBlockerClaimRoute),
            CORVANTA_NAMED_FUNCTION(AIBlockerDrawFromTable),
            CORVANTA_NAMED_FUNCTION(AIBlockerDrawFromDeck),
            CORVANTA_NAMED_FUNCTION(AIBlockerDrawDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIBlockerDrawInitialDestinationCards),
            CORVANTA_NAMED_FUNCTION(AIBlockerChooseDestinationCard),
            CORVANTA_NAMED_FUNCTION(AIBlockerBuildStation)};
}

} // namespace Corvanta::AIFamilies
