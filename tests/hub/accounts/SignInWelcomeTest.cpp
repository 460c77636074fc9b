#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "core/data/Strings.h"
#include "engine/automation/Targets.h"
#include "engine/widgets/LocalisedText.h"
#include "engine/widgets/Selectable.h"
#include "hub/accounts/signin/PrivacyPolicyPopup.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/hub/SignInUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;
using testing::IsEmpty;

using SignInWelcome = SignInUITest;

std::string StoredConsent() {
    return PersistentDataManager::GetString(
        Lumora::Infrastructure::LumoraPrivacyConsent::LUMORA_PRIVACY_CONSENT_KEY, "unset");
}

// Without a chat service there are no group screens, and an invitation reaches nobody: the welcome says
// only what a player finds.
TEST_F(SignInWelcome, TheWelcomePromisesOnlyWhatThisBuildOffers) {
    OpenSignedOut();
    ASSERT_EQ(TopType(), "Welcome");
    Step();
    Picture("hub-welcome");
    const std::vector<std::string> texts = VisibleTexts();
    EXPECT_THAT(texts, testing::Contains("Open a table for friends, who join it with its six-digit code."));
    for (const std::string& text : texts) {
        EXPECT_EQ(Strings::ToLower(text).find("group"), std::string::npos) << text;
        EXPECT_EQ(Strings::ToLower(text).find("invite"), std::string::npos) << text;
    }
}

TEST_F(SignInWelcome, RefusingConsentTwiceSignsOutAndClosesTheHub) {
    OpenSignedOut();
    ASSERT_EQ(TopType(), "Welcome");
    Press("ContinueWithEmailButton");
    ASSERT_EQ(TopType(), "PrivacyConsent");
    EXPECT_FALSE(Hub.ViewManager()->IsHardwareBackButtonEnabled());

    Press("DenyButton");
    ASSERT_EQ(Popups.LumoraPopup()->PopupName(), "LumoraPrivacyConsentDenyPopup");
    Picture("LumoraPrivacyConsentDenyPopup");
    Press("CancelButton"); // The popup's own deny.
    EXPECT_FALSE(Hub.IsHubOpen());
    EXPECT_EQ(Logins.Logouts, 1);
    EXPECT_FALSE(Consent.ConsentGranted());
    EXPECT_NE(StoredConsent(), "True");
    EXPECT_TRUE(Hub.ViewManager()->IsHardwareBackButtonEnabled());
}

TEST_F(SignInWelcome, ApprovingOnSecondThoughtCountsAsConsentAndGoesOn) {
    OpenSignedOut();
    Press("ContinueWithEmailButton");
    Press("DenyButton");
    Press("ConfirmButton"); // The popup's approve.
    EXPECT_TRUE(Consent.ConsentGranted());
    EXPECT_EQ(TopType(), "ContinueWithEmail_Address");
    EXPECT_EQ(Logins.Logouts, 0);

    // Once given, nobody is asked again.
    Press("BackButton#2");
    ASSERT_EQ(TopType(), "Welcome");
    Press("ContinueWithEmailButton");
    EXPECT_EQ(TopType(), "ContinueWithEmail_Address");
}

TEST_F(SignInWelcome, ASignedInPlayerWhoConsentedPassesStraightToTheirTab) {
    Consent.SetConsent(true);
    AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    Step();
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_FALSE(User.FindTarget("WelcomeButton"));
}

TEST_F(SignInWelcome, TheWelcomeOfThisGameHasABackButtonButNoHelpOrCode) {
    OpenSignedOut();
    EXPECT_TRUE(User.FindTarget("WelcomeBackButton"));
    EXPECT_FALSE(User.FindTarget("HelpButton"));
    EXPECT_FALSE(User.FindTarget("ConnectWithCodeButton"));
    Press("WelcomeBackButton");
    EXPECT_FALSE(Hub.IsHubOpen());
}

