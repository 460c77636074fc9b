/*
 * Finds the seat by trying one command type after another and returning the member in which the
 * matching type keeps it. Those members have different names and no shared accessor, which is why
 * each type has its own branch. A type without a branch ends as no seat, so a new command that a
 * seat sends needs one here.
 */
#include "rules/commands/CommandSeat.h"

#include "rules/commands/Commands.h"

namespace Corvanta {
namespace {

// The cast is on a pointer because a mismatch then gives null, which the conditions below test; a
// reference cast would throw.
template <typename Command>
const Command* As(const GameCommand& command) {
    return dynamic_cast<const Command*>(&command);
}

} // namespace

std::optional<PlayerIdType> SeatOfCommand(const GameCommand& command, const GameState& state) {
    if (const auto* move = As<InitialTurnStartCommand>(command))
        return move->m_PlayerId;
    if (const auto* move = As<TurnStartCommand>(command))
        return move->m_PlayerId;
    if (const auto* move = As<ChooseInitialDestinationTicketsCommand>(command))
        return move->m_PlayerId;
    if (const auto* move = As<ChooseDestinationTicketsCommand>(command))
        return move->m_PlayerId;
    if (const auto* move = As<DrawDestinationTicketsCommand>(command))
        return move->m_DrawingPlayerId;
    if (const auto* move = As<DrawTrainCardFromDeckCommand>(command))
        return move->m_DrawingPlayerId;
    if (const auto* move = As<DrawTrainCardFromPileCommand>(command))
        return move->m_DrawingPlayerId;
    if (const auto* move = As<ClaimRouteCommand>(command))
        return move->m_ClaimingPlayerId;
    if (const auto* move = As<ClaimTunnelRouteCommand>(command))
        return move->m_ClaimingPlayerId;
    if (const auto* move = As<BuildStationCommand>(command))
        return move->m_BuildingPlayerId;
    if (const auto* move = As<PlaceSouvenirCommand>(command))
        return move->m_PlayerId;
    // Read from the state as it is passed in, so the answer can differ once the turn has moved on.
    if (As<PassTurnCommand>(command))
        return state.CurrentPlayer();
    return std::nullopt;
}

} // namespace Corvanta
