#include "multiplayer/invites/NativeInviteManager.h"

#include "app/storage/StorageManager.h"
#include "core/data/Lists.h"
#include "engine/system/Screen.h"
#include "engine/system/StoredSettings.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/popups/NativeInviteRequirementView.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "multiplayer/records/LobbyData.h"
#include "support/game/FakeHub.h"
#include "support/game/OnlineAppTest.h"
#include "ui/platforms/Platform.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A platform on which the player has just accepted an invitation, handed out once as the real ones do.
class InvitingPlatform : public Platform {
public:
    std::string Pending;
    std::string PopGameParameters() override { return std::exchange(Pending, ""); }
};

/// Invitations accepted outside the game, on the real services, with the player signed in or not.
class NativeInviteManagerTest : public OnlineAppTest {
protected:
    /// From now on the platform is one on which the player accepts invitations.
    void LaunchSignedIn(Edition edition = Edition::Desktop()) {
        OnlineAppTest::LaunchSignedIn(edition);
        Invitations = &Platform::Init<InvitingPlatform>({Get<StoredSettings>(), DataFolder.Path.string()});
    }

    std::string BensLobby(WirePlayer& ben) {
        return OpenPublicLobby(ben, {.MapName = "Kettrim",
                                     .GameMode = GameModeType::Multiplayer,
                                     .NumberOfPlayers = 3,
                                     .TimerMode = GameSpeed::Normal,
                                     .MultiplayerVersion = 7});
    }
    bool IsInLobby(const std::string& gameId) {
        if (User.CurrentScreen() != "GameLobbyUIMenu")
            return false;
        const LobbyPtr shown = Get<GameLobbyUIMenu>().Lobby();
        return shown && shown->GameId == gameId && shown->IsPlayer(MyId());
    }
    /// Signed out, on a device where the terms are accepted and cross-play's offer was answered.
    void SignOutWithEverythingAnswered() {
        Hub().Account.reset();
        Get<FrontEndSetupInformation>().HasSeenConsoleStartUpScene = true;
        Get<StorageManager>().SetBool("SeenCrossplayPopup", true);
    }
    int WarningsWith(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            Logged.Warnings, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    InvitingPlatform* Invitations = nullptr;
};

TEST_F(NativeInviteManagerTest, AnInvitationToAWaitingLobbyOpensItOverTheMainMenuWithThePlayerSeated) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    const std::string bens = BensLobby(ben);
    Invitations->Pending = "+lobby " + bens;
    ASSERT_TRUE(StepUntil([&] { return IsInLobby(bens); })) << "at " << User.CurrentScreen();
    const IFrontEndViewState* below = Get<FrontEndController>().PeekPreviousState();
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->m_StateType(), FrontEndViewStateType::MainMenu) << "back leads to the main menu";
    const Json::Value held = ben.Call("RequestsLobby", {{"GameId", bens}}).Parsed();
    EXPECT_THAT(Json::Serialize(held), HasSubstr(MyId())) << "the service holds the seat";
    Logged.Errors.clear();
}

TEST_F(NativeInviteManagerTest, AnInvitationToAStartedGameIsRefusedAndThePlayerStaysWhereTheyAre) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    const std::string bens = BensLobby(ben);
    Json::Value seated = Member(ben, true);
    seated.as_object()["PlayerIdType"] = 1;
    ASSERT_EQ(ben.Call("UpdatesUserData", {{"GameId", bens}, {"UserData", seated}}).Status, 200);
    const WireReply started = ben.Call("StartsGame", {{"GameId", bens}});
    ASSERT_EQ(started.Status, 200) << started.Body;
    Invitations->Pending = "+lobby " + bens;
    ASSERT_TRUE(StepUntil([&] { return WarningsWith("is not in the state [WaitingForPlayers]") == 1; }));
    Step(30);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    EXPECT_THAT(Logged.Warnings,
                Contains(fmt::format("NativeInviteManager: JoinGame: Lobby [{0}] is not in the "
                                     "state [WaitingForPlayers] but in the state "
                                     "[GameInProgress]",
                                     bens)));
    Logged.Warnings.clear();
}

// The prompt comes once; the invitation is kept meanwhile, so signing in later still joins.
TEST_F(NativeInviteManagerTest, SignedOutThePlayerIsAskedOnceAndSigningInLaterJoins) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    const std::string bens = BensLobby(ben);
    const PublicProfileSummaryData me = *Hub().Account;
    SignOutWithEverythingAnswered();
    Invitations->Pending = "+lobby " + bens;
    ASSERT_TRUE(Reaches("MessagePopup"));
    EXPECT_TRUE(Shows(Localisation::Translate("Console/Text/NeedLumoraToJoinGame")));
    Picture("native-invite-sign-up");
    User.Press("CancelButton");
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(120);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu") << "asked only once";
    EXPECT_TRUE(Get<NativeInviteManager>().IsHoldingInvitation());

    Hub().Account = me;
    ASSERT_TRUE(StepUntil([&] { return IsInLobby(bens); })) << "at " << User.CurrentScreen();
    Logged.Errors.clear();
}

