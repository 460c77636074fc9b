/*
 * Registers the console commands for inspecting and altering leaderboard data, and implements the
 * longer ones as coroutines. Queries go through the LeaderboardManager, while the locally kept
 * stats, including which season popups were seen, go through the LeaderboardStatsManager as load,
 * change and save. Commands that touch a screen look at the top of the front-end view stack and do
 * nothing unless the expected screen is there. Results are written to the log.
 */
#include "core/data/Json.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/DebugManager.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardProgressScreenViewState.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"

namespace Corvanta {
namespace {

using Debug::Arg;
using Category = LeaderboardManager::LeaderboardCategory;

// The player ID comes from the manager and the other values from the row, so this suits a row that
// belongs to the local player. The numbers in braces are argument positions, so reordering the
// arguments means renumbering the text.
std::string RankingRow(const LeaderboardManager& leaderboards, const LeaderboardResponseItem& row,
                       std::string_view board) {
    return fmt::format("Player  {0} {1} Board:{2} Ranking {3} Position {4} Score {5}",
                       leaderboards.GetPlayerID(), row.DisplayName, board, row.Ranking, row.Position,
                       row.Score);
}

} // namespace

void DebugManager::AddLeaderboardCommands(Debug::ConsoleCommands& commands) {
    commands
        .Add("LeaderboardGetCurrentRankingInfo", "Leaderboard Get Current Ranking Info",
             [this] { LogCurrentRankingInfo(); })
        .Add(
            "LeaderboardGetCurrentPositions", "Leaderboard GetCurrent Positions",
            [this](Category category, int start, int count) {
                LogLeaderboardPositions(category, start, count);
            },
            Arg<Category>("leaderboardID", Category::Multiplayer), Arg<int>("start", 0),
            Arg<int>("count", 10))
        .Add(
            "LeaderboardSetWarningFlag", "Leaderboard Set Visual Warning Flag",
            [this](bool warningOn) { Leaderboards().DEBUG_SetWarningFlag(warningOn); },
            Arg<bool>("warningOn", true))
        .Add("LeaderboardClearSeenEndOfSeasonPopup", "Leaderboard Clear Seen End Of Season Popup",
             [this] { ClearSeenEndOfSeasonPopup(); })
        .Add(
            "LeaderboardForceDebugShowDownTime", "Show Leaderboard Ranking Ceremony DownTime",
            [](bool downTime) { LeaderboardUtils::DEBUG_ForceShowDownTime = downTime; },
            Arg<bool>("downTime"))
        .Add("LeaderboardLogStats", "Leaderboard Log Stats", [this] { LogLeaderboardStats(); })
        .Add("LeaderboardClearStats", "Leaderboard Clear Stats", [this] { ClearLeaderboardStats(); })
        .Add(
            "LeaderboardSetFailScoreSubmission", "Leaderboard Set Fail Score Submission",
            [this](bool fail) { Leaderboards().DEBUG_FailScoreSubmission = fail; }, Arg<bool>("fail", true))
        .Add(
            "LeaderboardShowEndOfSeasonPopup", "Leaderboard Show End Of Season Popup",
            [this](int forceSeason) {
                // Gives null both when there is no view state manager and when the state on top is
                // something other than the main menu. The command then ends silently and leaves
                // the console open.
                auto* menu = m_FrontEndViewStateManager
                                 ? dynamic_cast<MainMenu*>(m_FrontEndViewStateManager->PeekState())
                                 : nullptr;
                if (!menu)
                    return;
                menu->CheckForShowingLeaderboardEndOfSeasonPopup(true, forceSeason);
                m_Console->Hide();
            },
            Arg<int>("forceSeason", -1))
        .Add(
            "LeaderboardPositionScreenSetRank", "Leaderboard Position Screen SetRank",
            [this](Category category, std::string rank, int starsOverRank) {
                ShowRankOnPositionScreen(category, rank, starsOverRank);
            },
            Arg<Category>("leaderboardID", Category::Multiplayer), Arg<std::string>("rank", "Silver"),
            Arg<int>("starsOverRank", 10))
        .Add(
            "LeaderboardScreenSetMapCount", "Leaderboard Screen Set Map Count",
            [this](int count) {
                // Takes effect just when the leaderboard screen is on top of the stack at the
                // moment the command runs; otherwise the count is dropped.
                if (auto* screen = m_FrontEndViewStateManager ? dynamic_cast<LeaderboardViewState*>(
                                                                    m_FrontEndViewStateManager->PeekState())
                                                              : nullptr)
                    screen->m_DebugMapStatCount = count;
            },
            Arg<int>("count"))
        .Add("LogLumoraInfo", "Log Lumora User Info", [this] { LogLumoraInfo(); });
}

// Shows a made-up score on the progress screen by adding starsOverRank to the threshold of the
// named rank. If that threshold were 200, the default of 10 stars would display a score of 210.
// The rank is taken by value because it is read again after the await.
Task<> DebugManager::ShowRankOnPositionScreen(Category category, std::string rank, int starsOverRank) {
    // Kept as a lambda because the question is asked twice, before and after the request, and the
    // answer can change in between.
    const auto isShowing = [this] {
        return m_FrontEndViewStateManager ? dynamic_cast<LeaderboardProgressScreenViewState*>(
                                                m_FrontEndViewStateManager->PeekState())
                                          : nullptr;
    };
    if (!isShowing())
        co_return;
    const auto ranks = co_await Leaderboards().GetRankingList(category);
    // The user may have left the screen while the ranking list was loading, so the pointer is
    // fetched anew. One kept from before the await could refer to a state that is gone.
    auto* screen = isShowing();
    if (!screen || !ranks)
        co_return;
    // Points into *ranks, so the list has to outlive its use below.
    const auto* named = FindIf(*ranks, [&](const LeaderboardRank& entry) { return entry.Name == rank; });
    if (!named) {
        // A made-up rank would draw a bar that no player can reach.
        Log::Warning(fmt::format("No rank {0} among the {1} ranks", rank, ToString(category)));
        co_return;
    }
    // Fills in just the rank name and the score; the other fields keep their defaults.
    LeaderboardResponseItem row;
    row.Ranking = rank;
    row.Score = named->Threshold + starsOverRank;
    screen->DisplayRankingData(*ranks, row);
}

// Being logged in and having a profile are tested separately, and failing either gives the same
// message. The public profile may also be missing, in which case the name is logged as empty.
void DebugManager::LogLumoraInfo() const {
    const auto& hub = m_Container->Resolve<VLW::Hub::HubManager>();
    const auto* player = hub.PlayerProfile();
    if (!hub.IsHubLoggedIn() || !player) {
        Log::Info("LUMORA not logged in");
        return;
    }
    const auto environment = m_Container->Resolve<VLW::Hub::ILumoraCloudEnvironmentSettingsProvider>()
                                 .LumoraCloudEnvironmentSettings()
                                 .Environment();
    const std::string name = player->PublicProfile ? player->PublicProfile->DisplayName : "";
    Log::Info(fmt::format("LUMORA Profile VellowayID:{0}: DisplayName {1}Lumora Cloud Backend: {2}",
                          player->VellowayId, name, ToString(environment)));
}

// Asks the container on each call instead of keeping a pointer, so this class has no leaderboard
// reference to keep up to date.
LeaderboardManager& DebugManager::Leaderboards() const {
    return m_Container->Resolve<LeaderboardManager>();
}

// Asks for the two boards one after the other, so the multiplayer line comes before the
// single-player one. A board without a row for the player adds no line. The board strings are used
// for the log text alone; the request goes by category.
Task<> DebugManager::LogCurrentRankingInfo() {
    auto& leaderboards = Leaderboards();
    for (const auto& [category, board] : {std::pair{Category::Multiplayer, "corvanta_multiplayer"},
                                          {Category::SinglePlayer, "corvanta_singleplayer"}})
        if (const auto row = co_await leaderboards.GetPlayerCurrentRankingData(category, std::nullopt))
            Log::Info(RankingRow(leaderboards, *row, board));
}

// Logs how many rows came back, not the rows themselves. The requested count is printed next to
// the received one, so a short page shows up: a request for 10 that yields 4 logs both numbers. A
// missing reply gets its own message, which tells it apart from an empty page.
Task<> DebugManager::LogLeaderboardPositions(Category category, int start, int count) {
    const auto reply = co_await Leaderboards().GetLeaderboardPositions(category, start, count);
    if (!reply) {
        Log::Info("LEADER_BOARD null response for GetLeaderboardPositions");
        co_return;
    }
    Log::Info(fmt::format("LEADER_BOARD {0} {1} start {2} count {3}", ToString(category), reply->Items.size(),
                          start, count));
}

// The popup concerns the season that has ended, so the entry removed is the one before the current
// season: in season 7 it is entry 6. The change is made on a local copy and has no effect until it
// is saved.
Task<> DebugManager::ClearSeenEndOfSeasonPopup() {
    auto& stats = m_Container->Resolve<LeaderboardStatsManager>();
    LeaderboardStats current = co_await stats.GetCurrentLeaderboardStats();
    const int season = co_await Leaderboards().GetCurrentSeasonNumber();
    current.SeenSeasonPopup.erase(season - 1);
    stats.SaveLeaderboardStats(current);
    // Reads the stats back after saving, so the log shows what the manager now returns and not the
    // local copy.
    for (const auto& [seen, isSeen] : (co_await stats.GetCurrentLeaderboardStats()).SeenSeasonPopup)
        Log::Info(fmt::format("Seen Season {0} - {1}", seen, isSeen));
}

// Changes nothing: it writes the complete stats as indented JSON, which is useful before and after
// the commands that clear them.
Task<> DebugManager::LogLeaderboardStats() {
    const LeaderboardStats current =
        co_await m_Container->Resolve<LeaderboardStatsManager>().GetCurrentLeaderboardStats();
    Log::Info("LEADERBOARD_STATS " + Json::Write(current, {.Indented = true}));
}

// Saves a default-constructed stats object over the current one. The loaded value is not used;
// awaiting it means the save comes after that load has finished.
Task<> DebugManager::ClearLeaderboardStats() {
    auto& stats = m_Container->Resolve<LeaderboardStatsManager>();
    co_await stats.GetCurrentLeaderboardStats();
    stats.SaveLeaderboardStats({});
}

} // namespace Corvanta
