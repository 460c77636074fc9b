/*
 * Declares the command that opens a turn, holding the seat that starts and the moment its timer
 * runs from.
 */
#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Starts the current player's turn and its timer.
class TurnStartCommand final : public GameCommand {
public:
    TurnStartCommand() = default;
    TurnStartCommand(PlayerIdType playerId, DateTime commandTime)
        : m_PlayerId(playerId), m_CommandTime(commandTime) {}

    std::string_view Name() const override { return "TurnStartCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_PlayerId{};
    // Execute stores this as the start of the turn and ignores the event's time.
    DateTime m_CommandTime;

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
