#include "tutorials/FrontEndFTUE.h"

#include "core/data/Json.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "tutorials/TutorialAppTest.h"

namespace Corvanta {
namespace {

using State = GameTutorial::State;

/// The menus' tutorial offers, from a first run in an empty data folder.
class FrontEndFTUETest : public TutorialAppTest {
protected:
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
    /// The lobby of the game that the press before has started, once its scene is open; none if it never
    /// opens.
    LobbyPtr StartedGame() {
        if (!StepUntil([] { return SceneNames().back() == "GameScene"; }))
            return nullptr;
        return Get<ILobbyManager>().GetCachedLobbyData(Get<ICurrentLobbyProvider>().CurrentGameId().value());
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
    const LobbyPtr lobby = StartedGame();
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
    // Nor by a map that gives hints, whose Next would offer the same tutorial again.
    Task<bool> offer = Get<FrontEndFTUE>().TryPromptTutorial("Rookhallow");
    ASSERT_TRUE(offer.IsDone());
    EXPECT_FALSE(offer.Result());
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

// Asking at the start is for a tutorial that the program's end broke off. One the player quit on purpose is
// not asked about again there, and the menus come at once; it is still carried on from Play.
TEST_F(FrontEndFTUETest, ATutorialQuitOnPurposeIsNotOfferedAgainAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    // Past the first step's popup, to the menu.
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("Button1").has_value(); }, 60));
    User.Press("Button1");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("SettingsButton").has_value(); }, 10));
    User.Press("SettingsButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("QuitButton").has_value(); }))
        << User.CurrentScreen() << ": " << User.Answer(R"({"do":"look"})");
    User.Press("QuitButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesMenus());
    EXPECT_EQ(Record("Kettrim").m_State, State::InProgress);

    // With no server to keep the age check's answer, the first screens come again.
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
    Step(30);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    EXPECT_FALSE(Shows("Tutorial in progress"));
    EXPECT_TRUE(User.FindTarget("PlayButton"));
}

// A tutorial that the program's end broke off is offered at the next start, over the whole main menu: its
// saved games, the tutorial's among them, are behind the offer already.
TEST_F(FrontEndFTUETest, ATutorialBrokenOffIsOfferedAtTheNextStartOverTheWholeMenu) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTutorialFromPlay());
    Step(60);
    Launch();
    ASSERT_NO_FATAL_FAILURE(PassTheAgeGate());
    User.Press("TermsToggle");
    User.Press("PrivacyToggle");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("FTUEPopup"));
    Step(60);
    Picture("broken-off-offered");
    EXPECT_TRUE(Shows("Tutorial in progress"));
    EXPECT_THAT(VisibleTexts(), testing::Contains("My games")) << "the menu behind the offer is not whole";
    User.Press("SkipButton");
    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_TRUE(User.FindTarget("MyGamesButton"));
}

TEST_F(FrontEndFTUETest, ATutorialGameThatCannotBeMadeIsReportedAndTheMenusStay) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    Get<FrontEndFTUE>().StartNewTutorial("Nowhere");
    ASSERT_TRUE(Reaches("MessagePopup"));
    EXPECT_THAT(Logged.Errors, testing::Contains("Couldn't start the Nowhere tutorial"));
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
}

// Its one way on is its main action; once skipped, no map offers the basic tutorial again.
TEST_F(FrontEndFTUETest, AHintMapOffersTheBasicTutorialUntilItIsSkipped) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    Task<bool> offer = Get<FrontEndFTUE>().TryPromptTutorial("Dunmarrow");
    ASSERT_TRUE(Reaches("FTUEPopup"));
    EXPECT_TRUE(Shows("Your first game?"));
    EXPECT_FALSE(User.FindTarget("ConfirmButton1"));
    EXPECT_TRUE(User.FindTarget("ConfirmButton2"));
    Step(30);
    Picture("hint-map-offer");
    User.Press("SkipButton");
    ASSERT_TRUE(Reaches("MainMenu"));
    ASSERT_TRUE(offer.IsDone());
    EXPECT_FALSE(offer.Result());
    EXPECT_EQ(Record("Kettrim").m_State, State::Skipped);
    EXPECT_TRUE(Record("Kettrim").Steps.at("m_BasicTutorialPromptSeen"));
    EXPECT_TRUE(Record("Dunmarrow").IsUnprompted());
    for (const char* map : {"Dunmarrow", "Grisvald"}) {
        Task<bool> again = Get<FrontEndFTUE>().TryPromptTutorial(map);
        ASSERT_TRUE(again.IsDone()) << map;
        EXPECT_FALSE(again.Result()) << map;
    }
}

// Once the basic tutorial is behind the player, Brennor's offer speaks of Brennor, whose tutorial is what it
// starts, and not of the first tutorial's map.
TEST_F(FrontEndFTUETest, BrennorsOfferAfterTheBasicTutorialNamesBrennor) {
    ASSERT_NO_FATAL_FAILURE(StartFirstRun());
    GameTutorial basic = Record("Kettrim");
    basic.m_State = State::Completed;
    Get<FTUEStorage>().SaveTutorial(basic);
    Task<bool> offer = Get<FrontEndFTUE>().TryPromptTutorial("Brennor");
    ASSERT_TRUE(Reaches("FTUEPopup"));
    EXPECT_TRUE(Shows("A new map: Brennor"));
    EXPECT_FALSE(Shows("Kettrim"));
    Picture("brennor-offer");
    User.Press("ConfirmButton1");
    const LobbyPtr lobby = StartedGame();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->LobbyRoomData.MapName, "Brennor");
}

} // namespace
} // namespace Corvanta
