#include "app/scenes/GameExitManager.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/records/LobbyUserData.h"
#include "play/RemoteDevice.h"
#include "rules/state/GameState.h"
#include "server/hub/Outbox.h"
#include "session/GameViewManager.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/AppTest.h"
#include "support/game/ScriptedPlayer.h"
#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"
#include "tutorials/FTUEStorage.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// The desktop program against a real server, its player signing up through the hub's own screens.
class HubAccountsFromMenus : public AppTest {
protected:
    /// From the hub's welcome to the code's screen of an address without a password, through the privacy
    /// consent the first time.
    /// Types the player's address where the hub asks for it, and goes on to the mailed code.
    void GiveTheAddress() {
        Step(5);
        User.Press("EmailInputField");
        User.Type(Address);
        User.Press("NextButton");
        ASSERT_TRUE(Reaches("ContinueWithEmail_EnterRemoteLoginCode_CreateAccount")) << User.CurrentScreen();
    }

    /// From the code's screen of a new address, a password in place of the code, at the screen that waits
    /// for the mailed link.
    void ChoosesAPassword() {
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("UsePasswordButton").has_value(); }));
        User.Press("UsePasswordButton");
        ASSERT_TRUE(Reaches("ContinueWithEmail_CreateAccount"));
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("Password1InputField").has_value(); }));
        EXPECT_TRUE(Contains(VisibleTexts(), Address));
        for (const char* field : {"Password1InputField", "Password2InputField"}) {
            User.Press(field);
            User.Type("bea's own 42");
        }
        User.Press("CreateAccountButton");
        ASSERT_TRUE(Reaches("CheckEmail"));
        Step(5);
    }

    void FromTheWelcomeToTheCode() {
        User.Press("ContinueWithEmailButton");
        ASSERT_TRUE(StepUntil([&] {
            const std::string screen = User.CurrentScreen();
            return screen == "PrivacyConsent" || screen == "ContinueWithEmail_Address";
        }));
        if (User.CurrentScreen() == "PrivacyConsent") {
            ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ApproveButton").has_value(); }));
            User.Press("ApproveButton");
            ASSERT_TRUE(Reaches("ContinueWithEmail_Address"));
        }
        ASSERT_NO_FATAL_FAILURE(GiveTheAddress());
    }

    /// On the name's screen, the name typed in place of the one there, and saved.
    void TypesANewName(const std::string& name) {
        RetypesTheName(name);
        User.Press("SaveButton");
    }
    /// The name typed in place of the one in the field.
    /// The display name that the service holds for the signed-in account.
    std::string ServerName() {
        return std::string(CallHub("LoginWithToken", {}, MyToken())
                               .at("PlayerProfile")
                               .at("PublicProfile")
                               .at("DisplayName")
                               .as_string());
    }

    void RetypesTheName(const std::string& name) {
        User.Press("NameInputField");
        User.Key("End");
        for (int key = 0; key < 30; ++key)
            User.Key("Backspace");
        User.Type(name);
    }

    /// From the profile, a search for a friend code, until the service has answered one way or the other.
    void SearchesByFriendCode(const std::string& code) {
        User.Press("AddFriendByCodeButton");
        ASSERT_TRUE(Reaches("AddFriend"));
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("FriendNameInputField").has_value(); }));
        User.Press("FriendNameInputField");
        User.Type(code);
        User.Press("SearchButton");
        (void)StepUntil([&] {
            return User.FindTarget("AddFriendButton") ||
                   Contains(VisibleTexts(),
                            Localisation::Translate("Lumora/Social/AddFriend/ErrorNeedsParent"));
        });
    }

    /// From the first start to the hub's welcome, remembering the name that the menu showed.
    void FromTheFirstStartToTheWelcome() {
        Launch(Kind, Server.Url());
        PassTheFirstRun();
        NameBeforeSignUp = User.FindTarget("LumoraButton")->Text;
        User.Press("LumoraButton");
        ASSERT_TRUE(Reaches("Welcome"));
    }

    /// From the first start to the screen of the code mailed to `Address`.
    void FromTheFirstStartToTheCode() {
        ASSERT_NO_FATAL_FAILURE(FromTheFirstStartToTheWelcome());
        ASSERT_NO_FATAL_FAILURE(FromTheWelcomeToTheCode());
    }

    /// From the first start through the mailed code: the date that the first start gave is the hub's too,
    /// so the code's screen leads on without asking it again.
    void SignUpThroughTheCode() {
        ASSERT_NO_FATAL_FAILURE(FromTheFirstStartToTheCode());
        User.Press("CodeInputField");
        User.Type(MailedCode(Server, Address));
        User.Press("EnterButton");
    }

    /// A grown-up's new account, at the hub's profile.
    void SignInThroughTheHub() {
        ASSERT_NO_FATAL_FAILURE(SignUpThroughTheCode());
        ASSERT_TRUE(Reaches("CreateProfile")) << User.CurrentScreen();
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
        User.Press("ConfirmButton");
        ASSERT_TRUE(Reaches("Profile"));
        ASSERT_TRUE(Get<HubManager>().IsHubLoggedIn());
    }

    /// A child's new account, born in 2015 by the first start's question, on the screen that waits for the
    /// parent at parent@example.org.
    void AChildWaitsForTheParent() {
        Address = "kid@example.org";
        BirthYear = 2015;
        ASSERT_NO_FATAL_FAILURE(SignUpThroughTheCode());
        ASSERT_TRUE(Reaches("ParentVerificationEmailAddress")) << User.CurrentScreen();
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ParentEmailInputField").has_value(); }));
        User.Press("ParentEmailInputField");
        User.Type("parent@example.org");
        User.Press("NextButton");
        ASSERT_TRUE(Reaches("ParentVerification"));
        Step(5);
    }

    /// The parent's answer on the page of the last link that the parent was mailed: the permissions ticked,
    /// as a form's fields such as "&Lumora.Friends=on".
    void TheParentAnswers(const std::string& ticked) {
        const std::string code = LastLinkCode("parent@example.org");
        ASSERT_FALSE(code.empty());
        WireClient parent(Server.Url());
        parent.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        ASSERT_EQ(
            parent.Send("POST", "/account/consent", FormKeyOf(Server, "/account/consent?c=" + code) + ticked)
                .Status,
            303);
    }

    /// A child whose parent allowed the account and nothing else, her first profile confirmed.
    void AChildAllowedTheAccountAloneAtHerProfile() {
        ASSERT_NO_FATAL_FAILURE(AChildWaitsForTheParent());
        ASSERT_NO_FATAL_FAILURE(TheParentAnswers("&Lumora.AccountCreation=on"));
        ASSERT_TRUE(Reaches("CreateProfile"));
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
        User.Press("ConfirmButton");
        ASSERT_TRUE(Reaches("Profile"));
    }

    /// The code of the link in the last mail to `to`, or nothing.
    std::string LastLinkCode(const std::string& to) const {
        Server::Database database(Server.Store(), {});
        const std::string mail = Server::Outbox(database, true).List(to).back().Text;
        const size_t at = mail.find("c=");
        return at == mail.npos ? "" : mail.substr(at + 2, mail.find_first_of(" \n\r", at) - at - 2);
    }

    /// A new password, set from the link of the mail that "Forgot password" sends.
    void ResetThePassword() {
        WireClient client(Server.Url());
        client.Headers["VellowayHubGame"] = "Corvanta";
        ASSERT_EQ(client
                      .Send("POST", "/api/SendForgotPasswordEmail",
                            Json::Serialize(Json::Object{{"Email", Address}, {"Language", "en"}}))
                      .Status,
                  200);
        const std::string code = LastLinkCode(Address);
        ASSERT_FALSE(code.empty());
        client.Headers["Content-Type"] = "application/x-www-form-urlencoded";
        const WireReply reply = client.Send("POST", "/account/reset",
                                            FormKeyOf(Server, "/account/reset?c=" + code) +
                                                "&password=fresh-pass&repeat=fresh-pass");
        ASSERT_EQ(reply.Status, 303) << reply.Body;
    }

    /// The hub's signed-out notice, and not the failure that `otherTerm` would have told, then its one button
    /// back to signing in.
    void IsToldOfTheSignOutInPlaceOf(const char* otherTerm, const char* picture) {
        ASSERT_TRUE(Reaches("HubError")) << User.CurrentScreen();
        Step(5);
        const auto texts = VisibleTexts();
        EXPECT_TRUE(Contains(texts, Localisation::Translate("Lumora/Errors/SignedOut")));
        EXPECT_FALSE(Contains(texts, Localisation::Translate(otherTerm)));
        Picture(picture);
        ASSERT_EQ(User.FindTarget("OKButton")->Text, Localisation::Translate("Lumora/Button/SignInAgain"));
        User.Press("OKButton");
        ASSERT_TRUE(Reaches("Welcome"));
        Logged.Errors.clear();
        Logged.Warnings.clear();
    }

    /// A hub function called as another device does, with that token: the reply's members.
    Json::Object CallHub(const std::string& function, Json::Object body, const std::string& token) {
        WireClient client(Server.Url());
        client.Headers["VellowayHubGame"] = "Corvanta";
        body["Token"] = token;
        const WireReply reply = client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
        return reply.Parsed().as_object();
    }
    /// `from` asks `to` to be friends; `to` accepts it when told to.
    void Befriend(const std::string& fromToken, const std::string& toId, const std::string& toToken,
                  bool isAccepted) {
        CallHub("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", toId}, {"Message", ""}},
                fromToken);
        if (!isAccepted)
            return;
        const Json::Object requests = CallHub("PlayerRequestsFriendRequests", {}, toToken);
        for (const auto& request : requests.at("FriendRequests").as_array())
            if (request.at("RecordType") == "FriendRequestReceived")
                CallHub("HandleFriendRequest",
                        {{"RequestId", request.at("id")}, {"FriendRequestAccepted", true}}, toToken);
    }
    /// From the main menu of an edition without a local way to share a table, Play opens one for friends.
    LobbyPtr OpensAFriendsTable() {
        User.Press("PlayButton");
        if (!Reaches("PlayMenu"))
            return nullptr;
        User.Press("OnlineWithFriendsButton");
        LobbyPtr lobby;
        EXPECT_TRUE(StepUntil([&] {
            lobby = User.CurrentScreen() == "GameLobbyUIMenu" ? Get<GameLobbyUIMenu>().Lobby() : nullptr;
            return lobby != nullptr;
        }));
        return lobby;
    }
    void WithoutALocalTable() {
        Kind.IsPassAndPlayEnabled = false;
        Kind.IsCompanionAppEnabled = false;
    }
    /// Ada's new account, with only online tables, back at the main menu.
    void AdaSignedInAtTheMainMenu() {
        Address = "ada@example.org";
        WithoutALocalTable();
        ASSERT_NO_FATAL_FAILURE(SignInThroughTheHub());
        User.Key("Escape");
        ASSERT_TRUE(Reaches("MainMenu"));
    }
    std::string MyId() { return Get<HubManager>().PlayerProfile()->VellowayId; }
    std::string MyToken() { return Get<HubManager>().CloudTokenProvider()->Token(); }
    /// Ends this device's token, as signing out on another device does.
    void SignOutElsewhere() {
        WireClient elsewhere(Server.Url());
        elsewhere.Headers["VellowayHubGame"] = "Corvanta";
        ASSERT_EQ(
            elsewhere.Send("POST", "/api/PlayerLogsOut", Json::Serialize(Json::Object{{"Token", MyToken()}}))
                .Status,
            200);
    }

    /// The account deleted from another device, signed in with a code of its own.
    void DeleteTheAccountElsewhere() {
        const WirePlayer::HubAccount other = SignInByMail(Server, Address, "Ada");
        WireClient client(Server.Url());
        client.Headers["VellowayHubGame"] = "Corvanta";
        const WireReply reply = client.Send("POST", "/api/PlayerDeletesAccount",
                                            Json::Serialize(Json::Object{{"Token", other.Token}}));
        ASSERT_EQ(reply.Status, 200) << reply.Body;
        ASSERT_THAT(reply.Body, testing::HasSubstr("OK"));
    }

    /// A public table for two, whose free seat the computer takes once nobody else has come: its game opened.
    void OpensAGameAgainstTheComputer() {
        ASSERT_TRUE(OpensATableForTwo()) << User.CurrentScreen();
        ASSERT_TRUE(StepUntil(
            [&] { return Contains(SceneNames(), std::string("GameScene")) && Get<GameState>().LobbyData; },
            180))
            << User.CurrentScreen();
    }

    /// `player` plays, by real input, until `isReached`; false if that is not within `seconds` of game time.
    bool PlaysUntil(ScriptedPlayer& player, const std::function<bool()>& isReached, double seconds = 120) {
        return StepUntil(
            [&] {
                if (isReached())
                    return true;
                if (!player.Act())
                    Step(5);
                return false;
            },
            seconds);
    }

    /// The game against the computer opened, played by real input until `isReached`, and then the player's
    /// token ended elsewhere: the opening's next move is refused once, and the game leaves for the menus and
    /// the signed-out notice within seconds rather than offering that move again and again.
    void LeavesForTheSignedOutNoticeWhenSignedOutOnceItHas(const std::function<bool()>& isReached) {
        ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
        ASSERT_NO_FATAL_FAILURE(OpensAGameAgainstTheComputer());
        ScriptedPlayer player(*this, User, 5);
        ASSERT_TRUE(PlaysUntil(player, isReached)) << User.CurrentScreen();
        ASSERT_NE(Get<GameState>().GamePhase, GamePhaseType::Turn);
        ASSERT_NO_FATAL_FAILURE(SignOutElsewhere());

        const auto refusedSends = [&] {
            return std::ranges::count_if(Logged.Errors, [](const std::string& line) {
                return line.starts_with("UserNotFoundInLobbyException: [");
            });
        };
        const TimeSpan ended = Clock::SinceStartup();
        ASSERT_TRUE(PlaysUntil(
            player, [&] { return !Contains(SceneNames(), std::string("GameScene")); }, 60))
            << User.CurrentScreen() << ", refused sends: " << refusedSends();
        EXPECT_LT(Clock::SinceStartup() - ended, TimeSpan::FromSeconds(15));
        EXPECT_LE(refusedSends(), 1);
        ASSERT_NO_FATAL_FAILURE(
            IsToldOfTheSignOutInPlaceOf("PopUps/Text/LobbyConnectionIssue", "opening-signed-out"));
    }

    /// From the hub's profile to the account's settings, which say how the account signs in: by a code
    /// and its password, or by a code alone and then offer to set one.
    void OpensTheSettingsThatSpeakOfAPassword(bool hasPassword) {
        User.Press("ManageAccountButton");
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("AccountSettingsButton").has_value(); }));
        User.Press("AccountSettingsButton");
        ASSERT_TRUE(Reaches("AccountSettings"));
        const std::string words =
            Localisation::Translate(hasPassword ? "Lumora/AccountSettings/Account/Description"
                                                : "Lumora/AccountSettings/Account/CodeOnly");
        EXPECT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), words); }, 5)) << words;
        EXPECT_EQ(User.FindTarget("ChangePasswordButton")->Text,
                  Localisation::Translate(hasPassword ? "Lumora/AccountSettings/ChangePassword"
                                                      : "Lumora/AccountSettings/SetPassword"));
    }

    void Picture(const std::string& name) {
        Step(2);
        ExpectEverythingFits(name);
        KeepPicture(name);
    }
    /// The picture at 16:9 and again at 4:3.
    void Pictures(const std::string& name) {
        Picture(name);
        Screen::SetResolution({1024, 768}, false);
        Step(5);
        Picture(name + "-4x3");
        Screen::SetResolution({1920, 1080}, false);
        Step(5);
    }

    TestServer Server;
    /// A new account for each case, on the one server.
    std::string Address;
    /// The name that the main menu gave the player before the hub's sign-up.
    std::string NameBeforeSignUp;
    Edition Kind = Edition::Desktop();
};

