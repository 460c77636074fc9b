#include "ai/AIThinkingTime.h"

#include "multiplayer/records/LobbyData.h"
#include "support/Frames.h"
#include "support/rules/TestTables.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

// A computer that poses as a person pauses before each move that the table has a row for, for a time drawn
// anew each time between the row's two bounds; anybody else, and a move without a row, waits for nothing.
TEST(AIThinkingTime, ADisguisedComputersPauseStaysWithinItsRowAndNobodyElsePauses) {
    TestTables tables;
    tables.Tables["DisguisedAIThinkingTimes"] =
        R"([{"GamePhase": "ShowClaimRoute", "MinTimeSecs": 0.5, "MaxTimeSecs": 1.5}])";
    DataProvider provider = tables.MakeProvider();
    GameState state;
    state.LobbyData = std::make_shared<LobbyData>();
    LobbyUserData computer =
        LobbyUserData::CreateAI("ai", "Rosalind", AIPlayerType::Medium, {}, PlayerIdType::Player2);
    computer.PlayerType = PlayerType::DisguisedAI;
    state.LobbyData->UserData["ai"] = computer;
    state.LobbyData->UserData["ada"] =
        LobbyUserData::CreatePlayer("ada", "Ada", {}, "", "", PlayerIdType::Player1, true);
    state.LobbyData->UserData["easy"] =
        LobbyUserData::CreateAI("easy", "Kit", AIPlayerType::Easy, {}, PlayerIdType::Player3);
    const AIThinkingTime thinking(state, provider);

    state.ActingPlayerId = PlayerIdType::Player2;
    int shortest = INT32_MAX, longest = 0;
    for (int move = 0; move < 60; ++move) {
        const Task<> pause = thinking.WaitIfNeeded(GameViewStateType::ShowClaimRoute);
        int frames = 0;
        for (; pause.IsRunning() && frames < 600; ++frames)
            RunFrames(1);
        ASSERT_TRUE(pause.IsSucceeded());
        shortest = std::min(shortest, frames);
        longest = std::max(longest, frames);
    }
    // At sixty frames a second; a wait ends on the first frame at or after its time.
    EXPECT_GE(shortest, 30);
    EXPECT_LE(longest, 91);
    EXPECT_LT(shortest, longest) << "the pause is drawn anew each time";
    EXPECT_TRUE(thinking.WaitIfNeeded(GameViewStateType::ShowBuildStation).IsSucceeded());

    for (const PlayerIdType other : {PlayerIdType::Player1, PlayerIdType::Player3}) {
        state.ActingPlayerId = other;
        EXPECT_TRUE(thinking.WaitIfNeeded(GameViewStateType::ShowClaimRoute).IsSucceeded())
            << ToString(other);
    }
}

} // namespace
} // namespace Corvanta
