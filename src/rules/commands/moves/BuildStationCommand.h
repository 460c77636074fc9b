#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"
#include "rules/state/CardList.h"

#include <optional>

namespace Corvanta {

/// Spends the turn on a station, which borrows one track into its city at the final scoring.
class BuildStationCommand final : public GameCommand {
public:
    BuildStationCommand() = default;
    BuildStationCommand(PlayerIdType buildingPlayerId, std::string cityId, std::optional<CardList> cardsUsed)
        : m_BuildingPlayerId(buildingPlayerId),
          m_CityId(std::move(cityId)),
          m_CardsUsed(std::move(cardsUsed)) {}

    std::string_view Name() const override { return "BuildStationCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_BuildingPlayerId{};
    std::string m_CityId;
    std::optional<CardList> m_CardsUsed;

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
