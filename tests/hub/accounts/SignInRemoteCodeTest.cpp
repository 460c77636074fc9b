/*
 * Tests signing in by a code that one device shows and another types, first on canned replies,
 * then through a real server. In the second part the hub that shows the code polls for its login,
 * while a second hub, signed in with a mailed code, claims it. Both hubs share the process-wide
 * web, address and API set-up, which the fixture installs before the test and takes down after it.
 */
#include "app/config/ServiceAddresses.h"
#include "app/libs/web/WebRequest.h"
#include "engine/net/Http.h"
#include "engine/net/NetworkPump.h"
#include "hub/accounts/login/EmailLoginProvider.h"
#include "hub/accounts/login/RemoteLoginProvider.h"
#include "support/hub/SignInUITest.h"
#include "support/server/TestServer.h"

#include <cstdio>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using SignInRemoteCode = SignInUITest;

// Gives null both when the display screen is absent, since dynamic_cast passes a null state
// through, and when the screen has no code yet. The code stays the screen's, so copy whatever is
// needed after further steps.
const Values::RemoteLoginCode* ShownCode(HubViewManager& view) {
    auto* screen =
        dynamic_cast<DisplayRemoteLoginCode*>(view.GetState(HubViewStateType::DisplayRemoteLoginCode));
    return screen && screen->CurrentCode() ? &*screen->CurrentCode() : nullptr;
}

TEST_F(SignInRemoteCode, AFlaggedCodeIsReplacedAtOnceAndTheFirstPollWaitsForACode) {
    Profanity.BadWords = {"BADBAD"};
    // The distant expiry leaves the bad word as the only reason not to show this code.
    Service.Replies["AppRequestsRemoteLoginCode"] =
        R"({"Status":"OK","Code":{"LoginCode":"BADBAD","Expiry":"9999-01-01T00:00:00Z"}})";
    HubViewManager& view = OpenSignedOut();
    // The service answers at once here, so the renewal has its code before the first poll: take it away.
    view.PushState(HubViewStateType::DisplayRemoteLoginCode);
    Step();
    EXPECT_THAT(VisibleTexts(), Contains("??????"));
    // No countdown runs towards the flagged code's expiry.
    EXPECT_THAT(VisibleTexts(), Contains("0:00:00"));
    EXPECT_THAT(Logged.Lines,
                Contains("DisplayRemoteLoginCode: RenewCodes: a bad word was detected in the code"));
    EXPECT_THAT(Logged.Lines, testing::Not(Contains(HasSubstr("BADBAD"))));
}

TEST_F(SignInRemoteCode, ACodeShorterThanTheBoxesIsNotSentAndALowerCaseOneIsSentInCapitals) {
    // The service would accept any code, so an empty request list below can only come from the
    // screen's own length check.
    Service.Replies["AppChecksRemoteLoginCodeStatus"] = R"({"Status":"OK","RemoteLoginCodeExists":true})";
    Consent.SetConsent(true);
    HubViewManager& view = OpenSignedOut();
    view.PushState(HubViewStateType::EnterRemoteLoginCode);
    Step();
    Press("CodeInputField");
    User.Type("abc23");
    Press("ConfirmButton");
    EXPECT_TRUE(Service.Requests.empty());
    Picture("EnterRemoteLoginCode-short");

    Press("CodeInputField");
    // Moves the cursor behind the five characters that were kept, so the "4" completes "abc234".
    User.Key("End");
    User.Type("4");
    Press("ConfirmButton");
    ASSERT_THAT(Service.Functions(), ElementsAre("AppChecksRemoteLoginCodeStatus"));
    EXPECT_THAT(Json::Serialize(*Service.Requests[0].Body), HasSubstr(R"("ABC234")"));
    // Signed out, the code waits for the sign-in, which starts from the options over the welcome screen.
    EXPECT_EQ(view.PreLoginRemoteLoginCode, "ABC234");
    // State 0 is the bottom of the stack. With two states, the welcome and the options, the code
    // entry screen is no longer among them.
    ASSERT_EQ(view.StackCount(), 2);
    EXPECT_EQ(ToString(view.StateManager().States()[0]->StateType()), "Welcome");
    EXPECT_EQ(TopType(), "ContinueWithProvider");
}

/// What `corvanta-server mail` prints for the server's data and the address.
std::string LastMailedCode(const TestServer& server, const std::string& to) {
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    // The quotes keep a path with spaces together as one shell argument.
    const std::string command =
        fmt::format("'{0}' mail --data '{1}' --to '{2}'", program.string(), server.Folder.Path.string(), to);
    std::string mail;
    FILE* pipe = popen(command.c_str(), "r");
    // Reads up to 4095 characters at a time until the output ends. If popen failed, the loop is
    // skipped and the mail stays empty.
    for (char buffer[4096]; pipe && fgets(buffer, sizeof buffer, pipe);)
        mail += buffer;
    if (pipe)
        pclose(pipe);
    // The last match wins, so an earlier code in the output is passed over. The phrase is 13
    // characters long, so "Your code is ABC234" yields "ABC234"; without the phrase the result is
    // empty.
    const size_t at = mail.rfind("Your code is ");
    return at == mail.npos ? "" : mail.substr(at + 13, 6);
}

