/*
 * Holds one face-up draw as data: the drawing player, the pile and a card count, set by the
 * constructor or through the public fields.
 */
#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Takes one of the face-up cards.
class DrawTrainCardFromPileCommand final : public GameCommand {
public:
    // Leaves the pile at 0, which lies outside its range, so it must be set before the command is
    // executed.
    DrawTrainCardFromPileCommand() = default;
    DrawTrainCardFromPileCommand(PlayerIdType drawingPlayerId, int pileNumber, int playerCardCount)
        : m_DrawingPlayerId(drawingPlayerId), m_PileNumber(pileNumber), m_PlayerCardCount(playerCardCount) {}

    std::string_view Name() const override { return "DrawTrainCardFromPileCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_DrawingPlayerId{};
    int m_PileNumber = 0;      ///< From 1 to 5.
    int m_PlayerCardCount = 0; ///< For the log only.

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
