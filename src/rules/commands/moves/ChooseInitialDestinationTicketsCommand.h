/*
 * Declares the command for a player's opening ticket choice, which `Execute` checks with
 * `Validate` and applies with `KeepTickets`.
 */
#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"
#include "rules/state/IdList.h"

#include <optional>
#include <vector>

namespace Corvanta {

/// Keeps some of the tickets dealt at the start. The players choose in any order.
class ChooseInitialDestinationTicketsCommand final : public GameCommand {
public:
    ChooseInitialDestinationTicketsCommand() = default;
    ChooseInitialDestinationTicketsCommand(PlayerIdType playerId,
                                           std::optional<TicketChoice> destinationCards)
        : m_PlayerId(playerId), m_DestinationCards(std::move(destinationCards)) {}

    std::string_view Name() const override { return "ChooseInitialDestinationTicketsCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_PlayerId{};
    // May be absent or hold repeats. An absent or empty list is refused, while repeats are
    // ignored.
    std::optional<TicketChoice> m_DestinationCards;

private:
    bool Validate(GameState& state) const;
    // Dereferences `m_DestinationCards` unchecked, so it may run only after `Validate` has
    // succeeded.
    void KeepTickets(GameState& state) const;
};

} // namespace Corvanta
