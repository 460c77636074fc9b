#include "core/ScopeExit.h"
#include "core/data/Json.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "support/hub/SignInUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kNoAccount = R"({"Status":"OK","AccountExists":false})";
constexpr const char* kAdaExists =
    R"({"Status":"OK","AccountExists":true,"EmailAddress":"ada@example.org","DisplayName":"Ada Lovelace","AvatarId":""})";
constexpr const char* kMailSent = R"({"Status":"OK","EmailSent":true})";
constexpr const char* kMailNotSent = R"({"Status":"OK","EmailSent":false})";

struct SignInEmail : SignInUITest {
    SignInEmail() {
        Consent.SetConsent(true);
        Service.Replies["AppChecksEmailState"] = kNoAccount;
        Service.Replies["PlayerRequestsEmailRemoteLoginCode"] = kMailSent;
    }

    void ReachAddressScreen() {
        OpenSignedOut();
        Press("ContinueWithEmailButton");
        ASSERT_EQ(TopType(), "ContinueWithEmail_Address");
    }

    /// Types at the end of the field's text, as after a press at its end.
    void TypeInto(std::string_view field, std::string_view text) {
        Press(field);
        User.Key("End");
        User.Type(text);
        Step();
    }

    /// From the welcome screen through the address to its code screen.
    void SubmitAddress(std::string_view email = "ada@example.org") {
        ReachAddressScreen();
        TypeInto("EmailInputField", email);
        Press("NextButton");
    }

    void TypeCode(std::string_view code) { TypeInto("CodeInputField", code); }

    std::string LastBody() const { return Json::Serialize(*Service.Requests.back().Body); }

    bool IsEnabled(std::string_view id) const { return User.FindTarget(id).value().IsEnabled; }
    bool Shows(std::string_view text) const {
        return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) { return shown == text; });
    }
};

TEST_F(SignInEmail, TheAddressDecidesBetweenSigningInAndMakingAnAccount) {
    SubmitAddress(" Ada@Example.org "); // Pasted with the spaces around it.
    EXPECT_EQ(TopType(), "ContinueWithEmail_EnterRemoteLoginCode_CreateAccount");
    EXPECT_THAT(Service.Functions(),
                ElementsAre("AppChecksEmailState", "PlayerRequestsEmailRemoteLoginCode"));
    // A new account is mailed at the address as typed.
    EXPECT_THAT(LastBody(), HasSubstr(R"("Ada@Example.org")"));
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("Ada@Example.org")));

    Press("BackButton#2");
    ASSERT_EQ(TopType(), "ContinueWithEmail_Address");
    EXPECT_EQ(User.FindTarget("EmailInputField")->Text, ""); // Coming back shows an empty form.
    Service.Replies["AppChecksEmailState"] = kAdaExists;
    TypeInto("EmailInputField", "ADA@example.org");
    Press("NextButton");
    EXPECT_EQ(TopType(), "ContinueWithEmail_EnterRemoteLoginCode_Login");
    // An existing one as the service knows it, but whose account it is waits until the code has proven the
    // address, whatever the service says.
    EXPECT_THAT(LastBody(), HasSubstr(R"("ada@example.org")"));
    EXPECT_FALSE(Shows("Ada Lovelace"));
    Picture("ContinueWithEmail_EnterRemoteLoginCode_Login");
}

TEST_F(SignInEmail, AnAddressIsCheckedHereAndAFailedCheckKeepsIt) {
    ReachAddressScreen();
    EXPECT_FALSE(IsEnabled("NextButton"));
    TypeInto("EmailInputField", "ada@example");
    Press("NextButton");
    EXPECT_TRUE(Shows("That does not look like an e-mail address."));
    EXPECT_TRUE(Service.Requests.empty());
    Picture("ContinueWithEmail_Address-error");
    TypeInto("EmailInputField", ".org");
    EXPECT_FALSE(Shows("That does not look like an e-mail address.")); // Any edit hides it.

    Service.Replies.erase("AppChecksEmailState");
    User.Key("Return"); // Enter submits, as the button does.
    Step();
    EXPECT_EQ(TopType(), "GenericPopup");
    EXPECT_EQ(Popups.LumoraPopup()->PopupName(), "ServicesDownPopup");
    Picture("ServicesDownPopup");
    Press("ConfirmButton");
    EXPECT_EQ(TopType(), "ContinueWithEmail_Address");
    EXPECT_EQ(User.FindTarget("EmailInputField")->Text, "ada@example.org");
    EXPECT_TRUE(IsEnabled("NextButton"));
}

// No parent's permission covers news or pushes: once the age check has found a minor, the mailed code's
// screen offers no news, and what it sends does not opt in to it.
TEST_F(SignInEmail, AChildIsNotOfferedNewsByMail) {
    KWSExtensions::SetAgeGateResultJson(
        R"({"Country":"GB","ConsentAgeForCountry":13,"Age":10,"IsMinor":true})");
    const ScopeExit adult([] { KWSExtensions::SetAgeGateResultJson("{}"); });
    SubmitAddress();
    EXPECT_FALSE(User.FindTarget("MarketingOptInToggle"));
    EXPECT_FALSE(Shows("Send me news about the games by e-mail."));
    Picture("EnterRemoteLoginCode-child");
    TypeCode("ABC234");
    Press("EnterButton");
    ASSERT_EQ(Logins.Requests.size(), 1u);
    EXPECT_FALSE(Logins.Requests.back().MarketingOptIn);
}

