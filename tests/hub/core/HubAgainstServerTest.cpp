/*
 * Runs the hub's real client, and in the later tests the whole desktop program, against a real
 * server, to check what survives a restart and what each side keeps. A sign-in code travels as a
 * player's would: the client requests it, MailOf reads the server's mail through its command line,
 * LastCodeIn cuts the code out, and EnterCode or the login manager sends it back. HubAPIManager
 * and the current edition are shared by the whole program, so a client made by RestartApp takes
 * over from the one before.
 */
#include "app/libs/files/FileSystem.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/switches/Edition.h"
#include "core/time/Clock.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/age/LumoraAgeGateHelper.h"
#include "hub/accounts/login/EmailLoginProvider.h"
#include "hub/accounts/login/LoginProviderManager.h"
#include "hub/accounts/login/RemoteLoginProvider.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "hub/core/crypto/EncryptionKeyProvider.h"
#include "hub/core/crypto/LocalDataStore.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/LogCapture.h"
#include "support/game/AppTest.h"
#include "support/game/TestServices.h"
#include "support/hub/FakeHubAccounts.h"
#include "support/hub/HubUITest.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdio>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using Lumora::Crypto::EncryptionKeyProvider;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr const char* kAda = "ada@example.org";

/// What `corvanta-server mail` prints for that data folder and address.
std::string MailOf(const Files::Path& dataFolder, const std::string& to) {
    // The server program lies in a bin folder next to the one that this program runs from. Paths
    // and address stand in single quotes for the shell, so a value with a single quote in it would
    // break the command.
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    const std::string command =
        fmt::format("'{0}' mail --data '{1}' --to '{2}'", program.string(), dataFolder.string(), to);
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // A null pipe skips the loop, and the check below then sees -1 and fails. Lines longer than
    // the buffer arrive in pieces and are joined again.
    for (char buffer[4096]; pipe && fgets(buffer, sizeof buffer, pipe);)
        output += buffer;
    EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << command;
    return output;
}

std::string LastCodeIn(const std::string& mail) {
    // The last match is taken, so with several mails the code is the one printed last. The phrase
    // is 13 characters long: "Your code is K7QPXM." gives K7QPXM, and text without the phrase
    // gives an empty string.
    const size_t at = mail.rfind("Your code is ");
    return at == mail.npos ? "" : mail.substr(at + 13, 6);
}

/// The signed-in account, as the cloud saves ask for it.
struct Account : FakeHubProfileManager {
    // Replaces the whole profile, so anything else that it held is dropped.
    void SetId(std::string id) { Profile = HubPlayerProfile{.VellowayId = std::move(id)}; }
};

/// The hub's client, as the game makes it. A fresh one over the same store and folder is the game
/// started again.
struct HubApp {
    explicit HubApp(Account& account) {
        // The HubApp made last is the one whose client and tokens the manager's calls use.
        HubAPIManager::Initialise(Environments, Tokens, Tokens, Client);
        Saves.Init(account);
    }

    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
    LumoraCloudTokenProvider Tokens;
    HubAPIClient Client;
    // Local is built on Keys and Saves on Local, so the three must stay in this order.
    EncryptionKeyProvider Keys;
    LocalDataStore Local{Keys};
    LumoraCloudSaveProvider Saves{Local};
};

/// The hub's real client against the real server.
struct HubAgainstServer : testing::Test, TestServices {
    HubAgainstServer() {
        // Both folders are set before the first client is made, so that its files land in the
        // test's own folder and a restarted client finds them there.
        VLW::FileSystem::Application::persistentDataPath = Folder.Path.string();
        PersistentDataManager::SetSecretsFolder(Folder.Path);
        RestartApp();
    }

    void RestartApp() {
        // Destroys the old client before the new one is built. The assignment alone would have
        // both alive at once over the same files.
        App.reset();
        App = std::make_unique<HubApp>(Signed);
    }