// A password sign-up, by presses from the hub's first screen: the one way in is the e-mail, whose code
// screen offers a password instead. The sign-up signs nobody in: the check for the link waits until the
// link's page confirms the password, and its next ask then signs the player in and goes through the age
// gate, to the profile's creation with the account's own name and on to the profile, which says that the
// sign-in worked. Nobody was asked about pushes, and the desktop has none: the account is not opted in.
TEST_F(HubAccountsFromMenus, APasswordSignUpSignsInOnceItsMailedLinkConfirmsIt) {
    Address = "bea@example.org";
    ASSERT_NO_FATAL_FAILURE(FromTheFirstStartToTheWelcome());
    Step(5);
    // The list of the ways to sign in would offer the e-mail alone, which this screen has already.
    EXPECT_FALSE(User.FindTarget("WelcomeButton"));
    User.Press("ContinueWithEmailButton");
    ASSERT_TRUE(Reaches("PrivacyConsent"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ApproveButton").has_value(); }));
    // The privacy text speaks of what this build shows.
    for (const std::string& text : VisibleTexts())
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("groups")));
    User.Press("ApproveButton");
    ASSERT_TRUE(Reaches("ContinueWithEmail_Address"));
    ASSERT_NO_FATAL_FAILURE(GiveTheAddress());
    ASSERT_NO_FATAL_FAILURE(ChoosesAPassword());
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/CreateAccount/AlmostThere/Title")));
    Picture("CheckEmailForAPassword");
    EXPECT_FALSE(Get<HubManager>().IsHubLoggedIn());
    EXPECT_TRUE(MyToken().empty());

    // Confirmed on the mailed link's page, as the player's browser sends it.
    WireClient browser(Server.Url());
    browser.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    const std::string link = "/account/verify?c=" + LastLinkCode(Address);
    ASSERT_EQ(
        browser.Send("POST", "/account/verify", FormKeyOf(Server, link) + "&password=bea%27s+own+42").Status,
        303);
    ASSERT_TRUE(Reaches("CreateAccount_ThankYou"));
    ASSERT_TRUE(Reaches("CreateProfile"));
    EXPECT_TRUE(Get<HubManager>().IsHubLoggedIn());
    const HubPlayerProfile* profile = Get<HubManager>().PlayerProfile();
    EXPECT_TRUE(profile->IsEmailVerified);
    EXPECT_FALSE(profile->PushNotificationsOptIn);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("NameInputField").has_value(); }));
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, profile->PublicProfile->DisplayName);
    Picture("SignedInAfterTheLink");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("Profile"));
    Step(5);
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/Profile/SignedIn")));
    ASSERT_NO_FATAL_FAILURE(OpensTheSettingsThatSpeakOfAPassword(true));
    Pictures("account-settings-password");
}

