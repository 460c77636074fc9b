/*
 * Runs a HubProfileManager through sign-in, updates, push-token registration, verification checks,
 * block-list matching and disposal, with a fake cloud whose tasks are finished when they are
 * returned. The fixture wires the fakes into the hub and notes profile changes and successful
 * logins in one list, in the order they are heard. Tests then compare three things: the requests
 * the cloud recorded, the events heard, and the log lines collected by the base fixture. As
 * replies come at once, most checks directly follow the call they concern.
 */
#include "hub/accounts/profile/HubProfileManager.h"

#include "core/ScopeExit.h"
#include "core/data/Json.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "support/hub/HubUITest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using Lumora::Infrastructure::IProfanityFilter;
using Lumora::Infrastructure::ProfanityFilteringContext;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A cloud that takes every request, answering "OK", unless told to refuse.
class AcceptingCloud : public IHubAPIClient {
public:
    std::vector<std::string> Functions, Bodies;
    bool IsRefusing = false;
    Task<std::string> SendRequestAsync(HubAPIClientArgs args, int, CancellationToken) override {
        // Recorded before the refusal is considered, so a refused request still counts as sent.
        Functions.push_back(args.FunctionName);
        // A request without a body adds an empty string, which keeps Functions and Bodies
        // parallel: one index describes one request.
        Bodies.push_back(args.Body ? Json::Serialize(*args.Body) : "");
        if (IsRefusing)
            return FailedTask<std::string>(std::runtime_error("unreachable"));
        // The reply holds a status and nothing more, so a caller that looks for further fields
        // finds none. The remote login code test depends on this.
        return CompletedTask<std::string>(R"({"Status":"OK"})");
    }
};

struct OneBadWord : IProfanityFilter {
    Task<bool> IsBadWordAsync(std::string word, ProfanityFilteringContext) override {
        return CompletedTask(word == "Rude");
    }
    Task<std::string> FilterWordAsync(std::string word, ProfanityFilteringContext) override {
        return CompletedTask(word);
    }
};

// All three overloads give the same name, so the expected replacement holds whichever of them is
// called.
struct FixedName : INameGenerator {
    std::string GenerateName() override { return "Traveller 0042"; }
    std::string GenerateName(VellowayHubGame) override { return GenerateName(); }
    std::string GenerateNameForCurrentGame() override { return GenerateName(); }
};

struct PushWithToken : NullPushNotificationManager {
    // Unset by default, so a test that leaves it alone signs in with no token to register and its
    // count of updates is not raised by one.
    std::optional<std::string> Token;
    std::optional<std::string> PushNotificationToken() const override { return Token; }
};

class ProfileManager : public HubUITest {
protected:
    ProfileManager() {
        // The injected cloud manager and the static HubAPIManager are both pointed at the same
        // fake, so a request is recorded by whichever way it goes out.
        Cloud.Client = &Accepting;
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Accepting);
        // Manager already exists here, because members are built before the constructor body runs.
        // It was handed Hub ahead of this call, so it cannot pick up these services while it is
        // being constructed.
        Hub.Construct(nullptr, &Analytics, nullptr, &Logins, &Profiles, nullptr, nullptr, &Chat, nullptr,
                      nullptr, nullptr, &Popups, &Cloud, &Filter, &Names);
        // A cleared profile is heard as "null", while one that merely lacks public data is heard
        // by the default display name, so the two can be told apart.
        Manager.OnProfileUpdated().Add([this](const HubPlayerProfile* profile) {
            Heard.push_back(profile ? profile->PublicProfile.value_or(PublicProfileSummaryData()).DisplayName
                                    : "null");
        });
        // Shares Heard with the profile event so that their order is tested too: "Ada", "logged in
        // ada" means that the profile was announced before the login.
        Hub.OnLoginSuccessful.Add(nullptr, [this](const HubPlayerProfile& profile) {
            Heard.push_back("logged in " + profile.VellowayId);
        });
    }

    /// The task's outcome, which the accepting cloud gives at once.
    void Finish(const Task<>& task) {
        // A failed ASSERT returns from this helper, so Result() is not asked of a task that is
        // still pending. Result() passes a failed task's exception on to the caller.
        ASSERT_TRUE(StepUntil([&] { return task.IsDone(); }));
        task.Result();
    }

    static HubPlayerProfile Named(std::string name) {
        // Opted in to notifications, so a test of opting out has to clear the flag itself.
        HubPlayerProfile profile{.VellowayId = "ada", .PushNotificationsOptIn = true};
        profile.SetPublicDisplayName(std::move(name));
        return profile;
    }

    AcceptingCloud Accepting;
    OneBadWord Filter;
    FixedName Names;
    PushWithToken Push;
    // Declared after Push, whose address it takes, so that Push is built before it and destroyed
    // after it.
    HubProfileManager Manager{Hub, &Push, Tokens};
    std::vector<std::string> Heard;
};

