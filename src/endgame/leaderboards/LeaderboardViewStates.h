#pragma once

// The front end's leaderboard screens.
#include "endgame/leaderboards/LeaderboardEndOfSeasonPopupViewState.h"
#include "endgame/leaderboards/LeaderboardProgressScreenViewState.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