// A mistyped address never gets its link: the screen that waits for it goes back to the address, by its
// button or by Escape, signed out, and the address screen's own back leaves the hub.
TEST_F(HubAccountsFromMenus, TheScreenThatWaitsForTheLinkGoesBackToTheAddress) {
    Address = "bea@exmaple.org";
    ASSERT_NO_FATAL_FAILURE(FromTheFirstStartToTheCode());
    ASSERT_NO_FATAL_FAILURE(ChoosesAPassword());
    Pictures("check-email-with-a-way-back");
    for (const bool isByKey : {false, true}) {
        if (User.CurrentScreen() != "CheckEmail") {
            ASSERT_NO_FATAL_FAILURE(GiveTheAddress());
            ASSERT_NO_FATAL_FAILURE(ChoosesAPassword());
        }
        if (isByKey)
            User.Key("Escape");
        else
            User.Press("BackButton");
        ASSERT_TRUE(Reaches("ContinueWithEmail_Address")) << User.CurrentScreen();
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("EmailInputField").has_value(); }));
        EXPECT_EQ(User.FindTarget("EmailInputField")->Text, "");
        EXPECT_FALSE(Get<HubManager>().IsHubLoggedIn());
    }
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
}

// An account that signs in by its mailed code comes back: its code screen does not offer to make an
// account, its sign-in lands on the profile with the word that it worked, and the settings show the
// address it signed in with. "Change my password" asks nothing that the hub knows, and says before
// anything is mailed that the new password signs out every device, this one too.
TEST_F(HubAccountsFromMenus, ACodeAccountSigningInAgainIsToldSoAndItsSettingsKnowItsAddress) {
    Address = "cal@example.org";
    ASSERT_NO_FATAL_FAILURE(SignInThroughTheHub());
    EXPECT_FALSE(Get<HubManager>().PlayerProfile()->PushNotificationsOptIn);
    User.Press("LogoutButton");
    ASSERT_TRUE(StepUntil([&] { return !Get<HubManager>().IsHubLoggedIn(); }));
    ASSERT_TRUE(StepUntil([&] {
        return User.CurrentScreen() == "MainMenu" || User.CurrentScreen() == "Welcome";
    })) << User.CurrentScreen();
    if (User.CurrentScreen() == "MainMenu")
        User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Welcome"));
    ASSERT_NO_FATAL_FAILURE(FromTheWelcomeToTheCode());
    Step(5);
    EXPECT_FALSE(Contains(VisibleTexts(), std::string("Make your account")));
    EXPECT_FALSE(Contains(VisibleTexts(), Localisation::Translate("Lumora/Button/CreateAccount")));
    Picture("code-again");
    User.Press("CodeInputField");
    User.Type(MailedCode(Server, Address));
    User.Press("EnterButton");
    ASSERT_TRUE(Reaches("Profile"));
    Step(5);
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/Profile/SignedIn")));
    Picture("signed-in-again");

    // The account has never had a password: its settings offer one rather than a change.
    ASSERT_NO_FATAL_FAILURE(OpensTheSettingsThatSpeakOfAPassword(false));
    EXPECT_TRUE(Contains(VisibleTexts(), Address));
    Pictures("account-settings-address");
    User.Press("ChangePasswordButton");
    ASSERT_TRUE(Reaches("ForgotPassword"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("SubmitButton").has_value(); }));
    EXPECT_FALSE(User.FindTarget("EmailInputField"));
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/PasswordReset/SetTitle")));
    EXPECT_TRUE(std::ranges::any_of(
        VisibleTexts(), [&](const std::string& text) { return text.find(Address) != std::string::npos; }));
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/PasswordReset/SignsOutEverywhere")));
    Pictures("change-password");
    User.Press("SubmitButton");
    ASSERT_TRUE(Reaches("PasswordEmailSent"));
    EXPECT_FALSE(LastLinkCode(Address).empty());
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("HomeButton").has_value(); }));
    User.Press("HomeButton");
    Step(30);
    EXPECT_EQ(User.CurrentScreen(), "Profile");
}