TEST_F(ProfileManager, ASignInKeepsACleanNameAndReplacesAnEmptyOrRudeOne) {
    const struct {
        const char* Name;
        const char* Kept;
        int Sent; ///< Profile updates.
    } cases[] = {
        {"Ada", "Ada", 0},
        {"", "Traveller 0042", 1},
        {"Rude", "Traveller 0042", 1},
    };
    for (const auto& [name, kept, sent] : cases) {
        // One Manager serves all the cases, so the records are emptied to make each count belong
        // to a single sign-in.
        Accepting.Functions.clear();
        Accepting.Bodies.clear();
        Heard.clear();
        bool isComplete = false;
        Manager.OnLoginComplete(Named(name), [&] { isComplete = true; }, {});
        EXPECT_TRUE(isComplete) << name;
        EXPECT_EQ(std::ranges::count(Accepting.Functions, "UpdateProfile"), sent) << name;
        EXPECT_THAT(Heard, ElementsAre(kept, "logged in ada")) << name;
        EXPECT_TRUE(Manager.HasValidProfileDownloaded());
    }
    // The records were last cleared for the "Rude" case, so the front entry is the update that
    // replaced that name.
    ASSERT_EQ(Accepting.Functions.front(), "UpdateProfile");
    EXPECT_THAT(Accepting.Bodies.front(), HasSubstr(R"("DisplayName":"Traveller 0042")"));
    // Replacing a name at sign-in is an ordinary update: the field is left out of the body
    // altogether, not sent as false.
    EXPECT_THAT(Accepting.Bodies.front(), Not(HasSubstr("InitialUpdate")));
}

TEST_F(ProfileManager, ASignInWhoseNewNameIsRefusedKeepsNoProfile) {
    Accepting.IsRefusing = true;
    std::optional<HubErrorType> error;
    // The empty name forces an update, which gives the cloud something to refuse. A clean name
    // such as "Ada" sends no profile update.
    Manager.OnLoginComplete(Named(""), {}, [&](HubError e) { error = e.HubErrorCode; });
    EXPECT_EQ(error, HubErrorType::ProfileNotFound);
    EXPECT_EQ(Manager.PlayerProfile(), nullptr);
    // Neither the profile nor the login was announced, so listeners never hear of a sign-in that
    // is then abandoned.
    EXPECT_TRUE(Heard.empty());
    EXPECT_FALSE(Manager.HasValidProfileDownloaded());
    EXPECT_THAT(
        Logged.Warnings,
        Contains("HubProfileManager: OnLoginComplete: Failed to update profile, not fully logging in"));
}