// Only games with a help button make it; its back button closes it and resumes the welcome screen.
TEST_F(SignInWelcome, TheHelpPopupSuspendsTheWelcomeUntilItsButtonClosesIt) {
    HubViewManager& view = OpenSignedOut();
    auto& help = *HubUIFactory::InstantiateUI<WelcomePopup>(
        view.GetContentPanel(true), VellowayHubGameExtensions::WelcomeScreenParent(HubManager::HubGame()));
    help.ShowUI(true);
    Step();
    EXPECT_EQ(TopType(), "GenericPopup");
    EXPECT_THAT(VisibleTexts(), testing::Contains("What is the hub?"));
    Press("BackButton");
    EXPECT_EQ(TopType(), "Welcome");
    EXPECT_FALSE(help.IsOpen());
}

// With the e-mail the only way in, as in this build, the list of ways would offer it alone, under the
// welcome's own "Continue with e-mail": the welcome leaves the list out. A manager that offers another way
// brings it back, with the ways that are available.
TEST_F(SignInWelcome, TheOptionsAreTheAvailableProvidersAndEMailLeadsToTheAddress) {
    Consent.SetConsent(true);
    OpenSignedOut();
    EXPECT_FALSE(User.FindTarget("WelcomeButton"));
    Press("ContinueWithEmailButton");
    ASSERT_EQ(TopType(), "ContinueWithEmail_Address");

    Hub.CloseHub();
    Logins.Available.push_back(LoginProviderOption::Google);
    Hub.ShowHub(HubTabType::Profile);
    Step();
    Press("WelcomeButton");
    ASSERT_EQ(TopType(), "ContinueWithProvider");
    EXPECT_TRUE(User.FindTarget("SignInWithEmailButton"));
    EXPECT_TRUE(User.FindTarget("SignInWithGoogleButton"));
    for (const char* hidden : {"SignInWithAppleButton", "SignInWithFacebookButton",
                               "SignInWithNintendoButton", "SignInWithPS4Button", "SignInWithXboxButton"})
        EXPECT_FALSE(User.FindTarget(hidden)) << hidden;
    EXPECT_FALSE(Hub.ViewManager()->IsTabsVisible());
    Press("SignInWithEmailButton");
    EXPECT_EQ(TopType(), "ContinueWithEmail_Address");
}

// A web provider is not offered in this build; its branch is proven with a manager that offers it.
TEST_F(SignInWelcome, AWebSignInSendsOneRequestAndOnlyACancelIsSilent) {
    Consent.SetConsent(true);
    Logins.Available.push_back(LoginProviderOption::Google);
    OpenSignedOut();
    Press("WelcomeButton");
    const struct {
        HubError error;
        bool isPopup;
    } cases[] = {{{HubErrorType::LoginWithGoogle_Cancelled, ""}, false},
                 {HubError::LoginProviderNotAvailable(LoginProviderOption::Google), true}};
    for (const auto& [error, isPopup] : cases) {
        SCOPED_TRACE(ToString(error.HubErrorCode));
        Logins.Requests.clear();
        Press("SignInWithGoogleButton");
        EXPECT_FALSE(User.FindTarget("SignInWithGoogleButton")->IsEnabled);
        EXPECT_FALSE(User.FindTarget("SignInWithEmailButton")->IsEnabled);
        ASSERT_EQ(Logins.Requests.size(), 1u);
        EXPECT_EQ(Logins.Requests[0].DisplayName, "SwiftTender042");

        Logins.OnRequestError(error);
        Step();
        EXPECT_EQ(Popups.LumoraPopup()->IsOpen(), isPopup);
        if (isPopup) {
            EXPECT_EQ(Popups.LumoraPopup()->PopupName(), "ServicesDownPopup");
            Press("ConfirmButton");
        }
        EXPECT_TRUE(User.FindTarget("SignInWithGoogleButton")->IsEnabled);
    }
}