// A friend is added by the friend code that the hub speaks of, from the profile where the player's own
// code is: the friend is asked, and sees the request.
// The profile scrolled down with its account's buttons open, and back from the account settings: opening
// them again leaves Manage account where it was pressed, and the button that appears just below it is Account
// settings.
TEST_F(HubAccountsFromMenus, ManageAccountOpensWhereItIsPressedAfterTheListWasScrolled) {
    Address = "dee@example.org";
    ASSERT_NO_FATAL_FAILURE(SignInThroughTheHub());
    Step(5);
    const Rect closed = User.FindTarget("ManageAccountButton")->Bounds;
    User.Press("ManageAccountButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("AccountSettingsButton").has_value(); }));
    for (int notch = 0; notch < 8; ++notch) {
        User.Wheel(closed.Centre(), -1);
        Step(2);
    }
    Step(10);
    ASSERT_GT(User.FindTarget("ManageAccountButton")->Bounds.Min.y, closed.Min.y)
        << "the wheel moved nothing";
    User.Press("AccountSettingsButton");
    ASSERT_TRUE(Reaches("AccountSettings"));
    Step(5);
    User.Press("BackButton#2");
    ASSERT_TRUE(Reaches("Profile"));
    Step(5);
    const Rect reopened = User.FindTarget("ManageAccountButton")->Bounds;
    User.Press("ManageAccountButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("AccountSettingsButton").has_value(); }));
    Step(10);
    const Rect manage = User.FindTarget("ManageAccountButton")->Bounds,
               settings = User.FindTarget("AccountSettingsButton")->Bounds;
    EXPECT_EQ(manage.Centre(), reopened.Centre());
    // Just below it; y goes up.
    EXPECT_LT(settings.Max.y, manage.Min.y);
    EXPECT_GT(settings.Max.y, manage.Min.y - manage.Size().y);
    Picture("manage-account-reopened");
    User.Click(settings.Centre());
    EXPECT_TRUE(Reaches("AccountSettings")) << User.CurrentScreen();
}

TEST_F(HubAccountsFromMenus, AFriendIsAddedByTheirFriendCodeFromTheProfile) {
    const WirePlayer::HubAccount bo = SignInByMail(Server, "bo@example.org", "Bo");
    const std::string boCode =
        CallHub("LoginWithToken", {}, bo.Token).at("PlayerProfile").at("FriendCode").as_string().c_str();
    Address = "ada@example.org";
    ASSERT_NO_FATAL_FAILURE(SignInThroughTheHub());
    ASSERT_NO_FATAL_FAILURE(SearchesByFriendCode(boCode));
    ASSERT_TRUE(User.FindTarget("AddFriendButton"));
    EXPECT_TRUE(Contains(VisibleTexts(), std::string("Bo")));
    User.Press("AddFriendButton");
    ASSERT_TRUE(StepUntil([&] {
        return Contains(VisibleTexts(), Localisation::Translate("Lumora/Social/AddFriend/Confirmation"));
    }));
    Picture("add-friend-by-code");
    const Json::Object requests = CallHub("PlayerRequestsFriendRequests", {}, bo.Token);
    ASSERT_EQ(requests.at("FriendRequests").as_array().size(), 1u);
}

// A token ended on the server, by a new password or by the account's deletion on another device: the next
// call that the open hub makes is refused, and the player hears that they were signed out, not that the
// internet is gone, and is offered the sign-in again.
TEST_F(HubAccountsFromMenus, ARefusedTokenSaysThePlayerWasSignedOutAndOffersTheSignIn) {
    const std::pair<const char*, std::function<void()>> kEndings[] = {
        {"password-reset", [&] { ResetThePassword(); }},
        {"deleted-elsewhere", [&] { DeleteTheAccountElsewhere(); }},
    };
    for (const auto& [name, end] : kEndings) {
        SCOPED_TRACE(name);
        Address = std::string(name) + "@example.org";
        App.reset();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder.Path))
            std::filesystem::remove_all(entry);
        ASSERT_NO_FATAL_FAILURE(SignInThroughTheHub());
        ASSERT_NO_FATAL_FAILURE(end());

        // The profile still shows; renaming is the next thing that asks the server.
        User.Press("EditNameButton");
        User.Press("NameInputField");
        User.Type("Adeline");
        User.Key("Return");
        ASSERT_TRUE(Reaches("HubError"));
        Step(5);
        const auto texts = VisibleTexts();
        EXPECT_TRUE(Contains(texts, Localisation::Translate("Lumora/Errors/SignedOut")));
        EXPECT_FALSE(Contains(texts, Localisation::Translate("Lumora/Errors/NoConnection")));
        EXPECT_FALSE(Get<HubManager>().IsHubLoggedIn());
        Picture(std::string("hub-signed-out-") + name);

        ASSERT_EQ(User.FindTarget("OKButton")->Text, Localisation::Translate("Lumora/Button/SignInAgain"));
        User.Press("OKButton");
        ASSERT_TRUE(Reaches("Welcome"));
        EXPECT_TRUE(User.FindTarget("ContinueWithEmailButton"));
        // Signed out, the profile button no longer names the account.
        User.Key("Escape");
        ASSERT_TRUE(Reaches("MainMenu"));
        Step(10);
        EXPECT_FALSE(Contains(VisibleTexts(), std::string("Adeline")));
        // A sign-in ended elsewhere is the player's news, not a fault: signing out of it logs none.
        EXPECT_THAT(Logged.Errors, testing::IsEmpty());
        Logged.Errors.clear();
        Logged.Warnings.clear();
    }
}

// A token ended elsewhere, met first by the multiplayer service: the player hears that they were signed out,
// with the way to sign in again, as when the hub refuses it, and not of a lost connection.
TEST_F(HubAccountsFromMenus, AMultiplayerCallRefusedForItsTokenSaysThePlayerWasSignedOut) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(SignOutElsewhere());

    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("PlayMenu"));
    User.Press("OnlineWithFriendsButton");
    ASSERT_NO_FATAL_FAILURE(IsToldOfTheSignOutInPlaceOf("Menus/Connect/Body", "multiplayer-signed-out"));
    EXPECT_FALSE(Get<HubManager>().IsHubLoggedIn());
}

// A token ended while its player waits at an open table: the table's next look at the service is refused,
// and the player hears that they were signed out, not that the connection was lost.
TEST_F(HubAccountsFromMenus, ATableRefusedForItsTokenSaysThePlayerWasSignedOut) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    ASSERT_TRUE(OpensAFriendsTable());
    ASSERT_NO_FATAL_FAILURE(SignOutElsewhere());

    ASSERT_NO_FATAL_FAILURE(
        IsToldOfTheSignOutInPlaceOf("PopUps/Text/Disconnected_Merged", "table-signed-out"));
}

// A token ended while its player is in an online game: the game's next call to the service is refused, and
// back at the menus the player hears that they were signed out, not that the connection was lost.
TEST_F(HubAccountsFromMenus, AGameRefusedForItsTokenSaysThePlayerWasSignedOut) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(OpensAGameAgainstTheComputer());
    ScriptedPlayer player(*this, User, 3);
    // Ended once the tickets are chosen and the turns have begun; the first move that the game then sends
    // is refused.
    ASSERT_TRUE(PlaysUntil(player, [&] { return Get<GameState>().GamePhase == GamePhaseType::Turn; }));
    ASSERT_NO_FATAL_FAILURE(SignOutElsewhere());
    ASSERT_TRUE(PlaysUntil(player, [&] { return !Contains(SceneNames(), std::string("GameScene")); }))
        << User.CurrentScreen();
    ASSERT_NO_FATAL_FAILURE(
        IsToldOfTheSignOutInPlaceOf("PopUps/Text/LobbyConnectionIssue", "game-signed-out"));
}

