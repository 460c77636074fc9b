#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "support/game/TestServices.h"

namespace Corvanta {

/// The leaderboards of a device on which the account is signed in, over the services' network.
struct SignedInBoards {
    explicit SignedInBoards(const std::string& accountId = "ann") {
        Hub.Account.emplace().VellowayId = accountId;
        Boards.Construct(Hub, Services.NetworkIds, nullptr);
    }

    TestServices Services;
    FakeHub Hub;
    LeaderboardManager Boards;
};

} // namespace Corvanta
