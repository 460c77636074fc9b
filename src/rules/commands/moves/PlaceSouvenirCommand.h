#pragma once

#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"

namespace Corvanta {

/// Puts one of the two remaining souvenir piles on a city, before the first turn.
class PlaceSouvenirCommand final : public GameCommand {
public:
    PlaceSouvenirCommand() = default;
    PlaceSouvenirCommand(PlayerIdType playerId, std::string nodeId, SouvenirType souvenirType)
        : m_PlayerId(playerId), m_NodeId(std::move(nodeId)), m_SouvenirType(souvenirType) {}

    std::string_view Name() const override { return "PlaceSouvenirCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    PlayerIdType m_PlayerId{};
    std::string m_NodeId;
    SouvenirType m_SouvenirType{};

private:
    bool Validate(GameState& state) const;
};

} // namespace Corvanta
