#include "rules/commands/moves/PlaceSouvenirCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

std::string PlaceSouvenirCommand::ToString() const {
    return fmt::format("{0} {1} on {2} {3}", GameCommand::ToString(), m_SouvenirType, m_NodeId, m_PlayerId);
}

bool PlaceSouvenirCommand::Validate(GameState& state) const {
    if (!Checks::RequireCurrentPlayer(state, m_PlayerId,
                                      "{0} is attempting to place souvenirs when it is {1}'s turn") ||
        !Checks::RequirePhase(state, GamePhaseType::PlaceSouvenirTokens))
        return false;
    if (!Contains(Transform(state.UnplacedSouvenirPiles, &SouvenirPile::SouvenirType), m_SouvenirType))
        return Checks::Refuse(state, fmt::format("There are no {0} souvenirs to place", m_SouvenirType));
    if (!state.Routes().IsCityIdValid(m_NodeId) || state.SouvenirPiles.contains(m_NodeId))
        return Checks::Refuse(state, "Souvenirs cannot be placed on " + m_NodeId);
    return true;
}

void PlaceSouvenirCommand::Execute(GameState& state, DateTime) const {
    using enum GameViewStateType;
    if (!Validate(state))
        return;

    state.AddSouvenirPile(m_NodeId, {m_SouvenirType, Count(state.PlayerTurnOrder) - 1});
    std::erase_if(state.UnplacedSouvenirPiles,
                  [&](const SouvenirPile& pile) { return pile.SouvenirType == m_SouvenirType; });
    state.UpdateSouvenirPlacingPlayer();

    const bool isLastPile = Count(state.SouvenirPiles) == GameRulesData::RQX_MAX_SOUVENIR_COUNT;
    if (isLastPile)
        state.GamePhase = GamePhaseType::Turn;
    // Both are set, though each placing decides only one of them: a refused move in between leaves Error
    // in the other, and the game would show it after a placing that succeeded.
    state.SetViewStates(PlacingSouvenirs, isLastPile ? TurnIntro : PlacingSouvenirs);
}

} // namespace Corvanta
