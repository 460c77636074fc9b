/*
 * Declares the command that carries one user record, which `Execute` passes through `Validate`
 * before it stores the record.
 */
#pragma once

#include "multiplayer/records/LobbyUserData.h"
#include "rules/commands/GameCommand.h"

#include <optional>

namespace Corvanta {

/// Replaces or adds a user's record in the game's lobby.
class UpdatePlayerStatusCommand final : public GameCommand {
public:
    UpdatePlayerStatusCommand() = default;
    explicit UpdatePlayerStatusCommand(std::optional<LobbyUserData> lobbyUserData)
        : m_LobbyUserData(std::move(lobbyUserData)) {}

    std::string_view Name() const override { return "UpdatePlayerStatusCommand"; }
    void Execute(GameState& state, DateTime eventTime) const override;

    // Empty after default construction, and such a command is refused, so the dereferences in
    // `Execute` come after that check.
    std::optional<LobbyUserData> m_LobbyUserData;

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