/// Whether the time for "Keep this resolution?" runs out while another prompt lies over it.
class PromptOverTheCountdown : public NativeInviteManagerTest, public testing::WithParamInterface<bool> {};

// An invitation's prompt that comes over "Keep this resolution?" keeps its own words while the question
// counts on beneath it. Gone before the time is up, it leaves the question with its count; still there when
// the time is up, it stays, the old size comes back and the question closes once the prompt has gone.
TEST_P(PromptOverTheCountdown, KeepsItsOwnWordsAndTheQuestionItsTime) {
    const bool isTimeUp = GetParam();
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    const std::string bens = BensLobby(ben);
    SignOutWithEverythingAnswered();
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    User.Press("DisplayTab");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("DisplayLeftButton").has_value(); }, 1));
    const glm::ivec2 old(Screen::Width(), Screen::Height());
    const auto countdown = [&](int seconds) {
        return Localisation::Translate("PopUps/Text/ChangeDisplaySettings_Body",
                                       {{"Seconds", std::to_string(seconds)}});
    };
    const auto showsACount = [&] {
        return std::ranges::any_of(std::views::iota(1, 16),
                                   [&](int seconds) { return Shows(countdown(seconds)); });
    };
    ASSERT_TRUE(Opens("DisplayLeftButton", "MessagePopup"));
    EXPECT_TRUE(Shows(countdown(15)));

    Invitations->Pending = "+lobby " + bens;
    const std::string prompt = Localisation::Translate("Console/Text/NeedLumoraToJoinGame");
    ASSERT_TRUE(StepUntil([&] { return Shows(prompt); }, 3));
    Step((isTimeUp ? 16 : 2) * 60);
    EXPECT_TRUE(Shows(prompt)) << "the prompt lost its words, or went without an answer";
    User.Press("CancelButton");
    Step(2);
    if (isTimeUp) {
        EXPECT_EQ(glm::ivec2(Screen::Width(), Screen::Height()), old);
        EXPECT_EQ(User.CurrentScreen(), "SettingsMenu");
        EXPECT_FALSE(showsACount()) << "the question outlived its time";
    } else {
        EXPECT_TRUE(showsACount()) << "the question lost its count";
        EXPECT_NE(glm::ivec2(Screen::Width(), Screen::Height()), old);
    }
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheTime, PromptOverTheCountdown, testing::Bool(),
                         [](const auto& info) { return info.param ? "TimeUp" : "AnsweredInTime"; });

TEST_F(NativeInviteManagerTest, ATextThatIsNoInvitationIsDroppedSoTheNextOneIsRead) {
    LaunchSignedIn();
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    const std::string bens = BensLobby(ben);
    for (const char* text : {"+lobby", "+party x"}) {
        Invitations->Pending = text;
        Step(2);
        EXPECT_FALSE(Get<NativeInviteManager>().IsHoldingInvitation()) << text;
    }
    EXPECT_EQ(WarningsWith("Dropping a text that is no invitation"), 2);
    Invitations->Pending = "+lobby " + bens;
    ASSERT_TRUE(StepUntil([&] { return IsInLobby(bens); }));
    Logged.Warnings.clear();
    Logged.Errors.clear();
}

// In a game the table's own popup asks, and its confirm button leaves the game for the hub. The table
// listens for that only where a gamepad plays.
TEST_F(NativeInviteManagerTest, SignedOutDuringAGameTheTablesPopupOffersToLeaveForTheHub) {
    LaunchSignedIn(Edition::Controller());
    WirePlayer ben = Stranger("ben@example.org", "Ben");
    const std::string bens = BensLobby(ben);
    SignOutWithEverythingAnswered();
    StartLocalGame(GameModeType::Singleplayer, 2);
    Invitations->Pending = "+lobby " + bens;
    ASSERT_TRUE(StepUntil([&] { return Get<NativeInviteRequirementView>().IsPopupOpen(); }));
    EXPECT_TRUE(Shows(Localisation::Translate("Console/Text/NeedLumoraToJoinGame")));
    EXPECT_FALSE(Shows(Localisation::Translate("Console/Text/NeedInternetAndLumoraToJoinGame")));
    Picture("native-invite-in-game");
    User.Press("ConfirmButton");
    EXPECT_FALSE(Get<NativeInviteRequirementView>().IsPopupOpen());
    ASSERT_TRUE(ReachesMenus()) << "the player leaves the game to sign in";
    Logged.Errors.clear();
}

} // namespace
} // namespace Corvanta
