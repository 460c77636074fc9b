#include "hub/accounts/login/LoginProviderManager.h"

#include "app/switches/Edition.h"
#include "hub/accounts/age/AgeGate.h"
#include "hub/accounts/login/oauth/OAuthRequestHelper.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "support/LogCapture.h"
#include "support/game/FakeInternetStatus.h"
#include "support/hub/HubUITest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using enum LoginProviderOption;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A way of signing in whose answers the test sets, and which counts what it was asked.
struct FakeProvider : virtual ILoginProvider {
    bool IsAvailable = true, IsSignedIn = false, IsAuthenticated = false;
    std::optional<HubPlayerProfile> Profile; ///< Else the sign-in fails with `Error`.
    HubError Error{HubErrorType::HttpError, "refused"};
    bool Throws = false;
    int Calls = 0, Logouts = 0;

    bool Available() const override { return IsAvailable; }
    bool IsLoggedIn() const override { return IsSignedIn; }
    void ContinueWithProvider(PlayerContinuesWithProviderArgs, OnComplete onComplete,
                              OnError onError) override {
        ++Calls;
        if (Throws)
            throw HubErrorException(Error);
        Answer(onComplete, onError);
    }
    Task<bool> IsAuthenticatedWithProviderAsync() override { return CompletedTask(IsAuthenticated); }
    void LoginSilently(OnComplete onComplete, OnError onError) override {
        ++Calls;
        Answer(onComplete, onError);
    }
    void Logout() override {
        ++Logouts;
        IsSignedIn = false;
    }
    void CancelLogin() override {}

private:
    void Answer(const OnComplete& onComplete, const OnError& onError) {
        IsSignedIn = Profile.has_value();
        if (Profile)
            onComplete(Profile);
        else
            onError(Error);
    }
};

template <typename Slot>
struct Fake : FakeProvider, Slot {};

struct CountingAnalytics : NullLumoraAnalytics {
    std::vector<std::string> Heard;
    void PlayerLoggedIn(LoginProviderOption option) override { Heard.push_back("in " + ToString(option)); }
    void PlayerLoggedInSilently(LoginProviderOption option) override {
        Heard.push_back("silent " + ToString(option));
    }
};

struct RecordingSpinner : IFullscreenSpinner {
    bool Visible = true;
    bool IsVisible() const override { return Visible; }
    void Show() override { Visible = true; }
    void ShowAfterDelay(double) override { Visible = true; }
    void Hide() override { Visible = false; }
};

class LoginProviders : public HubUITest {
protected:
    LoginProviders() {
        Edition::SetCurrent(Edition::Desktop());
        BindHubScreen<AgeGate>(Project());
        BindHubScreen<TestScreen<HubViewStateType::CreateProfile>>(Project());
    }
    ~LoginProviders() override { Edition::SetCurrent(Edition::Companion()); }

    LoginProviderManager& Manager() {
        if (!m_Manager)
            m_Manager = std::make_unique<LoginProviderManager>(Heard, Tokens, ByApple, ByAppleWeb, ByEmail,
                                                               ByFacebook, ByGoogle, ByGoogleWeb, ByNintendo,
                                                               ByPS4, ByRemote, ByXbox, &Internet);
        return *m_Manager;
    }

    /// The next run, which reads the stored option afresh.
    void Restart() { m_Manager.reset(); }

    static void Store(const std::string& text) {
        PersistentDataManager::SetString(LoginProviderManager::CurrentLoginProviderOptionKey, text);
    }
    static std::string Stored() {
        return PersistentDataManager::GetString(LoginProviderManager::CurrentLoginProviderOptionKey, "?");
    }

    /// The outcome of a silent sign-in: the account's id, or the error's code.
    std::string SignInSilently() {
        std::string outcome = "nothing";
        Manager().LoginSilently([&](HubPlayerProfile profile) { outcome = profile.VellowayId; },
                                [&](HubError error) { outcome = ToString(error.HubErrorCode); });
        return outcome;
    }

    FakeInternetStatus Internet;

    CountingAnalytics Heard;
    Fake<IAppleLoginProvider> ByApple;
    Fake<IAppleOAuthLoginProvider> ByAppleWeb;
    Fake<IEmailLoginProvider> ByEmail;
    Fake<IFacebookLoginProvider> ByFacebook;
    Fake<IGoogleLoginProvider> ByGoogle;
    Fake<IGoogleOAuthLoginProvider> ByGoogleWeb;
    Fake<INintendoLoginProvider> ByNintendo;
    Fake<IPS4LoginProvider> ByPS4;
    Fake<IRemoteLoginProvider> ByRemote;
    Fake<IXboxLoginProvider> ByXbox;

private:
    std::unique_ptr<LoginProviderManager> m_Manager;
};

