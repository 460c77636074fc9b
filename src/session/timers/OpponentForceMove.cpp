#include "session/timers/OpponentForceMove.h"

#include "ai/LegalMoves.h"
#include "ai/decision/AIDecisionMaker.h"
#include "core/Log.h"
#include "rules/commands/Commands.h"
#include "session/GameManager.h"

namespace Corvanta {

Task<bool> OpponentForceMove::TakeMove(const GameState& state) {
    const auto command = ChooseMove(state);
    command->m_ForcedMove = true;
    Log::Info(fmt::format("Submitting a game command on behalf of {0}", state.CurrentPlayer()));
    return m_GameManager->SubmitGameCommandForCurrentPlayerAsync(command);
}

Task<bool> OpponentForceMove::ChooseInitialCards(PlayerIdType player, const GameState& state) {
    if (!state.Player(player).DestinationCardIds.empty()) {
        Log::Info(fmt::format(
            "Initial cards already chosen for player {0} skipping forced ChooseInitialCards", player));
        return CompletedTask(true);
    }
    return m_GameManager->SubmitNonOrderedGameCommandAsync(
        std::make_shared<ChooseInitialDestinationTicketsCommand>(
            player, LegalMoves::GetDestinationTicketsForForcedMove(state, state.Player(player))));
}

// A draw, else a claim, as the turn's allowance expects; past them, whatever move the rules take (tickets,
// else a station, else a pass) rather than tickets alone, which an empty ticket deck refuses: a refused
// forced move would leave the table waiting on a player who is not there.
std::shared_ptr<GameCommand> OpponentForceMove::ChooseMove(const GameState& state) {
    if (auto draw = LegalMoves::AnyDraw(state))
        return draw;
    if (auto claim = ClaimAvailableRoute(state))
        return claim;
    return LegalMoves::AnyTurnMove(state);
}

std::shared_ptr<GameCommand> OpponentForceMove::ClaimAvailableRoute(const GameState& state) {
    // A context of its own, so that it need not wait for the computer players' thread.
    AIContext context(-1);
    context.GameState = &state;
    context.PlayerId = state.CurrentPlayer();
    context.RebuildGraph();
    AIDecisionMaker decisionMaker;
    decisionMaker.Configure(ToString(AIPlayerType::Easy), AIMetadata(*state.DataProvider));

    const auto claim = decisionMaker.GetCommand(context, {AIChoiceType::ClaimRoute});
    // Without the decision maker's claim, the first claim that the rules take, over every claimable track
    // and colour, rather than the first track's suggested cards, which a track that combines cards may not
    // be paid with.
    return claim && LegalMoves::IsAccepted(state, *claim) ? claim : LegalMoves::AnyClaim(state);
}

} // namespace Corvanta