// A token ended as the game opens, while the deal plays and before the device has said that its player is
// ready; and once the first tickets are offered, before the player has chosen.
TEST_F(HubAccountsFromMenus, AGameWhoseTokenEndsInItsOpeningLeavesAndSaysThePlayerWasSignedOut) {
    ASSERT_NO_FATAL_FAILURE(LeavesForTheSignedOutNoticeWhenSignedOutOnceItHas([] { return true; }));
}

TEST_F(HubAccountsFromMenus, AGameWhoseTokenEndsAtTheFirstTicketsLeavesAndSaysThePlayerWasSignedOut) {
    // Looked at before each of the player's presses: the first time it holds, nothing has been chosen.
    ASSERT_NO_FATAL_FAILURE(LeavesForTheSignedOutNoticeWhenSignedOutOnceItHas(
        [&] { return Get<GameViewManager>().CurrentViewState() == GameViewStateType::ChooseInitialCards; }));
}

// A child waits for a parent's answer: each resend is confirmed on the screen, and a parent who saves the
// page with nothing ticked is heard as a no, while the screen is still up.
TEST_F(HubAccountsFromMenus, AChildSeesEachResendAndIsToldWhenTheParentSaidNo) {
    ASSERT_NO_FATAL_FAILURE(AChildWaitsForTheParent());
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/Kws/WaitingForVerification/Title")));

    const std::string resent = Localisation::Translate("Lumora/ParentVerification/Waiting/Resent");
    EXPECT_FALSE(Contains(VisibleTexts(), resent));
    User.Press("ResendButton");
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), resent); }));
    Picture("hub-child-resent");

    // The parent opens the latest link and saves it with nothing ticked.
    const std::string code = LastLinkCode("parent@example.org");
    ASSERT_FALSE(code.empty());
    WireClient parent(Server.Url());
    parent.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    ASSERT_EQ(parent.Send("POST", "/account/consent", FormKeyOf(Server, "/account/consent?c=" + code)).Status,
              303); // To the page of what was saved.

    const std::string no = Localisation::Translate("Lumora/Kws/ParentSaidNo/Title");
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), no); }, 30));
    EXPECT_FALSE(
        Contains(VisibleTexts(), Localisation::Translate("Lumora/Kws/WaitingForVerification/Title")));
    EXPECT_EQ(User.CurrentScreen(), "ParentVerification");
    Picture("hub-child-parent-said-no");
}

// A child who waits for a parent's answer leaves the hub for the menus: the menu names the child by the
// account's one name, the one that the server holds, not by a name of the device's own. The account took
// the name that the menu gave the child before the sign-up, and the parent's page names the child by it.
TEST_F(HubAccountsFromMenus, TheMenuNamesAWaitingChildByTheAccountsName) {
    ASSERT_NO_FATAL_FAILURE(AChildWaitsForTheParent());
    const Json::Object account = CallHub("LoginWithToken", {}, MyToken());
    const std::string name(account.at("PlayerProfile").at("PublicProfile").at("DisplayName").as_string());
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name, NameBeforeSignUp);
    EXPECT_THAT(
        WireClient(Server.Url()).Send("GET", "/account/consent?c=" + LastLinkCode("parent@example.org")).Body,
        testing::HasSubstr(name + " would like to play"));

    User.Press("CloseLumoraButton");
    ASSERT_TRUE(Reaches("MainMenu"));
    Step(10);
    ASSERT_TRUE(User.FindTarget("LumoraButton"));
    EXPECT_THAT(User.FindTarget("LumoraButton")->Text, testing::HasSubstr(name));
    Picture("menu-waiting-child");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A parent's yes is taken while the child's waiting screen is up: it leads on as a sign-in does, and the
// child has what the parent allowed, without signing in again.
TEST_F(HubAccountsFromMenus, AParentsYesLetsTheWaitingChildInAtOnceWithWhatItAllows) {
    ASSERT_NO_FATAL_FAILURE(AChildWaitsForTheParent());
    const std::string code = LastLinkCode("parent@example.org");
    ASSERT_FALSE(code.empty());
    WireClient parent(Server.Url());
    parent.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    ASSERT_EQ(parent
                  .Send("POST", "/account/consent",
                        FormKeyOf(Server, "/account/consent?c=" + code) +
                            "&Lumora.AccountCreation=on&Lumora.Friends=on")
                  .Status,
              303);

    ASSERT_TRUE(StepUntil(
        [&] {
            const std::string screen = User.CurrentScreen();
            return screen == "CreateProfile" || screen == "Profile";
        },
        30))
        << User.CurrentScreen();
    Picture("hub-child-parent-said-yes");
    const HubPlayerProfile* profile = Get<HubManager>().HubProfileManager()->PlayerProfile();
    ASSERT_TRUE(profile && profile->ChildPermissions);
    namespace Allows = VLW::KWS::ChildPermissionsExtensions;
    EXPECT_TRUE(Allows::CanCreateAccount(*profile->ChildPermissions));
    EXPECT_TRUE(Allows::CanAcceptFriendInvitesViaPublicLobbies(*profile->ChildPermissions));
    EXPECT_FALSE(Allows::CanTextChat(*profile->ChildPermissions));
    EXPECT_TRUE(Get<HubManager>().IsHubLoggedIn());

    // The child signed up by a mailed code: her settings speak of no password that she does not have.
    if (User.CurrentScreen() == "CreateProfile") {
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
        User.Press("ConfirmButton");
    }
    ASSERT_TRUE(Reaches("Profile"));
    ASSERT_NO_FATAL_FAILURE(OpensTheSettingsThatSpeakOfAPassword(false));
    for (const std::string& text : VisibleTexts())
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("its password")));
    Pictures("account-settings-child");
}

// A child whose parent allowed the account but not a name of its own goes by the one name the server holds,
// on the parent's page too; a new name is refused with the reason and never shown, and nobody opts it in to
// news.
TEST_F(HubAccountsFromMenus, AChildWithoutLeaveToChooseANameKeepsItsOneNameAndIsToldWhy) {
    ASSERT_NO_FATAL_FAILURE(AChildWaitsForTheParent());
    const std::string code = LastLinkCode("parent@example.org");
    WireClient parent(Server.Url());
    parent.Headers["Content-Type"] = "application/x-www-form-urlencoded";
    ASSERT_EQ(parent
                  .Send("POST", "/account/consent",
                        FormKeyOf(Server, "/account/consent?c=" + code) + "&Lumora.AccountCreation=on")
                  .Status,
              303);
    const auto stored = [&](const char* member) {
        Server::Database database(Server.Store(), {});
        return database
            .Read("SELECT json_extract(profile, ?) FROM hub_accounts WHERE address = ?",
                  {std::string("$.") + member, Address})
            .at(0);
    };
    const std::string name = stored("PublicProfile.DisplayName");
    EXPECT_EQ(stored("PushNotificationsOptIn"), "0");
    EXPECT_NE(parent.Send("GET", "/account/consent?c=" + code).Body.find(name), std::string::npos)
        << "the parent's page names another";

    ASSERT_TRUE(Reaches("CreateProfile"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, name);
    // She is told before she types, as the screen that changes a name tells her.
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/NameEntry/BodyNeedsParent")));
    EXPECT_FALSE(Contains(VisibleTexts(), Localisation::Translate("Lumora/NameEntry/Body")));
    Pictures("hub-child-first-profile");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("Profile"));

    User.Press("EditNameButton");
    ASSERT_TRUE(Reaches("ChangeName"));
    Step(5);
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/NameEntry/BodyNeedsParent")));
    EXPECT_FALSE(Contains(VisibleTexts(), Localisation::Translate("Lumora/NameEntry/Body")));
    TypesANewName("Marguerite");
    const std::string why = Localisation::Translate("Lumora/NameEntry/ErrorNeedsParent");
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), why); }, 5));
    Picture("hub-child-name-refused");
    EXPECT_EQ(User.FindTarget("NameInputField")->Text, name);
    EXPECT_EQ(Get<HubManager>().HubProfileManager()->PlayerProfile()->PublicProfile->DisplayName, name);
    EXPECT_EQ(stored("PublicProfile.DisplayName"), name);
    EXPECT_EQ(stored("PushNotificationsOptIn"), "0");
}

