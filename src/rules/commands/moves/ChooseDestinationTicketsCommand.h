#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"
#include "rules/state/IdList.h"

#include <optional>
#include <vector>

namespace Corvanta {

/// Keeps at least one of the tickets drawn this turn.
class ChooseDestinationTicketsCommand final : public GameCommand {
public:
    ChooseDestinationTicketsCommand() = default;
    ChooseDestinationTicketsCommand(PlayerIdType playerId, std::optional<TicketChoice> destinationCards)
        : m_PlayerId(playerId), m_DestinationCards(std::move(destinationCards)) {}

    std::string_view Name() const override { return "ChooseDestinationTicketsCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    // On these maps, returned tickets leave the game.
    static constexpr std::string_view MAP_NAME_YARROWIN = "Yarrowin";
    static constexpr std::string_view MAP_NAME_GRISVALD = "Grisvald";

    PlayerIdType m_PlayerId{};
    std::optional<TicketChoice> m_DestinationCards;

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
