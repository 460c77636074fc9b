/*
 * Declares the command that opens a ticket draw; it names only the player, as the tickets
 * themselves come from the deck.
 */
#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Offers the player new tickets. `ChooseDestinationTicketsCommand` follows.
class DrawDestinationTicketsCommand final : public GameCommand {
public:
    DrawDestinationTicketsCommand() = default;
    explicit DrawDestinationTicketsCommand(PlayerIdType drawingPlayerId)
        : m_DrawingPlayerId(drawingPlayerId) {}

    std::string_view Name() const override { return "DrawDestinationTicketsCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    // Must be the current player, or `Validate` refuses the draw.
    PlayerIdType m_DrawingPlayerId{};

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