TEST_F(LoginProviders, EachDeviceOffersItsOwnWaysOfSigningIn) {
    const auto desktopWithEditor = [] {
        Edition edition = Edition::Desktop();
        edition.IsEditor = true;
        return edition;
    };
    const auto console = [](bool Edition::* platform) {
        Edition edition = Edition::Controller();
        edition.IsConsole = true;
        edition.IsMobile = edition.IsAndroid = false;
        if (platform)
            edition.*platform = true;
        return edition;
    };
    const struct {
        const char* Device;
        Edition Switches;
        std::vector<LoginProviderOption> Options;
    } cases[] = {
        {"desktop", Edition::Desktop(), {Apple, Google, Email, RemoteLogin}},
        {"editor", desktopWithEditor(), {Apple, Google, Email, RemoteLogin}},
        {"phone", Edition::Companion(), {Apple, Google, Facebook, Email, RemoteLogin}},
        {"Xbox", console(&Edition::IsGameCoreEnabled), {Xbox}},
        {"PS4", console(&Edition::IsPs4), {PS4}},
        {"Switch", console(&Edition::IsSwitch), {Nintendo}},
        {"PS5", console(&Edition::IsPs5), {}},
    };
    for (const auto& [device, switches, options] : cases) {
        Edition::SetCurrent(switches);
        const LoginProviderManager manager(Heard, Tokens, ByApple, ByAppleWeb, ByEmail, ByFacebook, ByGoogle,
                                           ByGoogleWeb, ByNintendo, ByPS4, ByRemote, ByXbox);
        EXPECT_EQ(manager.RegisteredOptions(), options) << device;
    }

    // A desktop signs in with the web forms: the phone's own providers are not asked.
    Edition::SetCurrent(Edition::Desktop());
    ByApple.IsAvailable = false;
    EXPECT_TRUE(Manager().IsLoginProviderOptionAvailable(Apple));
    ByAppleWeb.IsAvailable = false;
    EXPECT_FALSE(Manager().IsLoginProviderOptionAvailable(Apple));
    EXPECT_FALSE(Manager().IsLoginProviderOptionAvailable(Facebook));
}

TEST_F(LoginProviders, TheStoredOptionIsReadByItsExactNameOrNumber) {
    ByEmail.IsSignedIn = ByRemote.IsSignedIn = true;
    const struct {
        const char* Text;
        LoginProviderOption Option;
        bool IsLoggedIn;
    } cases[] = {
        {"Email", Email, true}, {"email", Unknown, false},     {"5", RemoteLogin, true},
        {"", Unknown, false},   {"Facebook", Facebook, false}, {"Unknown", Unknown, false},
    };
    for (const auto& [text, option, isLoggedIn] : cases) {
        Store(text);
        LoginProviderManager manager(Heard, Tokens, ByApple, ByAppleWeb, ByEmail, ByFacebook, ByGoogle,
                                     ByGoogleWeb, ByNintendo, ByPS4, ByRemote, ByXbox, &Internet);
        EXPECT_EQ(manager.CurrentLoginProviderOption(), option) << text;
        EXPECT_EQ(manager.IsLoggedIn(), isLoggedIn) << text;
    }
    EXPECT_THAT(Logged.Lines,
                Contains("LoginProviderManager: IsLoggedIn: Cannot parse last LoginProviderOption used "
                         "to login. [email]"));
    EXPECT_THAT(Logged.Lines,
                Contains("LoginProviderManager: IsLoggedIn: Could not find login provider for [Facebook]"));

    Store("Email");
    Internet.SetReachable(false);
    EXPECT_FALSE(Manager().IsLoggedIn());
}

TEST_F(LoginProviders, TheSilentSignInUsesTheLastOptionOrFindsOne) {
    ByEmail.Profile = HubPlayerProfile{.VellowayId = "ada"};
    Store("Email");
    EXPECT_EQ(SignInSilently(), "ada");
    EXPECT_EQ(ByEmail.Calls, 1);
    EXPECT_THAT(Heard.Heard, ElementsAre("silent Email"));

    // A failed one forgets the option and leaves the token to the provider.
    ByEmail.Profile.reset();
    EXPECT_EQ(SignInSilently(), "HttpError");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Tokens.Token(), "token");

    // Nothing stored: the first provider with credentials, unless e-mail has them too.
    ByRemote.IsAuthenticated = ByGoogleWeb.IsAuthenticated = true;
    ByRemote.Profile = ByGoogleWeb.Profile = HubPlayerProfile{.VellowayId = "bea"};
    EXPECT_EQ(SignInSilently(), "bea");
    EXPECT_EQ(Stored(), "Google");
    Restart();
    Store("");
    ByEmail.IsAuthenticated = true;
    EXPECT_EQ(SignInSilently(), "HttpError");
    EXPECT_EQ(ByEmail.Calls, 3);

    // No way in at all.
    Restart();
    Store("");
    ByEmail.IsAuthenticated = ByRemote.IsAuthenticated = ByGoogleWeb.IsAuthenticated = false;
    EXPECT_EQ(SignInSilently(), "LastLoginMethodNotDefined");
}

