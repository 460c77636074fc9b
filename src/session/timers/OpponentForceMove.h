#pragma once

#include "core/async/Task.h"
#include "rules/state/GameState.h"

namespace Corvanta {

class GameManager;

/// Moves for a player whose time has run out. Each task tells whether its command was accepted.
class OpponentForceMove {
public:
    void Construct(GameManager& gameManager) { m_GameManager = &gameManager; }

    Task<bool> TakeMove(const GameState& state);
    Task<bool> ChooseInitialCards(PlayerIdType player, const GameState& state);

    /// A card from the deck, else one from the row, else a claim, else whatever is legal. Not yet marked as
    /// forced.
    static std::shared_ptr<GameCommand> ChooseMove(const GameState& state);

    /// The claim that an easy computer player would make, else any; null if there is none.
    static std::shared_ptr<GameCommand> ClaimAvailableRoute(const GameState& state);

private:
    GameManager* m_GameManager = nullptr;
};

} // namespace Corvanta