    // Gives the code of the hub error that the call throws, or -1 if it throws nothing. Other
    // exceptions pass through.
    int ErrorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const HubErrorException& error) {
            return int(error.HubError.HubErrorCode);
        }
        return -1;
    }

    PlayerEntersEmailRemoteLoginCodeResult EnterCode(const std::string& code) {
        return Await(HubAPIManager::PlayerEntersEmailRemoteLoginCodeAsync(
            {.Email = kAda, .RemoteLoginCode = code, .DisplayName = "Ada", .PushNotificationOptIn = true}));
    }

    bool RequestCode() {
        return Await(HubAPIManager::PlayerRequestsEmailRemoteLoginCodeAsync(
                         {.EmailAddress = kAda, .RemoteLoginCodeLength = 6}))
            .EmailSent;
    }

    /// Signs Ada in with a code from her mail.
    PlayerEntersEmailRemoteLoginCodeResult SignIn(const Files::Path& serverData) {
        EXPECT_TRUE(RequestCode());
        auto reply = EnterCode(LastCodeIn(MailOf(serverData, kAda)));
        // The cloud saves ask Signed who is signed in, so the id has to be there before a test
        // writes or reads one.
        Signed.SetId(reply.VellowayId.value_or(""));
        return reply;
    }

    // Declared before App so that it outlives the client that uses it. RestartApp leaves it as it
    // is.
    Account Signed;
    std::unique_ptr<HubApp> App;
};

TEST_F(HubAgainstServer, AMailedCodeSignsAdaInOnceAndNoLaterThanTenMinutes) {
    const TestServer server;
    UseServer(server.Url());
    EXPECT_FALSE(Await(HubAPIManager::AppChecksEmailStateAsync(kAda)).AccountExists);

    ASSERT_TRUE(RequestCode());
    const std::string mail = MailOf(server.Folder.Path, kAda);
    // The code is six capitals or digits, without 0 and 1, and the full stop after it is not part
    // of it.
    EXPECT_THAT(mail, MatchesRegex("To: ada@example.org\nSubject: Your Corvanta sign-in code\n\nYour code is "
                                   "[A-Z2-9]{6}\\.(.|\n)*"));
    EXPECT_EQ(MailOf(server.Folder.Path, "bob@example.org"), "");
    const std::string code = LastCodeIn(mail);

    // Entered in lower case although it was mailed in capitals: the case does not matter to the
    // server.
    const auto login = EnterCode(Strings::ToLower(code));
    EXPECT_THAT(login.VellowayId.value_or(""), MatchesRegex("[0-9a-f]{32}"));
    ASSERT_TRUE(login.PlayerProfile);
    EXPECT_TRUE(login.PlayerProfile->IsEmailVerified);
    EXPECT_EQ(App->Tokens.Token(), login.Token.value_or("none"));
    // Without a password, she signs in by code as a new address does, and nobody learns of her account.
    EXPECT_FALSE(Await(HubAPIManager::AppChecksEmailStateAsync(kAda)).AccountExists);

    // A code is spent by its first use, and entering it again has an error of its own, not the 3
    // of a wrong code.
    EXPECT_EQ(ErrorOf([&] { EnterCode(code); }), int(HubErrorType::ProfileNotFound));

    ASSERT_TRUE(RequestCode());
    const std::string fresh = LastCodeIn(MailOf(server.Folder.Path, kAda));
    // The guess has to be wrong for certain, so it changes to 333333 if the real code happens to
    // be 222222.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(ErrorOf([&] { EnterCode(fresh == "222222" ? "333333" : "222222"); }), 3);
    // After five wrong guesses even the right code is refused, with the same error as a wrong one.
    EXPECT_EQ(ErrorOf([&] { EnterCode(fresh); }), 3);

    ASSERT_TRUE(RequestCode());
    // The code is requested before the clock moves, so it is eleven minutes old when it is
    // entered, one past the limit.
    Clock::Advance(TimeSpan::FromMinutes(11));
    EXPECT_EQ(ErrorOf([&] { EnterCode(LastCodeIn(MailOf(server.Folder.Path, kAda))); }), 3);
}

