#include "frontend/start/FrontEndLobbyHelper.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"
#include "app/switches/Edition.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "frontend/MenuStackTest.h"
#include "frontend/popups/MessagePopup.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/content/DataProvider.h"
#include "session/IGameExit.h"

namespace Corvanta {
namespace {

using testing::Contains;
using Type = FrontEndViewStateType;

class FrontEndLobbyHelperTest : public MenuStackTest {
protected:
    void SetUp() override {
        LaunchToMainMenu();
        Logged.Errors.clear();
    }

    FrontEndLobbyHelper& Helper() { return Get<FrontEndLobbyHelper>(); }

    LobbyPtr StartedGame() {
        auto& lobbies = Get<ILobbyManager>();
        const GameSetupInformation setup{.MapName = "Brennor",
                                         .GameMode = GameModeType::Singleplayer,
                                         .NumberOfPlayers = 2,
                                         .TimerMode = GameSpeed::Unlimited};
        LobbyPtr lobby = lobbies
                             .CreateGameAsync(setup, LobbyVisibility::InviteOnly,
                                              Get<DataProvider>().m_CosmeticData.GetDefault(), "", false)
                             .Result();
        lobby = lobbies.AddAIPlayer(lobby->GameId, AIPlayerType::Easy, false, {}).Result();
        return lobbies.MarkGameAsStartedAsync(lobby->GameId).Result();
    }
};

TEST_F(FrontEndLobbyHelperTest, AnErrorIsExplainedByItsKind) {
    const struct {
        std::exception_ptr error;
        const char* title;
    } cases[] = {
        {std::make_exception_ptr(Plexor::Values::Lobby::LobbyDoesNotExistException()),
         "PopUps/Text/InvalidGame_Title"},
        {std::make_exception_ptr(GameRemovedException()), "CompanionApp/Title/GameRemoved"},
        {std::make_exception_ptr(std::runtime_error("cut")), "PopUps/Text/Disconnected_Title"},
        {nullptr, "PopUps/Text/Disconnected_Title"},
    };
    for (const auto& test : cases) {
        bool isCancelled = false;
        FrontEndLobbyHelper::ShowErrorMessage(Menus().PushState<MessagePopup>(), test.error,
                                              [&] { isCancelled = true; });
        Step();
        EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), Localisation::Translate(test.title))) << test.title;
        EXPECT_FALSE(User.FindTarget("ConfirmButton"));
        User.Press("CancelButton");
        EXPECT_TRUE(isCancelled);
        EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);
    }
}

TEST_F(FrontEndLobbyHelperTest, AFinishedGameIsNotResumedAndOneInProgressIsLoaded) {
    LobbyPtr finished = StartedGame();
    finished->LobbyState = LobbyState::GameFinished;
    Helper().ResumeGame(finished).Result();
    EXPECT_THAT(Logged.Warnings, Contains("ResumeGame - Tried to resume a game that no longer exists."));
    EXPECT_EQ(Menus().TopStateType(), Type::MainMenu);

    Helper().ResumeGame(StartedGame());
    EXPECT_TRUE(StepUntil([] { return Corvanta::Contains(SceneNames(), std::string("GameScene")); }))
        << testing::PrintToString(SceneNames());
    Logged.Warnings.clear();
}

// No phone reaches this machine's loopback, by any of its names; any other host may be one that it reaches.
TEST(CompanionServer, OnlyAnAddressOffLoopbackIsOneThatPhonesCanReach) {
    const std::pair<const char*, bool> cases[] = {
        {"http://127.0.0.1:8460", false},       {"http://127.0.1.1:8460", false},
        {"http://localhost:8460", false},       {"http://LocalHost", false},
        {"http://[::1]:8460", false},           {"http://192.168.1.20:8460", true},
        {"https://corvanta.example.org", true}, {"http://[fd00::20]:8460", true},
    };
    for (const auto& [url, isReachable] : cases) {
        ServiceAddresses::SetServerUrl(url);
        EXPECT_EQ(FrontEndLobbyHelper::CanPhonesReachServer(), isReachable) << url;
    }
    ServiceAddresses::Reset();
}

} // namespace
} // namespace Corvanta