// The policy comes with the game: its link opens it in the hub on every edition, and leaves for nowhere.
TEST_F(SignInWelcome, ThePrivacyLinkOpensThePolicyInsideTheHub) {
    OpenSignedOut();
    Press("ContinueWithEmailButton");
    Get<LocalisedText>(Root, "PrivacyLink").OnLinkClicked("privacy");
    Step();
    ASSERT_EQ(TopType(), "PrivacyPolicyPopup");
    EXPECT_FALSE(Popups.LumoraPopup()->IsOpen());
    Picture("PrivacyPolicyInTheHub");
    Press("OKButton");
    Step();
    EXPECT_EQ(TopType(), "PrivacyConsent");
    EXPECT_THAT(Urls.Opened, IsEmpty());
}

// Consoles drive the hub with the controller alone, and read the policy in the hub: they have no browser.
TEST_F(SignInWelcome, OnConsolesTheControllerGoesThroughConsentAndThePolicyIsReadInTheHub) {
    const ConsoleEdition console;
    RecordingControllerSupport controller;
    Project().BindInstance<ILumoraControllerInputSupport>(controller);
    // Google's place is second whatever the order of the options.
    Logins.Available = {LoginProviderOption::Email, LoginProviderOption::Apple, LoginProviderOption::Google};

    OpenSignedOut();
    ASSERT_TRUE(controller.Callbacks.contains("Welcome_Continue"));
    controller.Perform("Welcome_Continue");
    Step();
    ASSERT_EQ(TopType(), "PrivacyConsent");
    EXPECT_EQ(controller.Selected, User.FindTarget("DenyButton")->Object);

    controller.Perform("PrivacyConsent_PrivacyPolicy");
    Step();
    ASSERT_EQ(TopType(), "PrivacyPolicyPopup");
    EXPECT_THAT(Urls.Opened, IsEmpty());
    EXPECT_EQ(controller.Selected, User.FindTarget("OKButton")->Object);
    Picture("PrivacyPolicy");
    controller.Perform("PrivacyPolicyPopup_Back");
    Step();
    EXPECT_EQ(TopType(), "PrivacyConsent");

    Press("ApproveButton");
    ASSERT_EQ(TopType(), "ContinueWithProvider");
    EXPECT_FALSE(Hub.ViewManager()->IsMainMenuBackButtonVisible()); // The controller's back is the way out.
    // Down goes through the offered options as they stand, from the first, and on to the policy.
    Step();
    std::vector<SceneObject> downwards;
    for (const Selectable* at = controller.Selected.GetComponent<Selectable>(); at; at = at->Links.Down.Get())
        downwards.push_back(at->Object());
    std::vector<SceneObject> offered;
    for (const Target& target : FindTargets())
        if (target.Id.starts_with("SignInWith") || target.Id == "PrivacyPolicyButton")
            offered.push_back(target.Object);
    Picture("ContinueWithProvider-console");
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(downwards, offered);
    EXPECT_EQ(offered[3].GetComponent<Selectable>()->Links.Up.Get(), offered[2].GetComponent<Selectable>());
    controller.Perform("ContinueWithProvider_Back");
    EXPECT_EQ(TopType(), "Welcome");
}

TEST(ConsolePlatformName, NamesTheNetworkOfEachConsoleAndNothingElsewhere) {
    const struct {
        DevicePlatform platform;
        const char* name;
    } cases[] = {
        {DevicePlatform::PS4, "PlayStation™Network"},       {DevicePlatform::PS5, "PlayStation™Network"},
        {DevicePlatform::XboxOne, "Xbox Network"},          {DevicePlatform::XboxSeriesX, "Xbox Network"},
        {DevicePlatform::Switch, "Nintendo Switch Online"}, {DevicePlatform::Linux_Standalone, ""}};
    for (const auto& [platform, name] : cases)
        EXPECT_EQ(ConsolePlatformName(platform), name) << ToString(platform);
}

} // namespace
} // namespace Corvanta