// A name that shows nothing is one the service refuses: each screen where a name is typed says why by its
// field, keeps the player there with the name they had, and sends nothing.
TEST_F(HubAccountsFromMenus, ANameThatShowsNothingIsRefusedWhereItIsTyped) {
    const char* const names[] = {"\u3164\uFFA0", "\u3000\u00A0\u3000", "\u2800", "Night\u200Dtrain"};
    const std::string why = Localisation::Translate("Lumora/NameEntry/ErrorNameShowsNothing");
    Address = "eli@example.org";
    ASSERT_NO_FATAL_FAILURE(SignUpThroughTheCode());
    ASSERT_TRUE(Reaches("CreateProfile")) << User.CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lumora/NameEntry/Body")));
    const std::string given = User.FindTarget("NameInputField")->Text;
    for (const char* name : names) {
        RetypesTheName(name);
        User.Press("ConfirmButton");
        ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), why); }, 5)) << name;
        EXPECT_EQ(User.CurrentScreen(), "CreateProfile") << name;
        EXPECT_EQ(User.FindTarget("NameInputField")->Text, given) << name;
    }
    Pictures("hub-first-profile-name-shows-nothing");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("Profile"));
    const std::string kept = ServerName();

    for (const char* name : names) {
        RetypesTheName(name);
        User.Key("Return");
        ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), why); }, 5)) << name;
        EXPECT_EQ(User.CurrentScreen(), "Profile") << "not the hub's general error, for " << name;
        EXPECT_EQ(User.FindTarget("NameInputField")->Text, kept) << name;
    }
    Pictures("hub-profile-name-shows-nothing");

    User.Press("EditNameButton");
    ASSERT_TRUE(Reaches("ChangeName"));
    Step(5);
    for (const char* name : names) {
        TypesANewName(name);
        ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), why); }, 5)) << name;
        EXPECT_EQ(User.CurrentScreen(), "ChangeName") << name;
    }
    Pictures("hub-change-name-shows-nothing");
    EXPECT_EQ(ServerName(), kept);
    EXPECT_EQ(Get<HubManager>().HubProfileManager()->PlayerProfile()->PublicProfile->DisplayName, kept);
}

// A name whose writing needs a joiner (a Sinhala conjunct, a Persian non-joiner) is taken where it is typed
// and by the service, as it was typed.
TEST_F(HubAccountsFromMenus, ANameThatNeedsAJoinerIsTakenAsTyped) {
    const std::string sinhala = "\u0dc1\u0dca\u200d\u0dbb\u0dd3 \u0dbd\u0dd2\u0dba";
    const std::string persian = "\u0639\u0644\u06cc\u200c\u0631\u0636\u0627";
    Address = "sanduni@example.org";
    ASSERT_NO_FATAL_FAILURE(SignUpThroughTheCode());
    ASSERT_TRUE(Reaches("CreateProfile")) << User.CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    RetypesTheName(sinhala);
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("Profile")) << User.CurrentScreen();
    EXPECT_EQ(ServerName(), sinhala);

    RetypesTheName(persian);
    User.Key("Return");
    ASSERT_TRUE(StepUntil([&] { return ServerName() == persian; }, 5));
    EXPECT_FALSE(Contains(VisibleTexts(), Localisation::Translate("Lumora/NameEntry/ErrorNameShowsNothing")));
    Picture("hub-profile-name-with-a-joiner");
}

// A child whose parent allowed the account alone is told, on searching a friend code, that the parent's
// leave is needed, and no request is offered. The parent later allows friends and a name of the child's own
// on the same page: the next opening of the hub takes that up, with no restart, and a new name saved then
// is the account's.
TEST_F(HubAccountsFromMenus, AParentsLaterYesIsTakenUpWithoutARestart) {
    const WirePlayer::HubAccount bo = SignInByMail(Server, "bo@example.org", "Bo");
    const std::string boCode =
        CallHub("LoginWithToken", {}, bo.Token).at("PlayerProfile").at("FriendCode").as_string().c_str();
    ASSERT_NO_FATAL_FAILURE(AChildAllowedTheAccountAloneAtHerProfile());
    ASSERT_NO_FATAL_FAILURE(SearchesByFriendCode(boCode));
    EXPECT_TRUE(
        Contains(VisibleTexts(), Localisation::Translate("Lumora/Social/AddFriend/ErrorNeedsParent")));
    EXPECT_FALSE(User.FindTarget("AddFriendButton"));
    EXPECT_EQ(User.CurrentScreen(), "AddFriend");
    Pictures("add-friend-needs-parent");

    ASSERT_NO_FATAL_FAILURE(
        TheParentAnswers("&Lumora.AccountCreation=on&Lumora.Friends=on&Lumora.CustomUsername=on"));
    ASSERT_TRUE(BacksTo("Profile"));
    ASSERT_TRUE(BacksTo("MainMenu"));
    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Profile")) << User.CurrentScreen();
    Step(30);
    User.Press("EditNameButton");
    ASSERT_TRUE(Reaches("ChangeName"));
    Step(5);
    TypesANewName("Marguerite");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "Profile"; }, 10)) << User.CurrentScreen();
    EXPECT_EQ(Get<HubManager>().HubProfileManager()->PlayerProfile()->PublicProfile->DisplayName,
              "Marguerite");
    EXPECT_EQ(
        CallHub("LoginWithToken", {}, MyToken()).at("PlayerProfile").at("PublicProfile").at("DisplayName"),
        "Marguerite");
    ASSERT_NO_FATAL_FAILURE(SearchesByFriendCode(boCode));
    EXPECT_TRUE(User.FindTarget("AddFriendButton"));

    // The new name is the one that a long-distance table seats.
    ASSERT_TRUE(BacksTo("Profile"));
    ASSERT_TRUE(BacksTo("MainMenu"));
    ASSERT_TRUE(OpensATableForTwo(true)) << User.CurrentScreen();
    EXPECT_TRUE(StepUntil([&] {
        return std::ranges::any_of(VisibleTexts(), [](const std::string& text) {
            return text.find("Marguerite") != std::string::npos;
        });
    }));
    Pictures("long-distance-seat-renamed");
}

// A parent's yes to friends reaches a child who already sits at a table: the other seat offers Add friend
// there, with no visit to the hub first.
TEST_F(HubAccountsFromMenus, AParentsYesToFriendsReachesAChildAtATable) {
    ASSERT_NO_FATAL_FAILURE(AChildAllowedTheAccountAloneAtHerProfile());
    ASSERT_TRUE(BacksTo("MainMenu"));
    ASSERT_TRUE(OpensATableForTwo()) << User.CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby() != nullptr; }));

    const WirePlayer::HubAccount bo = SignInByMail(Server, "bo@example.org", "Bo");
    WirePlayer boAtTheTable(Server.Url(), bo);
    const Json::Value member = Json::ToValue(LobbyUserData::CreatePlayer(bo.Id, "Bo", {}, "", "", {}, false),
                                             Plexor::Client::kRequestJson);
    ASSERT_EQ(boAtTheTable.Join(Get<GameLobbyUIMenu>().Lobby()->GameId, {{"UserData", member}}).Status, 200);
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby()->HumanCount() == 2; }));
    const auto isOffered = [&] {
        const auto button = User.FindTarget("Seat2/AddFriendButton");
        return button && button->IsEnabled;
    };
    Step(10 * 60);
    ASSERT_FALSE(isOffered()) << "a child whose parent has not allowed friends";

    ASSERT_NO_FATAL_FAILURE(TheParentAnswers("&Lumora.AccountCreation=on&Lumora.Friends=on"));
    EXPECT_TRUE(StepUntil(isOffered, 15)) << "only the hub's next opening would have told the table";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A stranger at a child's long-distance table, in a program of his own, presses Add friend on her seat and