TEST_F(ProfileManager, AnUpdateIsKeptOnlyOnceTheServerTakesIt) {
    Manager.SetLocalProfile(Named("Ada"));
    Accepting.IsRefusing = true;
    EXPECT_ANY_THROW(Finish(Manager.UpdateProfile(Named("Bea"), true)));
    EXPECT_EQ(Manager.PlayerProfile()->PublicProfile->DisplayName, "Ada");

    Accepting.IsRefusing = false;
    Finish(Manager.UpdateProfile(Named("Bea"), true));
    EXPECT_EQ(Manager.PlayerProfile()->PublicProfile->DisplayName, "Bea");
    EXPECT_THAT(Accepting.Bodies.back(), HasSubstr(R"("InitialUpdate":true)"));
    Manager.ClearPlayerProfile();
    // Exactly three entries also show that the refused attempt raised nothing, as it would have
    // added a second "Bea".
    EXPECT_THAT(Heard, ElementsAre("Ada", "Bea", "null"));
    EXPECT_EQ(Manager.VellowayId(), "");
}

// The token is the device's address for notifications: it is sent once, and never written to the log.
TEST_F(ProfileManager, ThePushTokenIsRegisteredOnceAndNeverLogged) {
    Push.Token = "secret-device-token";
    Manager.OnLoginComplete(Named("Ada"), {}, {});
    // A clean name needs no update of its own, so the one counted here is the registration of the
    // token.
    EXPECT_EQ(std::ranges::count(Accepting.Functions, "UpdateProfile"), 1);
    EXPECT_EQ(Manager.PlayerProfile()->PushNotificationToken, "secret-device-token");

    // Three ways that must send nothing: the token already held, no token at all, and a change
    // notice repeating the held token.
    Manager.RegisterPushNotificationTokenToProfile("secret-device-token");
    Manager.RegisterPushNotificationTokenToProfile(std::nullopt);
    Push.OnPushNotificationTokenChanged(std::optional<std::string>("secret-device-token"));
    EXPECT_EQ(std::ranges::count(Accepting.Functions, "UpdateProfile"), 1);
    EXPECT_THAT(Logged.Lines,
                Contains("HubProfileManager: Not registering push notification token to profile "
                         "due to reason: Push notification token is already registered to the "
                         "profile"));
    EXPECT_THAT(Logged.Lines, Contains(HasSubstr("Push notification token is null")));
    for (const std::string& line : Logged.Lines)
        EXPECT_THAT(line, Not(HasSubstr("secret-device-token")));

    HubPlayerProfile optedOut = Named("Ada");
    optedOut.PushNotificationsOptIn = false;
    Manager.SetLocalProfile(optedOut);
    Push.OnPushNotificationTokenChanged(std::optional<std::string>("new-token"));
    // Functions is not cleared in this test, so the count still includes the sign-in's update and
    // must stay at 1. This profile holds no token, which leaves the opt-out as the reason nothing
    // is sent.
    EXPECT_EQ(std::ranges::count(Accepting.Functions, "UpdateProfile"), 1);

    // Once the age check has found a minor, not even a profile that says it opted in registers the device.
    VLW::KWS::KWSExtensions::SetAgeGateResultJson(
        R"({"Country":"GB","ConsentAgeForCountry":13,"Age":10,"IsMinor":true})");
    // The age result is set through a static call and would outlast this test. The scope guard
    // resets it however the test body is left.
    const ScopeExit adult([] { VLW::KWS::KWSExtensions::SetAgeGateResultJson("{}"); });
    Manager.SetLocalProfile(Named("Ada"));
    Push.OnPushNotificationTokenChanged(std::optional<std::string>("child-token"));
    EXPECT_EQ(std::ranges::count(Accepting.Functions, "UpdateProfile"), 1);
}

