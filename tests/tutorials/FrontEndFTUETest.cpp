#include "tutorials/FrontEndFTUE.h"

#include "core/data/Json.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "support/game/AppTest.h"
#include "tutorials/FTUEStorage.h"

namespace Corvanta {
namespace {

using State = GameTutorial::State;

/// The menus' tutorial offers, from a first run in an empty data folder.
class FrontEndFTUETest : public AppTest {
protected:
    FrontEndFTUETest() { SkipsTutorials = false; }

    void StartFirstRun(Edition edition = Edition::Desktop()) {
        Launch(edition);
        ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    }
    void SkipTheFirstOffer() {
        User.Press("PlayButton");
        ASSERT_TRUE(Reaches("FTUEPopup"));
        User.Press("SkipButton");
        ASSERT_TRUE(Reaches("PlayMenu"));
        EXPECT_EQ(Record("Kettrim").m_State, State::Skipped);
    }
    GameTutorial Record(std::string_view mapId) {
        return Get<FTUEStorage>().GetTutorialForMap(mapId).value();
    }
    bool Shows(std::string_view text) {
        return User.Answer(R"({"do":"look"})").find(text) != std::string::npos;
    }
};

TEST_F(FrontEndFTUETest, PlayOffersTheKettrimTutorialWhichStartsAgainstFourEasyComputers) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("FTUEPopup"));
    EXPECT_TRUE(Shows("New to the rails?"));
    User.Press("ConfirmButton1");
    ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }));

    const LobbyPtr lobby =
        Get<ILobbyManager>().GetCachedLobbyData(Get<ICurrentLobbyProvider>().CurrentGameId().value());
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->LobbyRoomData.MapName, "Kettrim");
    EXPECT_EQ(lobby->LobbyRoomData.GameName, "Tutorial");
    EXPECT_EQ(lobby->LobbyRoomData.GameMode, GameModeType::Singleplayer);
    EXPECT_EQ(lobby->LobbyRoomData.TimerMode, GameSpeed::Unlimited);
    EXPECT_EQ(lobby->LobbyRoomData.NumberOfPlayers, 5);
    EXPECT_EQ(Record("Kettrim").m_GameId, lobby->GameId);
}

TEST_F(FrontEndFTUETest, SkipGoesOnToThePlayMenuAndIsNotAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    ASSERT_NO_FATAL_FAILURE(SkipTheFirstOffer());
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("PlayMenu"));
}

TEST_F(FrontEndFTUETest, BackOnAnOfferStaysOnTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("FTUEPopup"));
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(10);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    EXPECT_TRUE(Record("Kettrim").IsUnprompted());
}

TEST_F(FrontEndFTUETest, TheGamepadEditionOffersTheTutorialToo) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun(Edition::Controller()));
    ASSERT_NO_FATAL_FAILURE(SkipTheFirstOffer());
}

TEST_F(FrontEndFTUETest, ATutorialWhoseGameIsGoneIsResignedAtStart) {
    Launch();
    GameTutorial kettrim = Record("Kettrim");
    kettrim.m_State = State::InProgress;
    kettrim.m_GameId = "gone";
    Get<FTUEStorage>().SaveTutorial(kettrim);
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    Step(10);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    EXPECT_EQ(Record("Kettrim").m_State, State::Skipped);
    EXPECT_THAT(Logged.Errors,
                testing::Contains("Couldn't find lobby data for the tutorial we want to resume."));
}

TEST_F(FrontEndFTUETest, ATutorialGameThatCannotBeMadeIsReportedAndTheMenusStay) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    Get<FrontEndFTUE>().StartNewTutorial("Nowhere");
    ASSERT_TRUE(Reaches("MessagePopup"));
    EXPECT_THAT(Logged.Errors, testing::Contains("Couldn't start the Nowhere tutorial"));
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
}

} // namespace
} // namespace Corvanta