TEST_F(HubAgainstServer, SigningOutEndsTheTokenOnTheServerToo) {
    const TestServer server;
    UseServer(server.Url());
    const std::string token = SignIn(server.Folder.Path).Token.value_or("");
    ASSERT_FALSE(token.empty());
    HubAPIManager::Logout();
    EXPECT_EQ(App->Tokens.Token(), "");
    // The server hears of it soon after; until then a copy of the token would still sign in.
    int error = -1;
    // ErrorOf gives -1 as long as the token still signs in, so the loop repeats until the server
    // refuses it. After 100 accepted tries the value is still -1 and the check below fails.
    for (int attempt = 0; attempt < 100 && error == -1; ++attempt) {
        App->Tokens.SetToken(token); // A copy kept elsewhere.
        error = ErrorOf([&] { Await(HubAPIManager::LoginWithTokenAsync(token, true)); });
    }
    EXPECT_EQ(error, int(HubErrorType::InvalidToken));
}

TEST_F(HubAgainstServer, AfterBothRestartTheTokenStillSignsInAndIsKeptOnlyInItsOwnFile) {
    // Belongs to the test and not to a server process, so the second process starts from what the
    // first one left.
    const TemporaryFolder serverData;
    auto server = std::make_unique<ServerProcess>(serverData.Path);
    const std::string url = server->Url();
    UseServer(url);
    // Capture starts before the sign-in, since that is when the token first arrives and could be
    // logged.
    const LogCapture log;
    const auto login = SignIn(serverData.Path);
    const std::string token = login.Token.value_or("");
    ASSERT_FALSE(token.empty());
    EXPECT_THAT(*HubAPIHeaders::GetDefaultHeaders().Find("LumoraInstallationId"),
                MatchesRegex("[0-9a-f]{32}"));

    // The keys are not in alphabetical order, and the text compared below must be the same, so
    // nothing on the way may sort them.
    const auto saved = Await(App->Saves.SetCloudSaveAsync(Json::Parse(R"({"b":1,"a":2})").as_object()));
    EXPECT_TRUE(saved.CloudSave);

    // Killed at once after its reply, and started again at the same address; the game too.
    server.reset();
    // The same port keeps the address given to UseServer valid. The old process has to be gone by
    // now, as both need that port.
    server = std::make_unique<ServerProcess>(serverData.Path, PortOf(url));
    RestartApp();
    // The token comes from the new client's provider, so it was read back from the device and not
    // carried over in memory.
    const auto profile = Await(HubAPIManager::LoginWithTokenAsync(App->Tokens.Token(), false));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->VellowayId, login.VellowayId.value_or("none"));
    EXPECT_EQ(App->Tokens.Token(), token);

    const auto read = Await(App->Saves.GetCloudSaveForCurrentGameAsync({}, 5));
    ASSERT_TRUE(read.OnlineSave);
    EXPECT_EQ(Json::Serialize(read.OnlineSave->Data), R"({"b":1,"a":2})");

    const Files::Path tokenFile = Folder.Path / "HubToken";
    EXPECT_EQ(Files::Read(tokenFile), token);
    struct stat rights{};
    ASSERT_EQ(stat(tokenFile.c_str(), &rights), 0);
    // The mask drops the file type from the mode. 0600 lets the owner read and write, and nobody
    // else.
    EXPECT_EQ(rights.st_mode & 0777, 0600);
    for (const auto& line : log.Lines)
        EXPECT_THAT(line, Not(HasSubstr(token)));
    for (const auto& [key, value] : Store->Values)
        EXPECT_THAT(value, Not(HasSubstr(token))) << key;
    // The server recognised the token after its restart, yet none of its files may contain it as
    // text.
    server.reset();
    for (const auto& entry : std::filesystem::directory_iterator(serverData.Path))
        EXPECT_THAT(Files::Read(entry.path()), Not(HasSubstr(token))) << entry.path();
}

