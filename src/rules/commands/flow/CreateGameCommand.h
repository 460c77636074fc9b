/*
 * Carries all that is needed to build an opening: the lobby, the map, the seed and two optional
 * overrides of chance. Execute validates these members first, then seats the players and runs the
 * opening steps on the state.
 */
#pragma once

#include "multiplayer/records/LobbyData.h"
#include "rules/Vocabulary.h"
#include "rules/commands/GameCommand.h"
#include "rules/state/CardList.h"

#include <optional>
#include <vector>

namespace Corvanta {

/// The first command of every game: it turns an empty state into the opening position.
class CreateGameCommand final : public GameCommand {
public:
    CreateGameCommand() = default;
    CreateGameCommand(std::optional<LobbyData> lobbyData, std::string map, int gameSeed,
                      std::optional<std::vector<PlayerIdType>> playerOrderOverride = {},
                      std::optional<CardList> topTrainCardsOverride = {})
        : m_LobbyData(std::move(lobbyData)),
          m_Map(std::move(map)),
          m_GameSeed(gameSeed),
          m_PlayerOrderOverride(std::move(playerOrderOverride)),
          m_TopTrainCardsOverride(std::move(topTrainCardsOverride)) {}

    std::string_view Name() const override { return "CreateGameCommand"; }
    std::string ToString() const override;
    void Execute(GameState& state, DateTime eventTime) const override;

    const std::string& GetMap() const { return m_Map; }

    std::optional<LobbyData> m_LobbyData;
    std::string m_Map;
    // Seeds the generator whose draws order the remaining seats and shuffle the decks.
    int m_GameSeed = 0;
    std::optional<std::vector<PlayerIdType>> m_PlayerOrderOverride; ///< Seats that play first.
    std::optional<CardList> m_TopTrainCardsOverride;                ///< Cards dealt first, topmost first.

private:
    bool Validate(GameState& state) const;
    // Keeps the order of the override but drops seats that the lobby lacks: Player3, Player1 in a
    // lobby of Player1 and Player2 gives Player1 alone.
    std::vector<PlayerIdType> LeadingSeats() const;
    void SeatPlayers(GameState& state) const;
};

} // namespace Corvanta
