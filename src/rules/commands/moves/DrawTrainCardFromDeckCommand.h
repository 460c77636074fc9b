#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Draws the top card of the train deck.
class DrawTrainCardFromDeckCommand final : public GameCommand {
public:
    DrawTrainCardFromDeckCommand() = default;
    DrawTrainCardFromDeckCommand(PlayerIdType drawingPlayerId, TrainColourType trainCard, int playerCardCount)
        : m_DrawingPlayerId(drawingPlayerId), m_TrainCard(trainCard), m_PlayerCardCount(playerCardCount) {}

    std::string_view Name() const override { return "DrawTrainCardFromDeckCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_DrawingPlayerId{};
    TrainColourType m_TrainCard{}; ///< The card that the sender saw on top.
    int m_PlayerCardCount = 0;     ///< For the log only.

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