TEST_F(HubAgainstServer, ASaveWrittenOfflineIsKeptOnTheDevice) {
    const TestServer server;
    UseServer(server.Url());
    SignIn(server.Folder.Path);
    const std::string url = server.Url();
    // Nothing is expected to listen on this local port, so the requests that follow fail as they
    // would offline.
    UseServer("http://127.0.0.1:1");
    const auto written = Await(App->Saves.SetCloudSaveAsync(Json::Parse(R"({"b":1,"a":2})").as_object()));
    EXPECT_FALSE(written.CloudSave);
    const auto read = Await(App->Saves.GetCloudSaveForCurrentGameAsync({}, 5));
    // A failed read is reported apart from a save that does not exist, and the copy on the device
    // comes back beside it.
    EXPECT_TRUE(read.OnlineReadFailed);
    ASSERT_TRUE(read.CachedSave);
    EXPECT_EQ(Json::Serialize(read.CachedSave->Data), R"({"b":1,"a":2})");
}

/// The hub's accounts as the desktop program makes them at start, over the app's token and cloud.
struct DesktopAccounts {
    // Logins is built from the providers and is therefore declared after them. The app has to
    // outlive this object, so tests make it after RestartApp and not before.
    explicit DesktopAccounts(HubApp& app)
        : Email(app.Tokens),
          Remote(app.Tokens),
          Logins(Analytics, app.Tokens, Apple, AppleWeb, Email, Facebook, Google, GoogleWeb, Nintendo, PS4,
                 Remote, Xbox) {
        // Cloud is put together before Hub receives it, and Initialise comes last. The null
        // arguments are parts that these start-up tests do without.
        Cloud.Construct(&app.Environments, &app.Tokens, &app.Tokens, &app.Client, nullptr, nullptr);
        Hub.Construct(nullptr, &Analytics, nullptr, &Logins, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, &Cloud);
        Hub.Initialise();
    }

    /// What the start-up's silent sign-in ends with: "complete" or the error's code.
    std::string SignInAtStart() {
        std::string outcome;
        Hub.RequestInitialLogin([&] { outcome = "complete"; },
                                [&](HubError error) { outcome = ToString(error.HubErrorCode); });
        // Waits until one of the callbacks has written to outcome; an empty result means that
        // neither did.
        TestServices::RunUntil([&] { return !outcome.empty(); });
        return outcome;
    }

    NullLumoraAnalytics Analytics;
    NullAppleLoginProvider Apple;
    NullAppleOAuthLoginProvider AppleWeb;
    EmailLoginProvider Email;
    NullFacebookLoginProvider Facebook;
    NullGoogleLoginProvider Google;
    NullGoogleOAuthLoginProvider GoogleWeb;
    NullNintendoLoginProvider Nintendo;
    NullPS4LoginProvider PS4;
    RemoteLoginProvider Remote;
    NullXboxLoginProvider Xbox;
    LoginProviderManager Logins;
    HubCloudServices Cloud;
    HubManager Hub;
};

struct DesktopAgainstServer : HubAgainstServer {
    // The base has already made its first client at this point, so the tests call RestartApp
    // before they look at a desktop start.
    DesktopAgainstServer() { Edition::SetCurrent(Edition::Desktop()); }
    ~DesktopAgainstServer() override { Edition::SetCurrent(Edition::Companion()); }

