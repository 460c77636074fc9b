#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"
#include "rules/state/CardList.h"

#include <optional>

namespace Corvanta {

/// Answers the cards turned up for a tunnel: pays the tax and takes the track, or gives up.
class ClaimTunnelRouteCommand final : public GameCommand {
public:
    ClaimTunnelRouteCommand() = default;
    ClaimTunnelRouteCommand(PlayerIdType claimingPlayerId, bool isClaiming,
                            std::optional<CardList> extraCardsUsed)
        : m_ClaimingPlayerId(claimingPlayerId),
          m_IsClaiming(isClaiming),
          m_ExtraCardsUsed(std::move(extraCardsUsed)) {}

    std::string_view Name() const override { return "ClaimTunnelRouteCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_ClaimingPlayerId{};
    bool m_IsClaiming = false;
    std::optional<CardList> m_ExtraCardsUsed; ///< May be absent when giving up.

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
