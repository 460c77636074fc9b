/*
 * Holds the rules that say whether a kind of move is open this turn, and the helpers that the
 * concrete functions build their proposals from. GetChoice asks CanPerform first and calls Propose
 * only on a yes, so a proposal can lean on those checks. The checks for drawing, tickets and
 * stations all look at the number of cards drawn this turn. Placing a souvenir depends instead on
 * the paths that CalculateShortestPathForIncompleteTickets leaves in the context, so that call has
 * to come before it.
 */
#include "ai/decision/AIUtilityFunction.h"

#include "ai/planning/Advanced3Utils.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/GameStateUtilities.h"

namespace Corvanta {
namespace {

using enum TrainColourType;
using namespace GameStateUtilities;

// The first card is open as far as this check goes. A second needs the last command, if there is
// one, to be a draw from the deck or the table; any other command in between closes the drawing.
// After two cards the answer is no.
bool MayDrawAnotherCard(const AIContext& context) {
    const int drawn = context.GameState->NumCardsDrawnThisTurn;
    const GameCommand* previous = context.PreviousCmd.get();
    return drawn == 0 ||
           (drawn == 1 && (!previous || dynamic_cast<const DrawTrainCardFromDeckCommand*>(previous) ||
                           dynamic_cast<const DrawTrainCardFromPileCommand*>(previous)));
}

} // namespace

// Stores the paths in the context for functions that run later, such as GetRandomNodeForSouvenir,
// and copies them into the move's explanation. They are a snapshot, so they must be worked out
// again once the board or the tickets change.
void AIUtilityFunction::CalculateShortestPathForIncompleteTickets(AIContext& context) {
    context.CitiesForIncompleteTickets = Transform(context.IncompleteTickets(), [&](const auto* ticket) {
        return TicketPath{ticket->UniqueId, context.PathOf(*ticket)};
    });
    context.CurrentMoveExplanation().CitiesForIncompleteTickets = context.CitiesForIncompleteTickets;
}

TrainColourType AIUtilityFunction::GetColourWithHighestCount(const CardList& cards, bool includeLocomotives) {
    ColourCounts counts;
    for (const TrainColourType card : cards)
        ++counts[card];
    return GetColourWithHighestCount(counts, includeLocomotives);
}

TrainColourType AIUtilityFunction::GetColourWithHighestCount(const ColourCounts& counts,
                                                             bool includeLocomotives) {
    // Starting from a count of 0 with a strict comparison means that colours at zero or below
    // can't win. This matters to callers whose counts have gone negative, such as the tunnel
    // reckoning below.
    std::pair best{Uninitialised, 0};
    for (const auto& entry : counts)
        if ((includeLocomotives || entry.first != Rainbow) && entry.second > best.second)
            best = entry;
    return best.first;
}

std::pair<TrainColourType, int> AIUtilityFunction::ColouredTrainCount(TrainColourType colour,
                                                                      const CardList& cards) {
    // An empty hand gives Uninitialised even if a definite colour was asked for, so the returned
    // colour may differ from the argument.
    if (cards.empty())
        return {Uninitialised, 0};
    if (colour != Grey)
        return {colour, int(std::ranges::count(cards, colour))};

    // Red, Blue, Blue, Red gives Blue with 2: Blue reaches 2 first, and the later Red only equals
    // it. Locomotives are not counted here, so counts stays empty for a hand of nothing else, and
    // the result is then Rainbow with the size of the hand.
    ColourCounts counts;
    std::pair leader{Rainbow, 0};
    for (const TrainColourType card : cards)
        if (card != Rainbow && ++counts[card] > leader.second)
            leader = {card, counts[card]};
    return counts.empty() ? std::pair(Rainbow, Count(cards)) : leader;
}

bool AIUtilityDrawFromDeck::CanPerform(const AIContext& context) const {
    return IsFaceDownDrawAllowed(*context.GameState) && !context.GameState->TrainCardDeck.IsEmpty() &&
           MayDrawAnotherCard(context);
}

bool AIUtilityDrawFromTable::CanPerform(const AIContext& context) const {
    if (!IsFaceUpDrawAllowed(*context.GameState)) {
        Log::Info("AIUtilityDrawFromTable IsFaceUpDrawAllowed false");
        return false;
    }
    if (!AIUtilityBuildStation::TableHasCards(context)) {
        Log::Info("AIUtilityDrawFromTable cardsInTable false");
        return false;
    }
    return MayDrawAnotherCard(context);
}

bool AIUtilityDrawFromTable::CheckCanDrawRainbowPile(const GameState& state, TrainColourType card) {
    return card != Rainbow || CanDrawLocomotive(state);
}

// Pays for the tour's tunnels out of its own copy of the counts, letting them go negative, and
// then sets the locomotives against the shortfall. With 2 Red, 1 locomotive and one Red tunnel of
// length 4, Red ends at -2 and the result is 2 - 1 = 1. A result below zero means locomotives to
// spare.
int AIUtilityDrawFromTable::GetNumberOfLocosNeededForTunnelsWithCurrentHand(const AIContext& context,
                                                                            const NodePath& tour,
                                                                            ColourCounts counts) {
    const auto charge = [&](const RouteRawData& row, TrainColourType track) {
        const TrainColourType colour = track == Grey ? GetColourWithHighestCount(counts, false) : track;
        // Uninitialised stands for no colour here, as in the second colour of a single track, and
        // costs nothing.
        if (colour != Uninitialised)
            counts[colour] -= row.TrackLength;
    };
    // The grey tunnels come last, and take what is then most plentiful.
    std::vector<const RouteRawData*> greyTunnels;
    for (const auto& link : Advanced3Utils::LinksOfTour(context, tour)) {
        const RouteRawData& row = context.GameState->RouteRow(link);
        if (row.TrackType != SpecialTrackType::Tunnel)
            continue;
        if (row.TrackColour1 == Grey) {
            greyTunnels.push_back(&row);
        } else {
            charge(row, row.TrackColour1);
            charge(row, row.TrackColour2);
        }
    }
    for (const RouteRawData* row : greyTunnels) {
        charge(*row, Grey);
        charge(*row, row->TrackColour2);
    }
    return Sum(counts.Values(), [](int count) { return std::max(-count, 0); }) - CountOf(counts, Rainbow);
}

std::vector<int> AIUtilityDrawFromTable::DrawableSlots(const AIContext& context,
                                                       const std::function<bool(TrainColourType)>& isWanted) {
    const CardList& cards = context.GameState->FaceUpTrainCards;
    std::vector<int> slots;
    // Empty places are skipped but still counted, because the result holds positions in
    // FaceUpTrainCards and Draw needs the real slot number.
    for (int slot = 0; slot < Count(cards); ++slot)
        if (cards[slot] != Uninitialised && CheckCanDrawRainbowPile(*context.GameState, cards[slot]) &&
            (!isWanted || isWanted(cards[slot])))
            slots.push_back(slot);
    return slots;
}

Proposal AIUtilityDrawFromTable::DrawFirst(const AIContext& context, TrainColourType colour, float weight,
                                           int rank) {
    // The slots come in rising order, so the front one is the lowest that shows the colour. A
    // locomotive that may not be taken now has already been left out.
    const auto slots = DrawableSlots(context, [&](TrainColourType card) { return card == colour; });
    return slots.empty() ? nullptr : Draw(weight, rank, slots.front());
}

Proposal AIUtilityDrawFromTable::DrawRandom(AIContext& context, const std::vector<int>& slots, float weight,
                                            int rank) {
    return slots.empty() ? nullptr : Draw(weight, rank, context.PickRandom(slots));
}

bool AIUtilityDrawDestinationCards::CanPerform(const AIContext& context) const {
    const GameState& state = *context.GameState;
    // Once a card has been drawn, tickets are open only if neither the deck nor the table allows
    // another card.
    const bool canDrawCards = IsFaceDownDrawAllowed(state) || IsFaceUpDrawAllowed(state);
    // Even when no card can be drawn, the rules refuse a draw from an empty ticket deck.
    return !state.DestinationCardDeck.IsEmpty() && (state.NumCardsDrawnThisTurn == 0 || !canDrawCards);
}

bool AIUtilityDrawDestinationCards::GameCanBeFinished(const AIContext& context, int delta) {
    return std::ranges::any_of(context.GameState->PlayerTurnOrder, [&](PlayerIdType seat) {
        const PlayerGameState& player = context.GameState->Player(seat);
        // With a delta of 2, a seat with 5 carriages left needs 7 cards of one colour. One such
        // seat is enough, and the asking seat counts as well.
        return std::ranges::max(player.GetTrainCardCounts().Values()) >=
               player.RemainingCarriageTokens + delta;
    });
}

bool AIUtilityBuildStation::CanPerform(const AIContext& context) const {
    return context.GameState->NumCardsDrawnThisTurn == 0 && context.HasRule(ExtraGameRuleType::Stations) &&
           StationsLeft(context) > 0;
}

bool AIUtilityBuildStation::IsValidCity(const AIContext& context, std::string_view cityId) {
    return CityUtilities::IsValidStationId(*context.GameState, cityId) &&
           CityUtilities::IsStationClaimable(*context.GameState, context.PlayerId, cityId);
}

bool AIUtilityBuildStation::TableHasCards(const AIContext& context) {
    return std::ranges::any_of(context.GameState->FaceUpTrainCards,
                               [](TrainColourType card) { return card != Uninitialised; });
}

std::string AIUtilityBuildStation::SantizeNodeName(std::string node) {
    // Only the first character changes, so "paris" becomes "Paris". Position 0 is valid even in an
    // empty string, so an empty name doesn't throw.
    return node.replace(0, 1, Strings::ToUpper(node.substr(0, 1)));
}

std::optional<CardList> AIUtilityBuildStation::Payment(const AIContext& context) {
    // Each station costs one card more than the last. With one already built the price is 2, and a
    // hand of Red, Blue, Blue, Red pays two Blue, since Blue gets there first.
    const int cost = Count(context.Player().ClaimedStations) + 1;
    ColourCounts counts;
    for (const TrainColourType card : context.Player().TrainCards)
        if (++counts[card] == cost)
            return CardList(cost, card);
    return std::nullopt;
}

int AIUtilityBuildStation::StationsLeft(const AIContext& context) {
    return CityUtilities::kMaxStations - Count(context.Player().ClaimedStations);
}

bool AIUtilityBuildStation::IsNothingToDraw(const AIContext& context) {
    return !TableHasCards(context) && context.GameState->TrainCardDeck.IsEmpty();
}

Proposal AIUtilityBuildStation::Build(float weight, std::string cityId, CardList cards) {
    return std::make_shared<AIBuildStationChoice>(weight, 0, std::move(cityId), std::move(cards));
}

SouvenirType AIUtilityPlaceSouvenir::GetRandomAvailableSouvenir(AIContext& context) {
    return context.PickRandom(context.GameState->UnplacedSouvenirPiles).SouvenirType;
}

std::string AIUtilityPlaceSouvenir::GetRandomNodeForSouvenir(AIContext& context) {
    EdgeList tracks;
    // A ticket whose path crosses another's adds the shared tracks again, but FreeCitiesAt lists
    // each city once, so the repeats don't change the odds.
    for (const auto& [ticket, path] : context.CitiesForIncompleteTickets)
        Append(tracks, context.FirstTracksOf(path));
    return context.PickRandom(FreeCitiesAt(context, tracks));
}

Proposal AIUtilityPlaceSouvenir::Propose(AIContext& context) {
    // Picking the kind in its own statement fixes the order of the two random picks: kind first,
    // then city.
    const SouvenirType kind = GetRandomAvailableSouvenir(context);
    return std::make_shared<AIPlaceSouvenir>(1, 0, ChooseCity(context), kind);
}

std::vector<std::string> AIUtilityPlaceSouvenir::FreeCitiesAt(const AIContext& context,
                                                              const EdgeList& tracks) {
    std::vector<std::string> cities;
    for (const BoardRoute* track : tracks)
        for (const auto& city : {context.RowOf(*track).CityId1, context.RowOf(*track).CityId2})
            if (!context.GameState->SouvenirPiles.contains(city))
                AppendIfAbsent(cities, city);
    return cities;
}

bool PathOverlaps(const NodePath& first, const NodePath& second) {
    // One shared node is enough, even if the paths have no link in common. An empty path overlaps
    // nothing.
    return std::ranges::find_first_of(first, second) != first.end();
}

float ShareOfPath(const AIContext& context, const NodePath& path,
                  const std::function<bool(const BoardRoute&)>& matches) {
    const int count =
        Sum(context.FirstTracksOf(path), [&](const BoardRoute* track) { return matches(*track); });
    // Four nodes have three links, so a full match gives 3 / 4 = 0.75; thresholds must allow for
    // that. Comparing the result for an empty path with < or > is false either way.
    return path.empty() ? std::numeric_limits<float>::quiet_NaN() : float(count) / float(path.size());
}

const DestinationCardRawData* Cheapest(const TicketRows& tickets) {
    // The list must not be empty, because std::ranges::min has no result for an empty range.
    return std::ranges::min(tickets, {}, &DestinationCardRawData::Points);
}

} // namespace Corvanta
