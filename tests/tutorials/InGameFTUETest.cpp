#include "tutorials/InGameFTUE.h"

#include "core/data/Json.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/state/GameState.h"
#include "support/game/AppTest.h"
#include "tutorials/FTUEStorage.h"

#include <regex>

namespace Corvanta {
namespace {

using State = GameTutorial::State;
using testing::ElementsAre;

class InGameFTUETest : public AppTest {
protected:
    InGameFTUETest() { SkipsTutorials = false; }

    GameTutorial Record(std::string_view mapId) {
        return Get<FTUEStorage>().GetTutorialForMap(mapId).value();
    }
    InGameFTUE& Ftue() { return Get<InGameFTUE>(); }
    bool IsShowing(std::string_view page) {
        return Ftue().IsTutorialOpen() &&
               User.Answer(R"({"do":"look"})").find(std::string(page)) != std::string::npos;
    }

    void AcceptTheTutorialFromPlay() {
        Launch();
        ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
        User.Press("PlayButton");
        ASSERT_TRUE(Reaches("FTUEPopup"));
        User.Press("ConfirmButton1");
        ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }));
    }
};

TEST_F(InGameFTUETest, TheTutorialGameLetsAComputerMoveFirstAndShowsItsTicketsPopupOnce) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    EXPECT_EQ(Record("Kettrim").m_State, State::InProgress);
    ASSERT_TRUE(StepUntil([&] { return Get<GameState>().PlayerTurnOrder.size() == 5; }));
    EXPECT_THAT(Get<GameState>().PlayerTurnOrder,
                ElementsAre(PlayerIdType::Player2, PlayerIdType::Player1, PlayerIdType::Player3,
                            PlayerIdType::Player4, PlayerIdType::Player5));

    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    EXPECT_TRUE(Record("Kettrim").Steps.at("m_IsObjectivePopupSeen"));
    // Asked again while it is open, it waits; once seen, it is not shown again.
    Task<bool> again = Ftue().TryShowKettrimObjectivePopup();
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return again.IsDone(); }));
    EXPECT_TRUE(again.Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

// The fixed seed and turn order make every first tutorial the same game, whoever plays it.
TEST_F(InGameFTUETest, TwoEmptyFoldersThatAcceptTheTutorialGetTheSameDeal) {
    std::vector<std::string> deals;
    for (int folder = 0; folder < 2; ++folder) {
        App.reset();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path))
            std::filesystem::remove_all(entry);
        ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
        ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
        // The deal, not when it was dealt nor under which id.
        const std::string dump =
            std::string(Json::Read<Json::Object>(User.Answer(R"({"do":"game"})")).at("dump").as_string());
        const std::string gameId = Get<ICurrentLobbyProvider>().CurrentGameId().value();
        deals.push_back(std::regex_replace(std::regex_replace(dump, std::regex("TurnStartTime: [^\\n]*"), ""),
                                           std::regex(gameId), "GAME"));
    }
    EXPECT_EQ(deals[0], deals[1]);
}

TEST_F(InGameFTUETest, ARequestWhileAPopupIsOpenIsShownWhenItCloses) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Your tickets"); }, 60));
    Task<bool> tickets = Ftue().TryShowKettrimTicketsIncompletePopup();
    EXPECT_FALSE(Record("Kettrim").Steps.at("m_IsTicketsPopupSeen"));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("More tickets?"); }));
    EXPECT_FALSE(tickets.IsDone());
    User.Press("Button2");
    ASSERT_TRUE(StepUntil([&] { return tickets.IsDone(); }));
    EXPECT_FALSE(tickets.Result());
    // The other ticket popup shares the flag.
    EXPECT_TRUE(Ftue().TryShowKettrimTicketsCompletedPopup().Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

TEST_F(InGameFTUETest, AHintMapAsksAtTheStartAndADeclineEndsItsHints) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    StartLocalGame(GameModeType::Singleplayer, 2, "Dunmarrow");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Welcome to Dunmarrow"); }, 60));
    EXPECT_TRUE(Record("Dunmarrow").Steps.at("m_IsStartGameHintSeen"));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return Record("Dunmarrow").m_State == State::Skipped; }));
    EXPECT_TRUE(Ftue().TryShowDunmarrowPickTicketsHint().Result());
    EXPECT_FALSE(Ftue().IsTutorialOpen());
}

TEST_F(InGameFTUETest, AnAcceptedHintMapGoesOnWithItsHints) {
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    StartLocalGame(GameModeType::Singleplayer, 2, "Dunmarrow");
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Welcome to Dunmarrow"); }, 60));
    User.Press("Button2");
    ASSERT_TRUE(StepUntil([&] { return Record("Dunmarrow").m_State == State::InProgress; }));
    ASSERT_TRUE(StepUntil([&] { return IsShowing("Choosing tickets"); }, 60));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return !Ftue().IsTutorialOpen(); }));
}

} // namespace
} // namespace Corvanta
