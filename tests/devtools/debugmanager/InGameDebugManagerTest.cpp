#include "devtools/debugmanager/InGameDebugManager.h"

#include "ai/debug/AIDebugOverlay.h"
#include "devtools/console/DeveloperConsole.h"
#include "engine/scene/Scenes.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class InGameDebugManagerTest : public AppTest {
protected:
    void SetUp() override {
        LaunchToMenus(Edition::Desktop().ForDevelopment());
        StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
        ASSERT_TRUE(StepUntil([&] { return Console().Find("GiveLocalPlayerCards") != nullptr; }));
    }

    DeveloperConsole& Console() { return Get<DeveloperConsole>(); }
    InGameDebugManager& Manager() {
        return *Scenes::Find("GameScene").Root().GetComponentInChildren<InGameDebugManager>();
    }
    CardList& Hand() {
        return Get<GameState>().GetPlayerGameState(Get<LocalPlayerManager>().PlayerId)->TrainCards;
    }
};

TEST_F(InGameDebugManagerTest, GivesCardsOnlyOfAColourNamedExactly) {
    const size_t before = Hand().size();
    Console().Run("GiveLocalPlayerCards red");
    EXPECT_THAT(Logged.Warnings, Contains("Failed to Parse red as train colour"));
    EXPECT_EQ(Hand().size(), before);
    Console().Run("GiveLocalPlayerCards Red");
    ASSERT_EQ(Hand().size(), before + 10);
    EXPECT_EQ(std::count(Hand().end() - 10, Hand().end(), TrainColourType::Red), 10);
    Console().Run("GiveLocalPlayerCardsNumbered 3 Blue");
    EXPECT_EQ(Hand().back(), TrainColourType::Blue);
    EXPECT_EQ(Hand().size(), before + 13);
}

TEST_F(InGameDebugManagerTest, TheOverlayShowsTheLinesThatAreSwitchedOn) {
    EXPECT_THAT(Manager().OverlayLines(), IsEmpty());
    Console().Run("ShowTurnNumber true");
    EXPECT_THAT(Manager().OverlayLines(), IsEmpty()); // The overlay itself is still off.
    Console().Run("ShowTurnTimerData true");
    EXPECT_TRUE(Manager().m_ShowDebugGUI);
    EXPECT_EQ(Manager().OverlayLines().size(), 2u);
    Console().Run("ShowTurnTimerData false");
    EXPECT_TRUE(Manager().m_ShowDebugGUI);
    EXPECT_THAT(Manager().OverlayLines(), ElementsAre(HasSubstr("Turns started")));
}

TEST_F(InGameDebugManagerTest, LogsTheLobbysPlayersAndDrivesTheTablesViews) {
    Console().Run("LogCurrentUsersLobbyData");
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("Lobby Users Lobby Owner ")));
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("IsAI:true")));
    for (const char* line :
         {"SlideHandOut", "SlideHandIn", "ClearPlacedRoutes", "StopAllClaimedRouteHighlights",
          "ReshuffleDeck 3", "SlideOpponentPanelsOut", "SlideOpponentPanelsIn"})
        EXPECT_NO_THROW(Console().Run(line)) << line;
    Step(120);
}

TEST_F(InGameDebugManagerTest, TogglesTheComputerPlayersOverlay) {
    const bool before = AIDebugOverlay::IsShowingOverlays();
    Console().Run("AI_overlay");
    EXPECT_NE(AIDebugOverlay::IsShowingOverlays(), before);
    Console().Run("AI_overlay");
    EXPECT_EQ(AIDebugOverlay::IsShowingOverlays(), before);
}

TEST_F(InGameDebugManagerTest, OffersTheRunningGamesFilesForSaving) {
    std::vector<std::string> names;
    for (const auto& file : Console().SaveFiles())
        names.push_back(file.Name);
    EXPECT_THAT(names, ElementsAre("BuildMetadata.json", "LogFile.txt", "GameState.txt",
                                   "NetworkGameEvents.txt", "NetworkTraffic.txt"));
    EXPECT_THAT(Console().SaveFiles()[3].Content, HasSubstr("TEST_GAME"));
    EXPECT_TRUE(Console().SaveFiles()[3].IsJson);
}

} // namespace
} // namespace Corvanta