TEST_F(SignInEmail, ACodeIsSixCharactersAndAWrongOneKeepsItsText) {
    SubmitAddress();
    TypeCode("ABC23");
    EXPECT_FALSE(IsEnabled("EnterButton"));
    User.Key("Return");
    EXPECT_TRUE(Logins.Requests.empty());
    TypeCode("4");
    ASSERT_TRUE(IsEnabled("EnterButton"));
    Press("MarketingOptInToggle");
    Press("EnterButton");

    ASSERT_EQ(Logins.Requests.size(), 1u);
    const PlayerContinuesWithProviderArgs& sent = Logins.Requests.back();
    EXPECT_EQ(sent.LoginProviderOption, LoginProviderOption::Email);
    EXPECT_EQ(sent.ContinueWithEmailArgs->Email, "ada@example.org");
    EXPECT_EQ(sent.ContinueWithEmailArgs->RemoteLoginCode, "ABC234");
    EXPECT_EQ(sent.ContinueWithEmailArgs->Trace, "CreateAccount");
    EXPECT_EQ(sent.DisplayName, "SwiftTender042");
    EXPECT_TRUE(sent.MarketingOptIn);
    EXPECT_FALSE(IsEnabled("EnterButton")); // Locked while the sign-in runs.

    Logins.OnRequestError(HubError::InvalidArguments());
    Step();
    EXPECT_TRUE(Shows("That code is not known, or it has run out."));
    EXPECT_EQ(User.FindTarget("CodeInputField")->Text, "ABC234");
    EXPECT_TRUE(IsEnabled("EnterButton"));
    // A press on the boxes puts the cursor after the last character, where Backspace mends a typing slip.
    Press("CodeInputField");
    User.Key("Backspace");
    Step();
    EXPECT_EQ(User.FindTarget("CodeInputField")->Text, "ABC23");
    EXPECT_FALSE(Shows("That code is not known, or it has run out."));
    EXPECT_THAT(Logged.Lines, Not(Contains(HasSubstr("ABC234"))));
}

// The player would otherwise wait for a mail that never comes.
TEST_F(SignInEmail, ACodeMailThatCannotGoOutSaysSo) {
    ReachAddressScreen();
    for (const char* reply : {kMailNotSent, static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(reply ? reply : "no answer");
        if (reply)
            Service.Replies["PlayerRequestsEmailRemoteLoginCode"] = reply;
        else
            Service.Replies.erase("PlayerRequestsEmailRemoteLoginCode");
        TypeInto("EmailInputField", "ada@example.org");
        Press("NextButton");
        EXPECT_TRUE(Shows("We could not send the e-mail. Try again in a moment."));
        EXPECT_FALSE(Popups.LumoraPopup()->IsOpen());
        Press("BackButton#2");
    }
}

TEST_F(SignInEmail, ASignedInCodeOpensTheProfileOrItsCreation) {
    const struct {
        bool hasSeenCreateProfile;
        const char* screen;
    } cases[] = {{false, "CreateProfile"}, {true, "Profile"}};
    ReachAddressScreen();
    for (const auto& [hasSeenCreateProfile, screen] : cases) {
        SCOPED_TRACE(screen);
        TypeInto("EmailInputField", "ada@example.org");
        Press("NextButton");
        TypeCode("ABC234");
        Press("EnterButton");
        Logins.IsSignedIn = true;
        Logins.OnRequestComplete(HubPlayerProfile{.VellowayId = "ada",
                                                  .IsEmailVerified = true,
                                                  .HasUserSeenCreateProfileScreen = hasSeenCreateProfile});
        Step();
        EXPECT_EQ(TopType(), screen);
        EXPECT_EQ(Hub.ViewManager()->StackCount(), 1);
        EXPECT_EQ(Profiles.VellowayId(), "ada");
        Logins.IsSignedIn = false;
        Hub.ViewManager()->ClearStack();
        Hub.ViewManager()->PushState(HubViewStateType::ContinueWithEmail_Address);
        Step();
    }
}

// Back from a screen above it (the password screen), the code screen shows the account again and mails
// no second code.
TEST_F(SignInEmail, ComingBackToTheCodeScreenShowsTheKeptAccountAndMailsNoNewCode) {
    BindHubScreen<TestScreen<HubViewStateType::ContinueWithEmail_Login>>(Project());
    Service.Replies["AppChecksEmailState"] = kAdaExists;
    SubmitAddress();
    ASSERT_EQ(TopType(), "ContinueWithEmail_EnterRemoteLoginCode_Login");
    const size_t requests = Service.Requests.size();

    TypeCode("ABC234");
    Press("EnterButton");
    Press("UsePasswordButton"); // Not while the code is being tried.
    EXPECT_EQ(TopType(), "ContinueWithEmail_EnterRemoteLoginCode_Login");
    Logins.OnRequestError(HubError::InvalidArguments());
    Step();
    Press("UsePasswordButton");
    ASSERT_EQ(TopType(), "ContinueWithEmail_Login");
    Hub.ViewManager()->PopState();
    Step();
    EXPECT_EQ(TopType(), "ContinueWithEmail_EnterRemoteLoginCode_Login");
    EXPECT_FALSE(Shows("Ada Lovelace"));
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("ada@example.org")));
    EXPECT_EQ(Service.Requests.size(), requests);
}

} // namespace
} // namespace Corvanta
