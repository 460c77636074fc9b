/*
 * Builds simple moves straight from the rule queries, as a fallback for when a personality has
 * none that the rules accept. AnyDueMove picks the kind of decision from the view state, and
 * AnyTurnMove goes through the kinds of turn move in a fixed order. Turn moves are tried out on a
 * copy of the game before they are returned, while ticket choices, souvenir placements and tunnel
 * answers are returned untried.
 */
#include "ai/LegalMoves.h"

#include "core/Random.h"
#include "rules/commands/Commands.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"

namespace Corvanta::LegalMoves {
namespace {

std::vector<TrainColourType> ColoursInHand(const GameState& state) {
    return Distinct(state.Player(state.CurrentPlayer()).TrainCards);
}

// Takes the first colour in hand that can pay and the first city on offer, with no attempt to
// choose well.
Move AnyStation(const GameState& state) {
    const PlayerIdType seat = state.CurrentPlayer();
    const auto cities = CityUtilities::GetAllClaimableStations(state, seat);
    for (const TrainColourType colour : ColoursInHand(state))
        if (const auto cards = CityUtilities::GetBestCardsForStationClaim(state, seat, colour);
            cards && !cities.empty())
            return std::make_shared<BuildStationCommand>(seat, cities.front(), cards);
    return nullptr;
}

// Goes through the cities in the order of the route table and takes the first without a pile. A
// souvenir must still be waiting to be placed, or `at(0)` throws.
Move AnySouvenirPlacement(const GameState& state) {
    for (const auto& row : state.Routes().GetAllRouteRawData())
        for (const std::string& city : {row->CityId1, row->CityId2})
            if (!state.SouvenirPiles.contains(city))
                return std::make_shared<PlaceSouvenirCommand>(state.CurrentPlayer(), city,
                                                              state.UnplacedSouvenirPiles.at(0).SouvenirType);
    return nullptr;
}

} // namespace

// The rules report a refusal through the view state of the trial game, so the real one stays
// untouched. Each call costs a deep copy, which matters in loops such as AnyClaim's.
bool IsAccepted(const GameState& state, const GameCommand& command) {
    GameState trial = state.DeepCopy();
    command.Execute(trial, state.UtcNowWithServerOffset());
    return trial.AfterUpdatesViewState != GameViewStateType::Error;
}

// The cards must not be empty, because the first one is also passed on its own.
Move MakeClaim(const GameState& state, const Route& route, const CardList& cards) {
    return std::make_shared<ClaimRouteCommand>(state.CurrentPlayer(), route, cards, cards.at(0),
                                               GetClaimableSouvenirNode(state, route));
}

std::optional<std::string> GetClaimableSouvenirNode(const GameState& state, const Route& route) {
    const RouteRawData& row = state.RouteRow(route.RouteId);
    for (const std::string& city : {row.CityId1, row.CityId2})
        if (state.IsRuleEnabled(ExtraGameRuleType::Souvenirs) &&
            state.CanClaimSouvenirFromPile(state.Player(state.CurrentPlayer()), city))
            return city;
    return std::nullopt;
}

std::vector<std::string> GetDestinationTicketsForForcedMove(const GameState& state,
                                                            const PlayerGameState& player) {
    return DestinationTicketUtilities::GetDestinationTicketsForForcedMove(state, player);
}

// When the hand can't pay, the answer carries an empty list, whatever the query may have put into
// `cards`.
Move AnswerTunnel(const GameState& state) {
    const TrainColourType colour = TrainCardUtilities::GetSetColour(state.PlayedClaimCards);
    const int tax = TrainCardUtilities::GetTunnelTaxCount(colour, state.TunnelDrawCards);
    CardList cards;
    const bool pays = TrainCardUtilities::GetTunnelTaxCards(
        colour, tax, state.Player(state.ActingPlayerId).TrainCards, state.PlayedClaimCards, cards);
    return std::make_shared<ClaimTunnelRouteCommand>(state.CurrentPlayer(), pays, pays ? cards : CardList());
}

// Prefers the deck, and turns to the open cards only when a face-down draw is not allowed.
Move AnyDraw(const GameState& state) {
    const PlayerIdType seat = state.CurrentPlayer();
    const int handSize = Count(state.Player(seat).TrainCards);
    if (GameStateUtilities::IsFaceDownDrawAllowed(state))
        return std::make_shared<DrawTrainCardFromDeckCommand>(seat, state.TrainCardDeck.PeekTopCard(),
                                                              handSize);

    // The slot that the table greys out is left out too: the rules would refuse its card.
    const TrainColourType disabled = GameStateUtilities::GetDisabledFaceUpColour(state);
    const auto slots =
        Filter(state.ClaimablePiles(), [&](int slot) { return state.FaceUpTrainCards[slot] != disabled; });
    if (!GameStateUtilities::IsFaceUpDrawAllowed(state) || slots.empty())
        return nullptr;
    // Slots count from 0 and the command's piles from 1, so slot 2 is sent as pile 3. The hand
    // size is the one before the draw.
    return std::make_shared<DrawTrainCardFromPileCommand>(seat, slots[Random::Range(0, Count(slots))] + 1,
                                                          handSize);
}

Move AnyClaim(const GameState& state) {
    const PlayerIdType seat = state.CurrentPlayer();
    for (const Route& route : RouteStateUtilities::GetAllClaimableRoutes(state, seat)) {
        for (const TrainColourType colour : ColoursInHand(state)) {
            // The list starts empty for each colour, so cards gathered for one attempt can't leak
            // into the next.
            CardList cards;
            if (!RouteStateUtilities::GetBestCardsForRouteClaim(state, route, colour, seat, cards))
                continue;
            if (const Move claim = MakeClaim(state, route, cards); IsAccepted(state, *claim))
                return claim;
        }
    }
    return nullptr;
}

Move AnyTurnMove(const GameState& state) {
    const auto drawTickets = [](const GameState& game) -> Move {
        return std::make_shared<DrawDestinationTicketsCommand>(game.CurrentPlayer());
    };
    // The order decides which move wins: a draw, a claim, new tickets, then a station. The plus
    // sign turns the lambda into a function pointer, as the list needs elements of a single type.
    for (const auto make : {AnyDraw, AnyClaim, +drawTickets, AnyStation})
        if (const Move move = make(state); move && IsAccepted(state, *move))
            return move;
    return std::make_shared<PassTurnCommand>();
}

// The seat matters for the ticket choices, as several players may owe their initial ones at once.
// Turn moves and souvenirs go by the current player instead.
Move AnyDueMove(const GameState& state, PlayerIdType seat) {
    const PlayerGameState& player = state.Player(seat);
    switch (state.AfterUpdatesViewState) {
    case GameViewStateType::ChooseInitialCards:
        return std::make_shared<ChooseInitialDestinationTicketsCommand>(
            seat, GetDestinationTicketsForForcedMove(state, player));
    // Keeps just the first of the drawn tickets. At least one must have been drawn, or `at(0)`
    // throws.
    case GameViewStateType::ChooseDestinationTickets:
        return std::make_shared<ChooseDestinationTicketsCommand>(
            seat, std::vector{player.DrawnDestinationCardIds.at(0)});
    case GameViewStateType::MakeMove: return AnyTurnMove(state);
    case GameViewStateType::PlacingSouvenirs: return AnySouvenirPlacement(state);
    default: return nullptr;
    }
}

} // namespace Corvanta::LegalMoves
