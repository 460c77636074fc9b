#pragma once

#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Ends the turn of a player who has no move.
class PassTurnCommand final : public GameCommand {
public:
    std::string_view Name() const override { return "PassTurnCommand"; }
    void Execute(GameState& state, DateTime eventTime) const override;

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
