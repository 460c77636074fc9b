/*
 * Answers what the current player may do and whom the game is waiting for, reading the state
 * without changing it. Two sets of rules stand side by side: the draw checks look ahead to whether
 * a second card can follow, while the possible moves use a simpler count for the row. Passing
 * joins them, being allowed when no move is listed or when both draw checks refuse a second card.
 */
#include "rules/queries/GameStateUtilities.h"

#include "rules/queries/CityUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::GameStateUtilities {
namespace {

bool AllowsSeveralLocos(const GameState& state) {
    return state.IsRuleEnabled(ExtraGameRuleType::AllowMultipleLocoDraws);
}

// Not the same as `IsFaceUpDrawAllowed`, and it must stay so: stored games replay their passes through it.
bool CountsAsFaceUpMove(const GameState& state) {
    const auto [nonLocos, locos] = GetFaceUpCardCounts(state);
    if (state.NumCardsDrawnThisTurn == 0)
        return nonLocos + locos >= 2;
    // The left side counts filled slots, the right side all slots less the locomotives. In a full
    // row of five, one locomotive gives 5 > 4, and none gives 5 > 5, which fails.
    return !AllowsSeveralLocos(state) && nonLocos + locos > Count(state.FaceUpTrainCards) - locos;
}

bool IsAwaited(const GameState& state, const LobbyUserData& user) {
    const PlayerIdType seat = user.PlayerIdType;
    // This phase is tested first, so AI players are not waited for while the order is shown,
    // though they are when initial tickets are chosen.
    if (state.GamePhase == GamePhaseType::ShowingPlayerOrder)
        return !state.IsReadyToPlay.GetData(seat) && !user.IsAI();
    if (state.AfterUpdatesViewState == GameViewStateType::GameOver)
        return true;
    if (state.GamePhase == GamePhaseType::ChoosingInitialDestinationCards)
        return !state.IsInitialTicketsChosen.GetData(seat);
    return seat == state.CurrentPlayer();
}

} // namespace

FaceUpCardCounts GetFaceUpCardCounts(const GameState& state) {
    const CardList& row = state.FaceUpTrainCards;
    return {static_cast<int>(std::ranges::count_if(row, TrainCardUtilities::IsColourCard)),
            TrainCardUtilities::GetRainbowCount(row)};
}

bool IsFaceDownDrawAllowed(const GameState& state) {
    const int deckSize = state.TrainCardDeck.GetNumCardsInDeck();
    if (deckSize != 1)
        return deckSize > 1;
    // The last card may be a first draw only if a second can follow, from a colour card in the row
    // or from discards to reshuffle. As the second draw itself it may be taken.
    return GetFaceUpCardCounts(state).NonLocos > 0 || !state.DiscardedTrainCards.empty() ||
           state.NumCardsDrawnThisTurn > 0;
}

bool IsFaceUpDrawAllowed(const GameState& state) {
    const auto [nonLocos, locos] = GetFaceUpCardCounts(state);
    if (nonLocos == 0 && (locos == 0 || !state.IsLocoDrawAllowed))
        return false;
    // A lone locomotive is not held back under the normal rule, as no second card goes with it.
    const bool isSingleCard = nonLocos + locos == 1 && (locos == 0 || AllowsSeveralLocos(state));
    return !isSingleCard || state.NumCardsDrawnThisTurn > 0 || !state.TrainCardDeck.IsEmpty() ||
           !state.DiscardedTrainCards.empty();
}

TrainColourType GetDisabledFaceUpColour(const GameState& state) {
    if (!state.IsLocoDrawAllowed)
        return TrainColourType::Rainbow;
    // The one colour card among the face-up cards, if there is only one.
    TrainColourType only = TrainColourType::Uninitialised;
    int colourCards = 0;
    for (const TrainColourType card : state.FaceUpTrainCards)
        if (TrainCardUtilities::IsColourCard(card) && colourCards++ == 0)
            only = card;
    // With one red card among locomotives, red is disabled unless several locomotives may be
    // drawn. `Uninitialised` means that no colour is.
    return colourCards == 1 && !AllowsSeveralLocos(state) ? only : TrainColourType::Uninitialised;
}

bool CanDrawLocomotive(const GameState& state) {
    return AllowsSeveralLocos(state) || state.NumCardsDrawnThisTurn == 0;
}

std::vector<MoveType> GetPossibleMoves(const GameState& state) {
    std::vector<MoveType> moves;
    if (!state.DestinationCardDeck.IsEmpty())
        moves.push_back(MoveType::DrawDestinationCard);
    if (!state.TrainCardDeck.IsEmpty())
        moves.push_back(MoveType::DrawFromDeck);
    if (CountsAsFaceUpMove(state))
        moves.push_back(MoveType::DrawFromFaceUp);
    // A track that the hand cannot pay for is no move: a player who had only such a claim could neither
    // make it nor pass, and the game would stand still for good. Every pass that the wider check took is
    // still taken, so stored games replay as they were played.
    if (RouteStateUtilities::IsAnyRoutePayable(state, state.CurrentPlayer()))
        moves.push_back(MoveType::ClaimRoute);
    if (CityUtilities::CountClaimableStations(state, state.CurrentPlayer()) > 0)
        moves.push_back(MoveType::ClaimStation);
    return moves;
}

bool IsSecondDrawBarred(const GameState& state) {
    // After a first card the look-ahead falls away: any card in the deck will do, and so will any
    // in the row that is not a barred locomotive.
    return state.NumCardsDrawnThisTurn > 0 && !IsFaceDownDrawAllowed(state) && !IsFaceUpDrawAllowed(state);
}

bool IsPassAllowed(const GameState& state) {
    return GetPossibleMoves(state).empty() || IsSecondDrawBarred(state);
}

std::string GetNextPlayerIds(const GameState& state) {
    std::vector<std::string> userIds;
    // Seats without a user are skipped; the rest keep the turn order.
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        if (const LobbyUserData* user = state.LobbyData->GetPlayerData(seat); user && IsAwaited(state, *user))
            userIds.push_back(user->UserId);
    return Strings::Join(userIds, UserIdSeparator);
}

PlayerIdType GetNextPlayerIdType(const GameState& state, std::string_view userIds) {
    // From "a,b" this takes "a". Without a separator `find` gives `npos`, and the whole text is
    // used.
    return state.LobbyData->GetLogicalPlayerId(userIds.substr(0, userIds.find(UserIdSeparator)));
}

} // namespace Corvanta::GameStateUtilities
