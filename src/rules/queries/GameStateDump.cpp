/*
 * Writes a game state out as plain text for debugging, one labelled line for each value. A single
 * `Dump` is handed from section to section and gathers the text: the turn, the decks, the latest
 * move, then a block for each seat and the game's history. Conversion to text is chosen by the
 * value's type through the `TextOf` overloads, so a new kind of value needs either a formatter
 * known to fmt or an overload of its own.
 */
#include "rules/queries/GameStateUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::GameStateUtilities {
namespace {

/// One labelled line for each value.
class Dump {
public:
    void Add(std::string_view label, const auto& value) {
        Text += fmt::format("{0}: {1}\n", label, TextOf(value));
    }

    // Open to the callers, who append blank lines and the history to it without a label.
    std::string Text;

private:
    static std::string TextOf(const auto& value) { return fmt::format("{0}", value); }
    // Without this overload fmt would write `true` and `false` in lower case.
    static std::string TextOf(bool value) { return value ? "True" : "False"; }
    // A route that is not set leaves its label with nothing after it.
    static std::string TextOf(const std::optional<Route>& route) { return route ? route->ToString() : ""; }
    static std::string TextOf(const PileReplacement& pile) {
        return fmt::format("({0}, {1})", pile.PileNumber, pile.Card);
    }

    template <typename T>
    static std::string TextOf(const std::vector<T>& items) {
        // Items go back through `TextOf`, so a list of pile replacements comes out as bracketed
        // pairs with commas between them. An empty list gives an empty text.
        return Strings::Join(Transform(items, [](const T& item) { return TextOf(item); }), ",");
    }
    // The cast is needed: for a class derived from a vector, the catch-all overload is a closer
    // match than the one for vectors and would be picked instead.
    static std::string TextOf(const IdList& ids) {
        return TextOf(static_cast<const std::vector<Name>&>(ids));
    }
};

void AddTurn(Dump& dump, const GameState& state) {
    dump.Add("GamePhase", state.GamePhase);
    dump.Add("ShowUpdatesViewState", state.ShowUpdatesViewState);
    dump.Add("AfterUpdatesViewState", state.AfterUpdatesViewState);
    dump.Add("GameMap", state.GameMap);
    dump.Add("CurrentPlayer", state.CurrentPlayer());
    dump.Add("CurrentPlayerIndex", state.CurrentPlayerIndex);
    dump.Add("ActingPlayerId", state.ActingPlayerId);
    dump.Add("PlayerTurnOrder", state.PlayerTurnOrder);
}

void AddDecks(Dump& dump, const GameState& state) {
    dump.Add("TrainCardDeck", state.TrainCardDeck);
    dump.Add("DestinationCardDeck", state.DestinationCardDeck);

    const auto& deck = state.DestinationCardDeck;
    std::string cities;
    // Lists the whole deck as city pairs, under the same label as the line above. Each pair is
    // followed by a comma and a space, the last one too.
    for (const auto* ticket : state.GetDestinationCardDataByIds(deck.PeekTopCards(deck.GetNumCardsInDeck())))
        cities += fmt::format("{0}-{1}, ", ticket->CityId1, ticket->CityId2);
    if (!deck.IsEmpty())
        dump.Add("DestinationCardDeck", cities);
}

void AddLatestMove(Dump& dump, const GameState& state) {
    dump.Add("FaceUpTrainCards", state.FaceUpTrainCards);
    dump.Add("ReplacementCard", state.ReplacementCard);
    dump.Add("IsReplenishNeeded", state.IsReplenishNeeded);
    dump.Add("NumDiscardsToReplenish", state.NumDiscardsToReplenish);
    dump.Add("NumDiscardsToReplenishFinalPass", state.NumDiscardsToReplenishFinalPass);
    dump.Add("PileReplacementCards", state.PileReplacementCards);
    // Read this line together with the next: the first pile number belongs to the first colour,
    // and so on. Piles count from 1.
    dump.Add("LocoPileDiscards", state.LocoPileDiscards);
    dump.Add("LocoPileDiscardsColor", state.LocoPileDiscardsColor);
    // This line and the next together make up a redealt row: first the slots served from the deck,
    // then those served from the discards after it ran out.
    dump.Add("ReplenishRedealCards", state.ReplenishRedealCards);
    dump.Add("ReplenishFromDiscardsRedealCards", state.ReplenishFromDiscardsRedealCards);
    dump.Add("DrawnTrainCard", state.DrawnTrainCard);
    dump.Add("DrawnPileNumber", state.DrawnPileNumber);
    dump.Add("NumCardsDrawnThisTurn", state.NumCardsDrawnThisTurn);
    dump.Add("IsLocoDrawAllowed", state.IsLocoDrawAllowed);
    dump.Add("PlayedClaimCards", state.PlayedClaimCards);
    dump.Add("ClaimedRoute", state.ClaimedRoute);
    dump.Add("ClaimedStation", state.ClaimedStation);
    dump.Add("IsClaimingTunnel", state.IsClaimingTunnel);
    dump.Add("TunnelDrawCards", state.TunnelDrawCards);
    dump.Add("DiscardedTrainCards", state.DiscardedTrainCards);
    dump.Add("FinalTurnPlayer", state.FinalTurnPlayer);
    // No move has been refused yet.
    dump.Add("ErrorDescription", state.ErrorDescription.empty() ? "NULL" : state.ErrorDescription);
    dump.Text += '\n';
}

void AddPlayer(Dump& dump, PlayerIdType seat, const PlayerGameState& player) {
    dump.Add("PlayerGameState", seat);
    dump.Add("DestinationCardIds", player.DestinationCardIds);
    dump.Add("DrawnDestinationCardIds", player.DrawnDestinationCardIds);
    dump.Add("DiscardedDestinationCardIds", player.DiscardedDestinationCardIds);
    dump.Add("CompletedDestinationCardIds", player.CompletedDestinationCardIds);
    dump.Add("TrainCards", player.TrainCards);
    dump.Add("ClaimedRoutes", player.ClaimedRoutes);
    dump.Add("ClaimedStations", player.ClaimedStations);
    dump.Add("Score", player.Score);
    dump.Add("RemainingCarriageTokens", player.RemainingCarriageTokens);
    dump.Add("ReserveTime", player.ReserveTime);
    dump.Add("TurnStartTime", player.TurnStartTime);
    dump.Text += '\n';
}

} // namespace

std::string DEBUG_DumpGameState(const GameState* state) {
    if (!state)
        return "NULL";
    // Stops before the players and decks of a game that has not been set up are read.
    if (state->GamePhase == GamePhaseType::Uninitialised)
        return "GamePhase: Uninitialised";

    Dump dump;
    AddTurn(dump, *state);
    AddDecks(dump, *state);
    AddLatestMove(dump, *state);
    // Blocks follow the turn order, not the numbering of the seats.
    for (const PlayerIdType seat : state->PlayerTurnOrder)
        AddPlayer(dump, seat, state->Player(seat));
    dump.Text += "Game History\n";
    for (const auto& entry : state->DEBUG_GetGameHistory())
        dump.Text += entry->GetDebugString() + '\n';
    return dump.Text;
}

} // namespace Corvanta::GameStateUtilities
