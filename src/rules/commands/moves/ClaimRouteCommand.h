#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"
#include "rules/state/CardList.h"

#include <optional>

namespace Corvanta {

/// Claims a track. On a tunnel it only turns up three cards, and `ClaimTunnelRouteCommand` follows.
class ClaimRouteCommand final : public GameCommand {
public:
    ClaimRouteCommand() = default;
    ClaimRouteCommand(PlayerIdType claimingPlayerId, std::optional<Route> route,
                      std::optional<CardsPaid> cardsUsed, TrainColourType selectedCard,
                      std::optional<std::string> chosenNode = {})
        : m_ClaimingPlayerId(claimingPlayerId),
          m_Route(std::move(route)),
          m_CardsUsed(std::move(cardsUsed)),
          m_SelectedCard(selectedCard),
          m_ChosenNode(std::move(chosenNode)) {}

    std::string_view Name() const override { return "ClaimRouteCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_ClaimingPlayerId{};
    std::optional<Route> m_Route;
    std::optional<CardsPaid> m_CardsUsed;
    TrainColourType m_SelectedCard{};        ///< The colour the player picked, for the views.
    std::optional<std::string> m_ChosenNode; ///< The city to take a souvenir from.

private:
    bool Validate(GameState& state) const;
    bool ValidateTrack(GameState& state) const;
    bool ValidateSouvenir(GameState& state) const;
};

} // namespace Corvanta
