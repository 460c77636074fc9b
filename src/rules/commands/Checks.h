#pragma once

#include "rules/state/GameState.h"

/// The steps that validations are made of. Each tells whether the command may go on, and has refused
/// it if not. Commands come from other devices, so none of their members can be trusted.
namespace Corvanta::Checks {

/// Always false.
bool Refuse(GameState& state, std::string reason);

/// The same, leaving `ErrorDescription` as it is.
bool RefuseAndLog(GameState& state, std::string_view reason);

bool RequireSeat(GameState& state, PlayerIdType seat);

/// `refusal` is a format that takes the seat and then the current player.
bool RequireCurrentPlayer(GameState& state, PlayerIdType seat, std::string_view refusal);

/// The game is in that phase, and not over.
bool RequirePhase(GameState& state, GamePhaseType phase);

/// Turns are being played, and neither a tunnel nor drawn tickets await their answer.
bool RequireOpenTurn(GameState& state);

bool RequireCardsInHand(GameState& state, PlayerIdType seat, std::span<const TrainColourType> cards);
/// How many differ, counted without a list of them.
int CountDistinct(std::span<const Name> ids);
/// Whether `ids[index]` came before.
bool IsRepeat(std::span<const Name> ids, size_t index);

bool RequireOfferedTickets(GameState& state, PlayerIdType seat, std::span<const Name> ticketIds);

} // namespace Corvanta::Checks