TEST_F(ProfileManager, OnlyAnEmailAccountNeedsItsAddressVerified) {
    // An unverified address matters only for Email: RemoteLogin passes without one, Unknown fails
    // even with one, and a verified address does not help a player who is not signed in.
    const struct {
        LoginProviderOption Option;
        bool IsEmailVerified, IsSignedIn, IsVerified;
    } cases[] = {
        {LoginProviderOption::Email, false, true, false},
        {LoginProviderOption::Email, true, true, true},
        {LoginProviderOption::RemoteLogin, false, true, true},
        {LoginProviderOption::Unknown, true, true, false},
        {LoginProviderOption::Email, true, false, false},
    };
    for (const auto& [option, isEmailVerified, isSignedIn, isVerified] : cases) {
        Logins.Option = option;
        Logins.IsSignedIn = isSignedIn;
        HubPlayerProfile profile = Named("Ada");
        profile.IsEmailVerified = isEmailVerified;
        Manager.SetLocalProfile(profile);
        EXPECT_EQ(Manager.IsAccountLoggedInAndVerified(), isVerified) << ToString(option) << isEmailVerified;
    }
    Tokens.ClearToken();
    EXPECT_FALSE(Manager.IsAccountLoggedInAndVerified());
}

TEST_F(ProfileManager, ARemoteCodeTypedBeforeTheSignInIsOfferedAgainWhenItFails) {
    HubViewManager& view = AttachView();
    view.PreLoginRemoteLoginCode = "K7Q2MX";
    Manager.OnLoginComplete(Named("Ada"), {}, {});
    // The code leaves the view even though the attempt failed; the popup is what tells the player.
    EXPECT_EQ(view.PreLoginRemoteLoginCode, "");
    EXPECT_THAT(Accepting.Functions, Contains("PlayerEntersRemoteLoginCode"));
    // The reply did not say the code was attached.
    EXPECT_TRUE(view.LumoraPopup().IsOpen());
    EXPECT_EQ(view.LumoraPopup().PopupName(), "RemoteLoginCodeExpiredPopup");
}

TEST_F(ProfileManager, OnlyFriendsWithTheSameConsoleIdAreBlocked) {
    using Id = Platform::UserPlatformIdentifier;
    // The number 7 is used on two different consoles, so comparing numbers without regard to the
    // console would wrongly match "xbox" when PS4 id 7 is blocked.
    const std::vector<std::pair<std::string, Id>> friends = {
        {"none", Id{}},
        {"ps", Id{.sonyPs4Id = 7}},
        {"xbox", Id{.xboxSeriesId = 7}},
        {"both", Id{.xboxSeriesId = 9, .sonyPs4Id = 9}},
    };
    EXPECT_THAT(HubProfileManager::FindBlockedFriends(friends, {Id{.sonyPs4Id = 7}}), ElementsAre("ps"));
    EXPECT_THAT(Logged.Lines, Contains("HubProfileManager: CheckPlatformBlockListAsync: Found blocked native "
                                       "user with native PS4 id [7] who are also Lumora friends [ps]"));
    EXPECT_THAT(
        HubProfileManager::FindBlockedFriends(friends, {Id{.xboxSeriesId = 7}, Id{.xboxSeriesId = 9}}),
        ElementsAre("xbox", "both"));
    EXPECT_THAT(Logged.Lines, Contains("HubProfileManager: CheckPlatformBlockListAsync: Found blocked native "
                                       "user with native Xbox id [9] who are also Lumora friends [both]"));
    // An identifier with nothing set must not match "none", although their fields are equal: two
    // absent ids are not a shared id.
    EXPECT_THAT(HubProfileManager::FindBlockedFriends(friends, {Id{}, Id{.nintendoSwitchId = 7}}),
                testing::IsEmpty());
}

TEST_F(ProfileManager, DisposingEndsTheEventWithoutRaisingIt) {
    Manager.SetLocalProfile(Named("Ada"));
    Manager.Dispose();
    EXPECT_EQ(Manager.PlayerProfile(), nullptr);
    Manager.SetLocalProfile(Named("Bea"));
    // No "null" follows "Ada", unlike after ClearPlayerProfile, and the later "Bea" is not heard
    // either, since the event has ended.
    EXPECT_THAT(Heard, ElementsAre("Ada"));
    EXPECT_THAT(Logged.Lines, Contains("HubProfileManager: Dispose: Setting profile to null"));
}

} // namespace
} // namespace Corvanta