/// Two devices against the real server: this one shows a code; the other, where Ada is signed in, types
/// it. Both are hubs of this process, over one hub service client.
struct SignInRemoteCodeAgainstServer : SignInUITest {
    // Remote login goes to the real provider, while the login manager around it stays a fake. The
    // second hub gets its own logins, profiles and popups, but shares analytics, chat and cloud
    // with the first.
    SignInRemoteCodeAgainstServer() {
        NetworkPump::Start();
        WebRequest::Init(*Http);
        ServiceAddresses::SetServerUrl(Server.Url());
        HubAPIManager::Initialise(Environments, Tokens, Tokens, RealClient);
        Logins.Providers[LoginProviderOption::RemoteLogin] = &Remote;
        Other.Construct(nullptr, &Analytics, nullptr, &OtherLogins, &OtherProfiles, nullptr, nullptr, &Chat,
                        nullptr, nullptr, nullptr, &OtherPopups, &Cloud);
        OtherProfiles.Facade = &Other;
    }
    // Members outlive this body, so the second view is destroyed, and a step run, while its hub
    // and managers still exist. The root is empty if the test ended before making it. WebRequest
    // is reset before the client it was given goes away.
    ~SignInRemoteCodeAgainstServer() override {
        if (OtherRoot) {
            OtherRoot.Destroy();
            Step();
        }
        WebRequest::Reset();
        ServiceAddresses::Reset();
    }

    /// Ada signs in on the other device with a mailed code, as its code screen would.
    void SignInAdaElsewhere() {
        // The length of six has to match the six characters that LastMailedCode cuts out. A failed
        // ASSERT in here leaves only this helper, not the test that called it.
        const auto sent = HubAPIManager::PlayerRequestsEmailRemoteLoginCodeAsync(
            {.EmailAddress = "ada@example.org", .RemoteLoginCodeLength = 6});
        ASSERT_TRUE(StepUntil([&] { return sent.IsDone(); }));
        std::optional<HubPlayerProfile> profile;
        // The callback writes to a local by reference, so the wait below must see it answered
        // before this method returns.
        Email.ContinueWithProvider(
            PlayerContinuesWithProviderArgs::CreateForEmail(
                ContinueWithEmailArgs::CreateFromEmailAndRemoteLoginCode(
                    "ada@example.org", LastMailedCode(Server, "ada@example.org"), "Test")),
            [&](std::optional<HubPlayerProfile> signedIn) { profile = signedIn; }, {});
        ASSERT_TRUE(StepUntil([&] { return profile.has_value(); }));
        // The provider was called directly, past the fake login manager, so the signed-in state is
        // set by hand before the profile is handed over.
        OtherLogins.IsSignedIn = true;
        OtherProfiles.OnLoginComplete(*profile, {}, {});
    }

    TestServer Server;
    std::unique_ptr<IHttpClient> Http = CreateHttpClient();
    HubAPIClient RealClient;
    RemoteLoginProvider Remote{Tokens};
    EmailLoginProvider Email{Tokens};

    // Declared before the hub that is given pointers to them, so they are destroyed after it.
    FakeLoginProviderManager OtherLogins;
    FakeHubProfileManager OtherProfiles;
    GenericLumoraPopupProvider OtherPopups;
    HubManager Other;
    SceneObject OtherRoot;
};

TEST_F(SignInRemoteCodeAgainstServer, ACodeTypedInLowerCaseOnASignedInDeviceSignsThisOneInAtItsNextPoll) {
    HubViewManager& here = OpenSignedOut();
    here.PushState(HubViewStateType::DisplayRemoteLoginCode);
    ASSERT_TRUE(StepUntil([&] { return ShownCode(here) != nullptr; }));
    // The server's answer takes some steps to arrive, so the first poll finds no code and must say
    // so without ending the polling.
    EXPECT_THAT(Logged.Lines,
                Contains("DisplayRemoteLoginCode: PollForLogin: Cannot poll for login as there is "
                         "no code to try and login with"));
    // A copy, because many steps follow before the code is typed.
    const std::string code = ShownCode(here)->LoginCode;
    Step();
    EXPECT_THAT(VisibleTexts(), Contains(code));
    Picture("DisplayRemoteLoginCode");

    SignInAdaElsewhere();
    OtherRoot = Make("HubViewManager {}");
    HubViewManager& there = *OtherRoot.GetComponent<HubViewManager>();
    Other.InitialiseHubView(there);
    // Sign-in and consent both come before ShowHub, since a signed-in player who has consented
    // passes straight to the tab.
    Consent.SetConsent(true);
    Other.ShowHub(HubTabType::Profile);
    Step();
    there.PushState(HubViewStateType::EnterRemoteLoginCode);
    Step();
    Press("CodeInputField");
    User.Type(Strings::ToLower(code));
    Step();
    Picture("EnterRemoteLoginCode");
    Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] {
        // The stack may be empty during a step, so the top is checked before use.
        const IHubViewState* top = there.PeekState();
        return top && top->StateType() == HubViewStateType::RemoteLoginSuccessful;
    }));

    Step();
    Picture("RemoteLoginSuccessful");
    // Claimed, but this device learns it only when it asks again, within five seconds.
    EXPECT_FALSE(Logins.IsSignedIn);
    // Five seconds bring the next poll about; the wait after it leaves time for the server's
    // answer.
    StepSeconds(5);
    ASSERT_TRUE(StepUntil([&] { return Logins.IsSignedIn; }, 2));
    // Equal ids show that both devices hold the same account; the next check rules out two empty
    // ones.
    EXPECT_EQ(Profiles.VellowayId(), OtherProfiles.VellowayId());
    EXPECT_FALSE(Profiles.VellowayId().empty());
}

} // namespace
} // namespace Corvanta
