#pragma once

#include "ai/ComputerPlayers.h"
#include "rules/queries/GameStateUtilities.h"
#include "support/rules/TestGame.h"

namespace Corvanta {

/// A game between personalities, one for each seat, with no session and no thread.
class ComputerGame : public TestGame {
public:
    ComputerGame(const std::string& mapId, std::vector<std::string> personalities, int seed,
                 DataProvider provider = PackagedProvider())
        : TestGame(mapId, Count(personalities), seed, std::move(provider)),
          m_Personalities(std::move(personalities)),
          m_Players(Provider, seed) {
        PlayUntil([&] { return State.AfterUpdatesViewState == GameViewStateType::ChooseInitialCards; });
    }

    /// Makes the next move that is due. Throws if there is none, or it is refused.
    void Step() {
        m_Players.Context().PreviousCmd = State.GameCommandsHistory().back().GameCommand;
        for (const PlayerIdType seat : State.PlayerTurnOrder) {
            if (const auto move =
                    m_Players.PickAIGameCommand(State, seat, m_Personalities.at(int(seat) - 1))) {
                if (!Play(move))
                    throw std::runtime_error(State.ErrorDescription);
                return;
            }
        }
        throw std::runtime_error("No seat has a move");
    }

    /// Tells whether the game came to its end.
    bool Finish(const std::function<void(ComputerGame&)>& step = &ComputerGame::Step) {
        constexpr size_t kEndless = 3000;
        while (!State.IsGameOver && State.GameCommandsHistory().size() < kEndless)
            step(*this);
        return State.IsGameOver;
    }

    int Points(PlayerIdType seat) const { return State.FinalScores.at(seat).GetPointTotal(); }

private:
    std::vector<std::string> m_Personalities;
    ComputerPlayers m_Players;
};

} // namespace Corvanta
