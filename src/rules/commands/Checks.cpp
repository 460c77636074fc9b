/*
 * Holds the checks that a command's validation chains together. Each looks at the state and
 * returns true, or ends in `Refuse`, which records the reason, shows the error view and returns
 * false, so a caller can stop at the first failure. Apart from that record of the error, the
 * checks leave the game as it was.
 */
#include "rules/commands/Checks.h"

namespace Corvanta::Checks {

bool Refuse(GameState& state, std::string reason) {
    state.ErrorDescription = std::move(reason);
    state.SetViewStates(GameViewStateType::Error);
    return false;
}

bool RefuseAndLog(GameState& state, std::string_view reason) {
    Log::Error(reason);
    state.SetViewStates(GameViewStateType::Error);
    return false;
}

bool RequireSeat(GameState& state, PlayerIdType seat) {
    return state.GetPlayerGameState(seat) ||
           Refuse(state, fmt::format("{0} is not a seat of this game", seat));
}

bool RequireCurrentPlayer(GameState& state, PlayerIdType seat, std::string_view refusal) {
    // The refusal's format is known only at run time, hence `fmt::runtime`. A seat that matches
    // must still exist, which the last step checks.
    if (seat != state.CurrentPlayer())
        return Refuse(state, fmt::format(fmt::runtime(refusal), seat, state.CurrentPlayer()));
    return RequireSeat(state, seat);
}

bool RequirePhase(GameState& state, GamePhaseType phase) {
    // Asked first, so that a finished game gives this reason whatever its phase.
    if (state.IsGameOver)
        return Refuse(state, "The game is over");
    if (state.GamePhase != phase)
        return Refuse(state, fmt::format("This move is not allowed during phase {0}", state.GamePhase));
    return true;
}

bool RequireOpenTurn(GameState& state) {
    if (!RequirePhase(state, GamePhaseType::Turn))
        return false;
    const PlayerIdType seat = state.CurrentPlayer();
    if (state.IsTunnelOpen)
        return Refuse(state, fmt::format("{0} must first pay for the tunnel or give it up", seat));
    if (!state.Player(seat).DrawnDestinationCardIds.empty())
        return Refuse(state, fmt::format("{0} must first choose among the drawn destination tickets", seat));
    return true;
}

bool RequireCardsInHand(GameState& state, PlayerIdType seat, std::span<const TrainColourType> cards) {
    // Each colour paid, counted once where it first stands, must be held as often: every claim is checked
    // so, in a replay too, and the hand is not copied for it.
    const CardList& hand = state.Player(seat).TrainCards;
    // For a payment of Red, Red, Blue against a hand of Red, Blue, the first Red finds 1 held and
    // 2 paid, and the claim is refused. The second Red would be skipped. At a colour's first
    // place, counting from there to the end covers the whole payment. An empty payment passes.
    for (auto card = cards.begin(); card != cards.end(); ++card) {
        const bool isFirstOfItsColour = std::find(cards.begin(), card, *card) == card;
        if (isFirstOfItsColour && std::ranges::count(hand, *card) < std::count(card, cards.end(), *card))
            return Refuse(state,
                          fmt::format("{0} does not hold the cards {1}", seat, Strings::Join(cards, ",")));
    }
    return true;
}

// Searches only the places before `index`, which must be within the list. In A, B, A the index 2
// is a repeat and 0 is not.
bool IsRepeat(std::span<const Name> ids, size_t index) {
    return std::find(ids.begin(), ids.begin() + std::ptrdiff_t(index), ids[index]) !=
           ids.begin() + std::ptrdiff_t(index);
}

int CountDistinct(std::span<const Name> ids) {
    int count = 0;
    // Counts each id at its first place only, so A, B, A gives 2.
    for (size_t index = 0; index < ids.size(); ++index)
        count += !IsRepeat(ids, index);
    return count;
}

bool RequireOfferedTickets(GameState& state, PlayerIdType seat, std::span<const Name> ticketIds) {
    // An empty list passes, and so does an offered id given twice; `IsRepeat` and `CountDistinct`
    // are there to tell repeats.
    for (const Name id : ticketIds)
        if (!Contains(state.Player(seat).DrawnDestinationCardIds, id))
            return Refuse(state, fmt::format("{0} was not offered the destination ticket {1}", seat, id));
    return true;
}

} // namespace Corvanta::Checks