TEST_F(LoginProviders, AProviderSignedInWithoutTheHubsTokenSignsEverythingOut) {
    ByGoogleWeb.IsAuthenticated = ByGoogleWeb.IsSignedIn = ByRemote.IsSignedIn = true;
    Tokens.ClearToken();
    EXPECT_EQ(SignInSilently(), "LastLoginMethodNotDefined");
    EXPECT_EQ(ByGoogleWeb.Logouts, 1);
    EXPECT_EQ(ByRemote.Logouts, 1);
    EXPECT_EQ(ByEmail.Logouts, 0); // It was not signed in.
    EXPECT_EQ(ByGoogleWeb.Calls, 0);
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("Logged into [Google] but the API token cannot be found")));
}

// The age gate finishes a sign-in from a screen: an account that has passed it goes straight on.
TEST_F(LoginProviders, ASignInFromAScreenGoesOnThroughTheAgeGate) {
    HubViewManager& view = AttachView();
    Manager().Initialise(view);
    ByEmail.Profile = HubPlayerProfile{.VellowayId = "ada", .HasSeenAgeGate = true};
    RecordingSpinner spinner;
    std::string heard;
    Manager().ContinueWithProvider(
        {.LoginProviderOption = Email}, &spinner,
        [&](HubPlayerProfile profile) { heard = profile.VellowayId; }, [&](HubError) { heard = "error"; });
    EXPECT_EQ(heard, "ada");
    EXPECT_FALSE(spinner.Visible);
    EXPECT_EQ(Stored(), "Email");
    EXPECT_EQ(TopType(), "AgeGate");
    EXPECT_EQ(view.StackCount(), 1);
    EXPECT_THAT(Heard.Heard, ElementsAre("in Email"));

    // A new account waits there for its date of birth.
    ByEmail.Profile = HubPlayerProfile{.VellowayId = "bea"};
    heard.clear();
    Manager().ContinueWithProvider({.LoginProviderOption = Email}, nullptr,
                                   [&](HubPlayerProfile profile) { heard = profile.VellowayId; }, {});
    EXPECT_EQ(heard, "");
    EXPECT_EQ(TopType(), "AgeGate");
}

TEST_F(LoginProviders, ASignInThatCannotBeginOrFailsSaysWhy) {
    AttachView();
    Manager().Initialise(*Hub.ViewManager());
    Store("Email");
    const auto attempt = [&](LoginProviderOption option) {
        std::string outcome = "nothing";
        RecordingSpinner spinner;
        Manager().ContinueWithProvider(
            {.LoginProviderOption = option}, &spinner, [&](HubPlayerProfile) { outcome = "complete"; },
            [&](HubError error) { outcome = ToString(error.HubErrorCode); });
        EXPECT_TRUE(spinner.Visible) << "The caller hides it.";
        return outcome;
    };
    ByFacebook.IsAvailable = true;
    EXPECT_EQ(attempt(Facebook), "LoginProviderNotAvailable"); // Not on a desktop.
    ByGoogleWeb.IsAvailable = false;
    EXPECT_EQ(attempt(Google), "LoginProviderNotAvailable");
    EXPECT_EQ(ByGoogleWeb.Calls, 0);
    EXPECT_EQ(Stored(), "Email");

    EXPECT_EQ(attempt(RemoteLogin), "HttpError");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(Tokens.Token(), "token");

    ByAppleWeb.Throws = true;
    ByAppleWeb.Error = HubError{HubErrorType::InvalidArguments, "bad"};
    Store("Email");
    EXPECT_EQ(attempt(Apple), "InvalidArguments");
    EXPECT_EQ(Tokens.Token(), "");
    EXPECT_EQ(Stored(), "");
}

TEST_F(LoginProviders, LogoutSignsOutOfEveryProviderThatIsSignedInAndForgetsTheToken) {
    Store("RemoteLogin");
    ByRemote.IsSignedIn = true;
    // Web sign-in tokens of an earlier account, whose provider no longer counts itself signed in.
    for (const char* key : LoginProvider::OAuth::OAuthConsts::All)
        PersistentDataManager::SetString(key, "secret");
    bool isDone = false;
    Manager().Logout([&] { isDone = true; }, {});
    EXPECT_TRUE(isDone);
    EXPECT_EQ(ByRemote.Logouts, 1);
    EXPECT_EQ(ByEmail.Logouts + ByAppleWeb.Logouts + ByGoogleWeb.Logouts, 0);
    EXPECT_EQ(Tokens.Token(), "");
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(Manager().IsLoggedIn());
    for (const char* key : LoginProvider::OAuth::OAuthConsts::All)
        EXPECT_FALSE(PersistentDataManager::HasKey(key)) << key;
}

} // namespace
} // namespace Corvanta
