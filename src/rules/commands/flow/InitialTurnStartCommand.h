#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// A seat, or the companion host as `Spectator`, has seen the turn order and is ready.
class InitialTurnStartCommand final : public GameCommand {
public:
    InitialTurnStartCommand() = default;
    InitialTurnStartCommand(PlayerIdType playerId, std::string gameVersion, DateTime commandTime)
        : m_PlayerId(playerId), m_GameVersion(std::move(gameVersion)), m_CommandTime(commandTime) {}

    std::string_view Name() const override { return "InitialTurnStartCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    static constexpr char kGameVersion[] = "100001";

    PlayerIdType m_PlayerId{};
    std::string m_GameVersion;
    DateTime m_CommandTime;

private:
    bool IsRepeatedOrLate(const GameState& state) const;
};

} // namespace Corvanta
