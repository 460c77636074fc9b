#pragma once

#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Tells the phones that the companion host has reached its victory screen.
class CompanionAppShowVictoryScreenCommand final : public GameCommand {
public:
    std::string_view Name() const override { return "CompanionAppShowVictoryScreenCommand"; }
    void Execute(GameState& state, DateTime eventTime) const override;

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
