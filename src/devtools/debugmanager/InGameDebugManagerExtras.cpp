// The commands that try a board's extras on the running game: its souvenir piles and flights, the
// ranking ceremonies and the victory screen's score bars.
#include "board/BoardView.h"
#include "board/extras/SouvenirTrayView.h"
#include "board/extras/SouvenirView.h"
#include "core/Random.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "endgame/VictoryScreenView.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

namespace {

using Debug::Arg;

// Lets a developer replay a board's extras by calling their views straight from the console. The
// flood and the reset work as a pair through `m_SouvenirOverrides`: the flood records which cities
// it covered, and the reset uses that record to empty them before it draws the game's real piles
// again. Both change what the board shows and leave the piles in the game's state alone, which is
// why the reset can restore them. The two ceremony commands first ask whether the ranking screen
// can be shown.
constexpr std::string_view kSouvenirMap = "Rookhallow";
constexpr int kFloodPileSize = 3;

} // namespace

void InGameDebugManager::AddExtrasCommands(Debug::ConsoleCommands& commands) {
    commands
        .Add(
            "ShowDebugPanel", "Show/Hide debug panel", [this](bool isShow) { m_IsDebugPanelShown = isShow; },
            Arg<bool>("isShow"))
        .Add("Souvenir_StartSequence", "Plays the initial souvenir placement sequence again",
             [this] {
                 View<SouvenirView>().InitialSouvenirPlacingSequence(*m_GameState);
                 m_Console->Hide();
             })
        .Add("SouvenirUITest", "Show dummy souvenir ui",
             [this] {
                 View<SouvenirTrayView>().SetPlacingUIActive(true);
                 m_Console->Hide();
             })
        .Add(
            "SouvenirFlood", "Places a given souvenir on all city nodes",
            [this](SouvenirType type) { SouvenirFlood(type); }, Arg<SouvenirType>("sType"))
        .Add("SouvenirReset", "Clears temporary sounvenirs", [this] { SouvenirReset(); })
        .Add("Souvenir_TestOpponentPlacement", "Test opponent souvenir placement on random node",
             [this] { TestOpponentSouvenirPlacement(); })
        .Add("ResetScoreBars", "ResetScoreBars",
             [this] { View<VictoryScreenView>().DEBUG_ResetAllScoreBars(); })
        .Add(
            "ShowLeaderboardRankingCeremonyAsync", "Show Leaderboard Ranking Ceremony Async",
            [this](int starChange, std::string currentRank) {
                // Asked before the console hides, so that a refusal leaves it open.
                if (!CanShowRankingCeremony())
                    return;
                m_Console->Hide();
                m_LeaderboardRankingScreenView->ShowUITestAsync(m_LocalPlayerManager->PlayerId, starChange,
                                                                currentRank);
            },
            Arg<int>("starChange", 50), Arg<std::string>("currentRank", "Silver"))
        .Add(
            "ShowLeaderboardRankingCeremonyDownTime", "Show Leaderboard Ranking Ceremony DownTime",
            [this](double startPerc, std::string currentRank) {
                if (!CanShowRankingCeremony())
                    return;
                m_Console->Hide();
                // The console takes a percentage and the screen a fraction, so 50 is passed on as
                // 0.5. The last argument is true when a rank was given and false for an empty one.
                m_LeaderboardRankingScreenView->ShowUITest(m_LocalPlayerManager->PlayerId,
                                                           float(startPerc / 100), 0, currentRank, true,
                                                           !currentRank.empty());
            },
            Arg<double>("startPerc", 0), Arg<std::string>("currentRank", "Silver"));
}

void InGameDebugManager::SouvenirFlood(SouvenirType type) {
    if (m_GameState->BaseMap != kSouvenirMap)
        return;
    // Emptied first, so that the record holds this flood's cities and nothing from an earlier one.
    m_SouvenirOverrides.clear();
    for (const auto& city : m_GameState->Routes().GetAllCityIds())
        m_SouvenirOverrides[city] = {type, kFloodPileSize};
    View<BoardView>().UpdateSouvenirPiles(m_SouvenirOverrides, true);
}

void InGameDebugManager::SouvenirReset() {
    if (m_GameState->BaseMap != kSouvenirMap)
        return;
    // Lists the flooded cities again, with a count of 0 for each. Before any flood the record is
    // empty, and so is this list.
    OrderedMap<std::string, SouvenirPile> cleared;
    for (const auto& [city, pile] : m_SouvenirOverrides)
        cleared[city] = {SouvenirType::Green, 0};
    auto& board = View<BoardView>();
    // Two passes, in this order: the first empties the flooded cities, including those that the
    // game's own piles may not name, and the second draws the real piles. The other way round, the
    // first pass's zeros would wipe the piles just restored.
    board.UpdateSouvenirPiles(cleared, false);
    board.UpdateSouvenirPiles(m_GameState->SouvenirPiles, true);
}

Task<> InGameDebugManager::TestOpponentSouvenirPlacement() {
    m_Console->Hide();
    Seats opponents;
    for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
        if (seat != PlayerIdType::Player1)
            opponents.push_back(seat);
    // Cities come from the game's own piles, so the lookup by city further down finds its entry.
    // Without piles or without opponents there is nothing to choose from, and the test ends before
    // a random index is drawn.
    const auto cities = m_GameState->SouvenirPiles.Keys();
    if (opponents.empty() || cities.empty())
        co_return;
    // The index is used as it comes, so this relies on the upper bound being exclusive: with three
    // opponents it must be 0, 1 or 2.
    const PlayerIdType seat = opponents[size_t(Random::Range(0, int(opponents.size())))];
    const std::string city = cities[size_t(Random::Range(0, int(cities.size())))];
    co_await View<SouvenirView>().OpponentPlacingSouvenirSequence(
        m_GameState->SouvenirPiles.at(city).SouvenirType, seat, city);
}

} // namespace Corvanta