// writes to her. Her parent allowed the account alone: nothing of it reaches her, neither at the table nor
// in the hub, and nothing pops up at her table once the parent allows friends.
TEST_F(HubAccountsFromMenus, AStrangersRequestAtHerTableNeverReachesAChildWithoutFriends) {
    ASSERT_NO_FATAL_FAILURE(AChildAllowedTheAccountAloneAtHerProfile());
    ASSERT_TRUE(BacksTo("MainMenu"));
    RemoteDevice bo("desktop", Server.Url());
    bo.Board("MainMenu");
    ASSERT_NO_FATAL_FAILURE(
        bo.SignInThroughTheHub("bo@example.org", [&] { return MailedCode(Server, "bo@example.org"); }));
    ASSERT_TRUE(OpensATableForTwo(true)) << User.CurrentScreen();
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby() != nullptr; }));
    ASSERT_NO_FATAL_FAILURE(bo.JoinFromTheBrowser(Get<GameLobbyUIMenu>().Lobby()->GameId, true));

    std::string herSeat;
    ASSERT_TRUE(bo.StepUntil([&] {
        for (const std::string& id : bo.Targets())
            if (id.ends_with("/AddFriendButton"))
                herSeat = id;
        return !herSeat.empty();
    })) << "Bo is offered no Add friend on her seat";
    ASSERT_TRUE(bo.StepUntil([&] {
        bo.Press(herSeat);
        bo.Step(10);
        return Corvanta::Contains(bo.Targets(), std::string("SendFriendRequestSendButton"));
    }));
    bo.Press("SendFriendRequestMessage");
    bo.Type("hi kid, want to be friends?");
    bo.Press("SendFriendRequestSendButton");
    bo.Step(60);

    const auto isToldOfARequest = [&] {
        return User.FindTarget("AddFriendAcceptButton").has_value() ||
               std::ranges::any_of(VisibleTexts(), [](const std::string& text) {
                   return text.find("like to be your friend") != std::string::npos ||
                          text.find("hi kid") != std::string::npos;
               });
    };
    const auto heldByTheServer = [&] {
        return CallHub("PlayerRequestsFriendRequests", {}, MyToken()).at("FriendRequests").as_array().size();
    };
    for (int second = 0; second < 10; ++second) {
        Step(60);
        bo.Step(60);
        ASSERT_FALSE(isToldOfARequest()) << "at " << User.CurrentScreen();
    }
    EXPECT_EQ(heldByTheServer(), 0u);

    ASSERT_NO_FATAL_FAILURE(TheParentAnswers("&Lumora.AccountCreation=on&Lumora.Friends=on"));
    const auto isOffered = [&] {
        const auto button = User.FindTarget("Seat2/AddFriendButton");
        return button && button->IsEnabled;
    };
    ASSERT_TRUE(StepUntil(isOffered, 15)) << "the parent's yes never reached her table";
    for (int second = 0; second < 15; ++second) {
        Step(60);
        ASSERT_FALSE(isToldOfARequest()) << "a request waited for the parent's yes";
    }
    EXPECT_EQ(heldByTheServer(), 0u);
    Pictures("child-table-after-the-parents-yes");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A long-distance table whose game has not started has nothing to resign from: its two ways out say that one
// keeps the seat and the other gives it up, which leaves the table.
TEST_F(HubAccountsFromMenus, ALongDistanceTableBeforeItsGameSpeaksOfTheSeatAndNotOfResigning) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    ASSERT_TRUE(OpensATableForTwo(true)) << User.CurrentScreen();
    // The ways out show once the service has answered for the new table, which a busy machine may delay.
    ASSERT_TRUE(StepUntil([&] {
        return User.FindTarget("LeaveLobbyButton") && User.FindTarget("ResignButton");
    })) << User.CurrentScreen();
    for (const std::string& text : VisibleTexts())
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("Resign")));
    EXPECT_EQ(User.FindTarget("LeaveLobbyButton")->Text, Localisation::Translate("Lobby/Button/Leave"));
    EXPECT_EQ(User.FindTarget("ResignButton")->Text, Localisation::Translate("Lobby/Button/Resign"));
    Pictures("long-distance-table-ways-out");
}

// Giving up a game from My games warns of stars only where the game counts for them: a signed-in player's
// game against the computer does, the same game played as a map's tutorial does not.
TEST_F(HubAccountsFromMenus, GivingUpATutorialFromMyGamesWarnsOfNoStars) {
    Kind = Edition::Desktop().ForDevelopment(); // whose cards once showed their games' ids
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    const LobbyPtr tutorial = StartLocalGame(GameModeType::Singleplayer, 2);
    GameTutorial record = Get<FTUEStorage>().GetTutorialForMap("Brennor").value();
    record.m_GameId = tutorial->GameId;
    Get<FTUEStorage>().SaveTutorial(record);
    Get<GameExitManager>().ExitToMainMenu();
    ASSERT_TRUE(ReachesMenus());
    // A guided game's card tells of no timer: it goes at the guide's pace.
    const std::string noLimit = Localisation::Translate("JoinGame/Text/TurnTimer_Unlimited");
    ASSERT_TRUE(Reaches("MainMenu"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
    User.Press("MyGamesButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget(tutorial->GameId + "/ResignButton").has_value(); }));
    EXPECT_FALSE(Contains(VisibleTexts(), noLimit));
    for (const std::string& text : VisibleTexts())
        EXPECT_EQ(text.find(tutorial->GameId), text.npos) << "a card shows its game's raw id: " << text;
    ASSERT_TRUE(BacksTo("MainMenu"));
    const LobbyPtr game = StartLocalGame(GameModeType::Singleplayer, 2);
    Get<GameExitManager>().ExitToMainMenu();
    ASSERT_TRUE(ReachesMenus());
    ASSERT_TRUE(Reaches("MainMenu"));

    const std::string stars = Localisation::Translate("PopUps/Text/LeaveGame_Body_Resign_Stars_Short");
    const struct {
        const LobbyPtr& Lobby;
        bool IsWarned;
    } cases[] = {{tutorial, false}, {game, true}};
    for (const auto& [lobby, isWarned] : cases) {
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
        User.Press("MyGamesButton");
        const std::string bin = lobby->GameId + "/ResignButton";
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget(bin).has_value(); })) << User.CurrentScreen();
        User.Press(bin);
        ASSERT_TRUE(Reaches("MessagePopup"));
        Step(5);
        EXPECT_EQ(Contains(VisibleTexts(), stars), isWarned) << lobby->GameId;
        if (!isWarned)
            Pictures("my-games-tutorial-bin");
        ASSERT_TRUE(BacksTo("MyGamesMenu"));
        ASSERT_TRUE(BacksTo("MainMenu"));
    }
}

// A signed-out player who asks for a game against other people is sent to the hub's welcome, which says that
// those games need an account; the welcome opened from the menu's own button says nothing of it.
TEST_F(HubAccountsFromMenus, OnlineGamesSignedOutSayThatTheyNeedAnAccount) {
    WithoutALocalTable();
    Launch(Kind, Server.Url());
    PassTheFirstRun();
    const std::string reason = Localisation::Translate("Lumora/Welcome/SignInForOnline");
    for (const char* mode : {"OnlineButton", "LongDistanceButton"}) {
        ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget(mode).has_value(); }));
        User.Press(mode);
        ASSERT_TRUE(Reaches("Welcome")) << mode << ": " << User.CurrentScreen();
        ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), reason); }, 5)) << mode;
        Pictures(std::string("welcome-for-") + mode);
        ASSERT_TRUE(StepUntil([&] {
            if (User.CurrentScreen() == "MainMenu")
                return true;
            User.Key("Escape");
            Step(5);
            return false;
        })) << User.CurrentScreen();
    }
    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Welcome"));
    Step(10);
    EXPECT_FALSE(Contains(VisibleTexts(), reason));
}