    // Counts lines that contain the text, so several matches in one line count once.
    static int Count(const std::vector<std::string>& lines, const std::string& text) {
        return int(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(DesktopAgainstServer, AtTheNextStartTheStoredTokenSignsInOnceAndQuietly) {
    const TestServer server;
    UseServer(server.Url());
    // The comma makes the request run before the mail is read. SignIn is not used because it keeps
    // the code to itself, and the log is searched for the code below.
    const std::string code = LastCodeIn((RequestCode(), MailOf(server.Folder.Path, kAda)));
    const auto login = EnterCode(Strings::ToLower(code));
    const std::string token = login.Token.value_or("");
    ASSERT_FALSE(token.empty());
    const std::string mailsBefore = MailOf(server.Folder.Path, kAda);

    RestartApp();
    // Opened after the restart, so the counts below cover the new start and not the first sign-in.
    const LogCapture log;
    DesktopAccounts accounts(*App);
    EXPECT_EQ(accounts.SignInAtStart(), "complete");
    // This waits because the hub need not count as logged in at the very moment the callback runs.
    ASSERT_TRUE(TestServices::RunUntil([&] { return accounts.Hub.IsHubLoggedIn(); }));
    EXPECT_EQ(accounts.Hub.HubProfileManager()->VellowayId(), login.VellowayId.value_or("none"));
    EXPECT_EQ(accounts.Logins.CurrentLoginProviderOption(), LoginProviderOption::Email);
    EXPECT_EQ(Count(log.Lines, "SendRequestAsync: LoginWithToken"), 1);
    EXPECT_EQ(Count(log.Lines, "RemoteLoginCode"), 0);
    EXPECT_EQ(MailOf(server.Folder.Path, kAda), mailsBefore) << "No new code is mailed";
    for (const auto& line : log.Lines) {
        EXPECT_THAT(line, Not(HasSubstr(token)));
        EXPECT_THAT(line, Not(HasSubstr(code)));
    }
}

TEST_F(DesktopAgainstServer, AMinorWaitingForAParentIsSignedOutAtTheNextStart) {
    const TestServer server;
    UseServer(server.Url());
    SignIn(server.Folder.Path);
    // The state of a child who waits for a parent: the id is still -1 and account creation is not
    // allowed.
    const ChildPermissions sent{.ChildId = -1,
                                .Permissions = {{"Lumora.AccountCreation", false}},
                                .ChildDefaultDisplayName = "Traveller 1234"};
    const auto kept = Await(HubAPIManager::ChildCompletesAgeGateAsync({.ChildPermissions = sent}));
    ASSERT_TRUE(kept.ChildPermissions);
    EXPECT_EQ(kept.ChildPermissions->ChildId, -1);

    RestartApp();
    DesktopAccounts accounts(*App);
    EXPECT_EQ(accounts.SignInAtStart(), "AutoLoginForbiddenKws");
    EXPECT_FALSE(accounts.Hub.IsHubLoggedIn());
    EXPECT_FALSE(accounts.Logins.IsLoggedIn());
    // The refused start also drops the token, so a later start has nothing to sign in with.
    EXPECT_EQ(App->Tokens.Token(), "");
}

/// The desktop program against a real server, with the hub's sheet open.
struct AgeGateInTheSheet : AppTest {
    // The sheet is opened after the first run, which by then has stored the date of birth given
    // there.
    void Open(const std::string& url) {
        Launch(Edition::Desktop(), url);
        PassTheFirstRun();
        Get<HubManager>().ShowHub(HubTabType::Profile);
        ASSERT_TRUE(Reaches("Welcome"));
    }

    template <typename T>
    T Finish(const Task<T>& task) {
        // An ASSERT cannot be used in a function that returns a value, so a task that never ends
        // is reported with EXPECT.
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    /// Signs Ada in with the code from her mail, as the mailed-code screen does.
    void SignInWithMailedCode(const Files::Path& serverData,
                              std::function<void(HubPlayerProfile)> onComplete) {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(Finish(HubAPIManager::PlayerRequestsEmailRemoteLoginCodeAsync(
                               {.EmailAddress = kAda, .RemoteLoginCodeLength = 6}))
                        .EmailSent);
        const std::string code = Strings::ToLower(LastCodeIn(MailOf(serverData, kAda)));
        // The sign-in can outlast this call: onComplete may run while the test steps on, so
        // whatever it captures must live until then.
        Get<ILoginProviderManager>().ContinueWithProvider(
            PlayerContinuesWithProviderArgs::CreateForEmail(
                ContinueWithEmailArgs::CreateFromEmailAndRemoteLoginCode(kAda, code, "")),
            nullptr, std::move(onComplete), [](HubError error) { ADD_FAILURE() << error.ErrorMessage; });
    }
};

// A device that knows no date of birth (its data cleared since the first start) asks the hub's own question.
TEST_F(AgeGateInTheSheet, WithoutAKnownDateANewAdultGivesOneThatExistsAndGoesOnToChooseAName) {
    const TestServer server;
    Open(server.Url());
    // The first run in Open stores these, so they are removed after it and before the sign-in.
    // What is left in either store could answer the question in the player's place.
    for (const std::string_view key : {"VLW.DOB YYYY-MM-DD", "VLW.AgeGateResult"})
        PersistentStorage::DeleteKey(KWSExtensions::GetFormattedKey(key));
    PersistentDataManager::DeleteKey(LumoraAgeGateHelper::LUMORA_AGE_GATE_DATE_OF_BIRTH);
    std::optional<HubPlayerProfile> continued;
    SignInWithMailedCode(server.Folder.Path, [&](HubPlayerProfile profile) { continued = profile; });
    ASSERT_TRUE(Reaches("AgeGate"));
    // A count of 1 means that the question took the place of the screen before it and does not lie
    // on top of it.
    EXPECT_EQ(Get<HubManager>().ViewManager()->StackCount(), 1);

    const int year = Clock::UtcNow().Year();
    // Choose takes positions counted from zero. Position 30 is day 31 and position 1 is February,
    // a date that does not exist. The years run back from the current one, so in 2024 position 34
    // would be 1990.
    Choose("daysInput", 30);
    Choose("monthsInput", 1);
    Choose("yearInput", year - 1990);
    User.Press("OkButton");
    Step(5);
    EXPECT_TRUE(Get<HubManager>().ViewManager()->LumoraPopup().IsOpen());
    EXPECT_EQ(Get<HubManager>().ViewManager()->LumoraPopup().PopupName(), "LumoraAgeGateInvalidEntry");
    Get<HubManager>().ViewManager()->LumoraPopup().Close();
    EXPECT_FALSE(continued);

    // Positions 13 and 5 give 14 June. The year chosen before is still set, which makes the date
    // below 1990-06-14.
    Choose("daysInput", 13);
    Choose("monthsInput", 5);
    User.Press("OkButton");
    ASSERT_TRUE(Reaches("CreateProfile"));
    ASSERT_TRUE(continued);
    EXPECT_FALSE(continued->ChildPermissions);
    EXPECT_EQ(Get<HubManager>().ViewManager()->StackCount(), 1);
    const auto* held = Get<HubManager>().HubProfileManager()->PlayerProfile();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->VellowayId, continued->VellowayId);

    DateTime born;
    ASSERT_TRUE(LumoraAgeGateHelper::TryGetDateOfBirth(born));
    EXPECT_EQ(born, DateTime::FromDate(1990, 6, 14));
    // Signing in again with the token fetches the profile as the server holds it, not the client's
    // copy.
    const auto profile =
        Finish(HubAPIManager::LoginWithTokenAsync(Get<ILumoraCloudTokenProvider>().Token(), false));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->HasSeenAgeGate);
    EXPECT_FALSE(profile->ChildPermissions);
}

struct KnownBirthday {
    int BirthYear;
    bool IsResultKept;
    // The screen at which the sign-in comes to rest: a grown-up goes on to choose a name, a child
    // is asked for a parent's address.
    const char* Reached;
};

struct AgeGateAfterTheFirstStart : AgeGateInTheSheet, testing::WithParamInterface<KnownBirthday> {};

// "We ask once": the date that the first start gave goes to the server for a new account, and nobody is asked
// again, a grown-up or a child, nor when the first start's check did not get through and only its date is
// known.
TEST_P(AgeGateAfterTheFirstStart, TheDateGivenThenIsTheHubsAndIsNotAskedAgain) {
    const auto& [birthYear, isResultKept, reached] = GetParam();
    const TestServer server;
    // Set before Open, because the first run enters this year.
    BirthYear = birthYear;
    Open(server.Url());
    if (!isResultKept)
        PersistentStorage::DeleteKey(KWSExtensions::GetFormattedKey("VLW.AgeGateResult"));
    bool continued = false, isAsked = false;
    SignInWithMailedCode(server.Folder.Path, [&](HubPlayerProfile) { continued = true; });
    // The question's controls are looked for at each check along the way, so one that appears on
    // the way to the final screen is noticed too.
    ASSERT_TRUE(StepUntil([&] {
        isAsked =
            isAsked || User.FindTarget("OkButton").has_value() || User.FindTarget("yearInput").has_value();
        return User.CurrentScreen() == reached;
    })) << User.CurrentScreen();
    EXPECT_FALSE(isAsked);
    // For a child the callback has not run by this screen, as the sign-in still waits for a
    // parent.
    EXPECT_EQ(continued, birthYear == 1990);
    DateTime born;
    ASSERT_TRUE(LumoraAgeGateHelper::TryGetDateOfBirth(born));
    EXPECT_EQ(born, DateTime::FromDate(birthYear, 3, 14));

    const auto profile =
        Finish(HubAPIManager::LoginWithTokenAsync(Get<ILumoraCloudTokenProvider>().Token(), false));
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->HasSeenAgeGate);
    if (birthYear == 1990) {
        EXPECT_FALSE(profile->ChildPermissions);
        return;
    }
    ASSERT_TRUE(profile->ChildPermissions);
    EXPECT_EQ(profile->ChildPermissions->ChildId, -1);
    // Whatever the permissions are called, none may be granted before a parent has agreed.
    for (const auto& [name, allowed] : profile->ChildPermissions->Permissions)
        EXPECT_EQ(allowed, false) << name;
    EXPECT_THAT(profile->ChildPermissions->ChildDefaultDisplayName, MatchesRegex(".+"));
    EXPECT_THAT(Logged.Lines, testing::Contains(testing::HasSubstr("Waiting for a parent")));
}

INSTANTIATE_TEST_SUITE_P(GrownUpOrChild, AgeGateAfterTheFirstStart,
                         testing::Values(KnownBirthday{1990, true, "CreateProfile"},
                                         KnownBirthday{1990, false, "CreateProfile"},
                                         KnownBirthday{2015, true, "ParentVerificationEmailAddress"}));

// Without a local way to share a table, the play menu offers a table for friends itself. Its lobby belongs to
// the signed-in account: the service takes that id only with the account's token.
TEST_F(AgeGateInTheSheet, AFriendsTableOfASignedInPlayerBelongsToHerAccount) {
    const TestServer server;
    Edition onlineOnly = Edition::Desktop();
    onlineOnly.IsPassAndPlayEnabled = false;
    onlineOnly.IsCompanionAppEnabled = false;
    // Launched directly, because Open would use the unchanged desktop edition.
    Launch(onlineOnly, server.Url());
    PassTheFirstRun();
    User.Press("LumoraButton");
    ASSERT_TRUE(Reaches("Welcome"));
    std::optional<HubPlayerProfile> continued;
    SignInWithMailedCode(server.Folder.Path, [&](HubPlayerProfile profile) { continued = profile; });
    ASSERT_TRUE(Reaches("CreateProfile"));
    // The screen can be current before its button is there, so the button is waited for
    // separately.
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("Profile"));
    ASSERT_TRUE(continued);
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
    // Ten more steps give a second handling of the same key time to show, such as a prompt that
    // the main menu opens.
    Step(10);
    ASSERT_EQ(User.CurrentScreen(), "MainMenu"); // The key that closed the hub asks nothing more.

    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("PlayMenu"));
    User.Press("OnlineWithFriendsButton");
    LobbyPtr lobby;
    ASSERT_TRUE(StepUntil([&] {
        // The menu is asked for its lobby only once it is the current screen. The lobby may still
        // be null then, so the wait goes on until both are there.
        lobby = User.CurrentScreen() == "GameLobbyUIMenu" ? Get<GameLobbyUIMenu>().Lobby() : nullptr;
        return lobby != nullptr;
    }));
    EXPECT_EQ(lobby->LobbyOwnerId, continued->VellowayId);
    // The room code is six digits, and the first is not a 2.
    EXPECT_THAT(lobby->LobbyRoomCode, MatchesRegex("[013-9][0-9]{5}"));
    EXPECT_THAT(Logged.Lines, Not(testing::Contains(HasSubstr("PlexorException"))));
}

} // namespace
} // namespace Corvanta
