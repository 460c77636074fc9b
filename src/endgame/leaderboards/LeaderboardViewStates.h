#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "frontend/stack/NoticeViewState.h"

namespace Corvanta {

/// The player's way through the ranks, and what the next one brings.
// TODO: Build the ranks' progress; until then the screen is a notice that says it is not there yet.
class LeaderboardProgressScreenViewState
    : public NoticeViewState<FrontEndViewStateType::LeaderboardProgressScreen> {
public:
    LeaderboardProgressScreenViewState() : NoticeViewState("Menus/Leaderboards/Progress") {}
};

/// Shows how the player finished a leaderboard season, in each category they played.
// TODO: Build the season's hall of fame; until then the popup is a notice that says it is not there yet.
class LeaderboardEndOfSeasonPopupViewState
    : public NoticeViewState<FrontEndViewStateType::LeaderboardEndOfSeasonPopup> {
public:
    LeaderboardEndOfSeasonPopupViewState() : NoticeViewState("Menus/Leaderboards/SeasonEnd") {}

    void DisplayPopup(const LeaderboardReply<LeaderboardResponseItem>& /*singlePlayer*/,
                      const LeaderboardReply<LeaderboardResponseItem>& /*multiplayer*/, int /*season*/) {}
};

} // namespace Corvanta