// Back from the code's screen and Next again with the same address, the code already mailed still holds:
// no second mail buries it. Another address gets its own.
TEST_F(HubAccountsFromMenus, NextAgainWithTheSameAddressMailsNoSecondCode) {
    Address = "eve@example.org";
    ASSERT_NO_FATAL_FAILURE(FromTheFirstStartToTheCode());
    const auto mails = [&](const std::string& to) {
        Step(30);
        Server::Database database(Server.Store(), {});
        return Server::Outbox(database, true).List(to).size();
    };
    ASSERT_EQ(mails(Address), 1u);
    ASSERT_TRUE(BacksTo("ContinueWithEmail_Address"));
    ASSERT_NO_FATAL_FAILURE(GiveTheAddress());
    EXPECT_EQ(mails(Address), 1u);

    ASSERT_TRUE(BacksTo("ContinueWithEmail_Address"));
    Address = "eve.other@example.org";
    ASSERT_NO_FATAL_FAILURE(GiveTheAddress());
    EXPECT_EQ(mails(Address), 1u);
    User.Press("CodeInputField");
    User.Type(MailedCode(Server, Address));
    User.Press("EnterButton");
    EXPECT_TRUE(Reaches("CreateProfile")) << User.CurrentScreen();
}

// With no chat service to tell of them, the friends and requests that others change are fetched again
// where the player looks: a request from elsewhere shows on the profile, with its count and a way to it;
// a friend who accepted since is in a table's invitations; and a request sent from a seat reads as sent.
TEST_F(HubAccountsFromMenus, FriendsAndRequestsFromElsewhereAreFetchedWhereThePlayerLooks) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    const std::string ada = MyId(), adaToken = MyToken();

    const WirePlayer::HubAccount bo = SignInByMail(Server, "bo@example.org", "Bo");
    Befriend(bo.Token, ada, adaToken, false);
    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Profile"));
    const std::string one = Localisation::Translate("Lumora/Profile/PendingFriendRequests/One");
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), one); }));
    Picture("hub-profile-pending-requests");
    User.Press("FriendRequestsButton");
    ASSERT_TRUE(Reaches("FriendRequests"));
    Step(10);
    Picture("hub-requests-from-profile");
    EXPECT_TRUE(Contains(VisibleTexts(), std::string("Bo")));
    User.Key("Escape");
    ASSERT_TRUE(Reaches("Profile"));
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));

    // Ada asks Cy from another device, and Cy accepts while this one runs on.
    const WirePlayer::HubAccount cy = SignInByMail(Server, "cy@example.org", "Cy");
    Befriend(adaToken, cy.Id, cy.Token, true);
    const LobbyPtr lobby = OpensAFriendsTable();
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("InviteFriendButton").has_value(); }));
    User.Press("InviteFriendButton");
    ASSERT_TRUE(Reaches("InviteToGamePopup"));
    ASSERT_TRUE(StepUntil([&] { return Contains(VisibleTexts(), std::string("Cy")); }));
    EXPECT_FALSE(Contains(VisibleTexts(), Localisation::Translate("Lobby/InviteFriends/Empty")));
    // No service carries the invitation to Cy's game: the popup says so, and what reaches Cy instead.
    EXPECT_TRUE(Contains(VisibleTexts(), Localisation::Translate("Lobby/InviteFriends/NotDelivered")));
    Picture("lobby-invite-after-an-answer");
    User.Key("Escape");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));

    // Dee takes a seat; Ada's request from it reads as sent, not as a dead button.
    const WirePlayer::HubAccount dee = SignInByMail(Server, "dee@example.org", "Dee");
    WirePlayer deeAtTheTable(Server.Url(), dee);
    const Json::Value member = Json::ToValue(LobbyUserData::CreatePlayer(dee.Id, "Dee", {}, "", "", {}, true),
                                             Plexor::Client::kRequestJson);
    ASSERT_EQ(deeAtTheTable.Join(lobby->GameId, {{"UserData", member}}).Status, 200);
    const std::string addDee = "Seat2/AddFriendButton";
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget(addDee).has_value(); }, 30));
    EXPECT_EQ(User.FindTarget(addDee)->Text, Localisation::Translate("Lobby/Button/AddFriend"));
    User.Press(addDee);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("SendFriendRequestSendButton").has_value(); }));
    User.Press("SendFriendRequestSendButton");
    ASSERT_TRUE(StepUntil([&] {
        const auto button = User.FindTarget(addDee);
        return button && button->Text == Localisation::Translate("Lobby/Button/FriendRequestSent");
    }));
    EXPECT_FALSE(User.FindTarget(addDee)->IsEnabled);
    Picture("lobby-seat-request-sent");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A request that waits when the player sits down at a table is asked by the table's own popup, and by nothing
// else: no bar slides over the lobby's title with the same question.
TEST_F(HubAccountsFromMenus, AFriendRequestAtATableIsAskedOnlyByTheTable) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    const WirePlayer::HubAccount bo = SignInByMail(Server, "bo@example.org", "Bo");
    Befriend(bo.Token, MyId(), MyToken(), false);
    // The table looks for requests as it opens.
    ASSERT_TRUE(OpensAFriendsTable());
    const std::string bar =
        Localisation::Translate("Lumora/Social/FriendRequest/Received/PN/Body", {{"Player", "Bo"}});
    bool isBarShown = false;
    ASSERT_TRUE(StepUntil([&] {
        isBarShown = isBarShown || Contains(VisibleTexts(), bar);
        return User.FindTarget("AddFriendAcceptButton").has_value();
    })) << User.CurrentScreen();
    for (int frame = 0; frame < 10 * 60; ++frame, Step())
        isBarShown = isBarShown || Contains(VisibleTexts(), bar);
    EXPECT_FALSE(isBarShown);
    EXPECT_TRUE(Contains(VisibleTexts(), std::string("Bo")));
    Pictures("lobby-friend-request");
    User.Press("AddFriendAcceptButton");
    EXPECT_TRUE(StepUntil([&] { return Get<HubManager>().IsFriend(bo.Id); }, 10));
    EXPECT_FALSE(User.FindTarget("AddFriendAcceptButton"));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The host leaves a table for friends before anyone came: it is left at once, and nothing goes wrong on the
// way out, neither the disconnection from a lobby that has gone nor a resignation from a game never begun.
TEST_F(HubAccountsFromMenus, QuittingAFriendsTableThatHasNotStartedLeavesItQuietly) {
    ASSERT_NO_FATAL_FAILURE(AdaSignedInAtTheMainMenu());
    const LobbyPtr lobby = OpensAFriendsTable();
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("QuitButton").has_value(); }));
    Logged.Errors.clear();
    User.Press("QuitButton");
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] {
        return User.CurrentScreen() == "PlayMenu" || User.CurrentScreen() == "MainMenu";
    })) << User.CurrentScreen();
    Step(60);
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
    EXPECT_THAT(Logged.Warnings, testing::Not(testing::Contains(testing::HasSubstr("no such game"))));
    const WirePlayer::HubAccount other = SignInByMail(Server, "bo@example.org", "Bo");
    EXPECT_NE(WirePlayer(Server.Url(), other).Join(lobby->GameId).Status, 200) << "the table is gone";
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
