/*
 * Checks the platform layer: the platform chosen for an edition, start options, friends and
 * invitations, console texts and codes, player names, cross-play, deep links and the saving of
 * analytics. The current edition and platform are static state, so tests set them before the call
 * they check, and the order of those lines matters. Tests in the fixture take settings, a folder
 * and web answers from TestServices, while the last one runs a whole engine on a folder of its
 * own.
 */
#include "app/StaticServices.h"
#include "app/analytics/CorvantaAnalytics.h"
#include "app/libs/files/FileSystem.h"
#include "app/libs/metrion/MetrionClient.h"
#include "app/libs/web/WebRequest.h"
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "engine/Engine.h"
#include "engine/system/Application.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"
#include "ui/platforms/CrossPlayConfigProvider.h"
#include "ui/platforms/DeepLinkController.h"
#include "ui/platforms/DesktopPlatforms.h"
#include "ui/platforms/EditionPlatform.h"
#include "ui/platforms/consoles/ConsoleCodes.h"
#include "ui/platforms/consoles/CorvantaPS4Platform.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::ElementsAre;

struct Platforms : testing::Test, TestServices {};

TEST_F(Platforms, EveryEditionGetsItsPlatformAndAWorkingStore) {
    const struct {
        Edition edition;
        RunningPlatform running;
        const char* name;
    } cases[] = {
        {Edition::Companion(), RunningPlatform::Android, ""},
        {Edition::Desktop(), RunningPlatform::LinuxPlayer, ""},
        {{.IsIos = true}, RunningPlatform::IPhonePlayer, ""},
        {{.IsWebGL = true}, RunningPlatform::WebGLPlayer, ""},
        {{.IsSwitch = true}, RunningPlatform::Switch, "<SwitchNameHere>"},
        {{.IsPs4 = true}, RunningPlatform::PS4, "PS4Placeholder"},
    };
    for (const auto& [edition, running, name] : cases) {
        Edition::SetCurrent(edition);
        // Comes between switching the edition and making the platform, so that a pass does not
        // start from the static services of the one before.
        ResetStaticServices();
        EXPECT_EQ(InitEditionPlatform({Settings, Folder.Path}).GetDisplayName(), name);
        EXPECT_EQ(Platform::Running(), running);
        // Written through the static store and read from the settings handed to the platform,
        // which shows that the two are joined. The value changes with the platform, so one left by
        // an earlier pass would not do.
        PersistentStorage::SetInt("platform", int(running));
        EXPECT_EQ(Settings.GetInt("platform"), int(running));
    }
}

TEST_F(Platforms, TheDesktopTakesItsOptions) {
    Settings.Set("kept", "yes");
    // The override has no value after it here, so the path stays at the given folder and the
    // stored settings are kept.
    Platform::Init<CorvantaDesktopPlatform>({Settings, "home", {"-persistentPathOverride"}});
    EXPECT_EQ(VLW::FileSystem::Application::persistentDataPath, "home");
    EXPECT_TRUE(Settings.HasKey("kept"));

    Platform::Init<CorvantaDesktopPlatform>(
        {Settings, "home", {"-persistentPathOverride", "away", "-resetStoredSettings"}});
    EXPECT_EQ(VLW::FileSystem::Application::persistentDataPath, "away");
    EXPECT_FALSE(Settings.HasKey("kept"));
}

TEST_F(Platforms, TheEditorHasFriendsAndHandsOutAnInvitationOnce) {
    auto& editor = Platform::Init<CorvantaEditorPlatform>({Settings});
    Platform::Friends friends;
    // The list is read right after this call, so the callback must have run by the time it
    // returns.
    editor.GetPlatformFriends([&](Platform::Friends all) { friends = all; });
    EXPECT_EQ(friends.at(9).DisplayName, "Editor Friend 10");
    EXPECT_EQ(std::ranges::count_if(friends, &PlatformFriend::IsOnline), 4);

    editor.DEBUG_SetGameParameters("+lobby 7");
    EXPECT_EQ(editor.PopGameParameters(), "+lobby 7");
    // Popping empties the parameters, so an invitation cannot be taken twice.
    EXPECT_EQ(editor.PopGameParameters(), "");
}

TEST_F(Platforms, TheConsolesHaveTheirTextsAndCodes) {
    const LogCapture log;
    // Goes through the whole enum, so a key added without a text fails here.
    for (const auto key : EnumValues<VLW::Platforms::ELocalizationKey>())
        EXPECT_NE(CorvantaPS4Platform().GetLocalization(key), "") << ToString(key);
    // An unknown code gives -1: "EN" is not taken for "en-US", though "uk" is known without a
    // region. Naming std::pair in the first entry fixes the type for the bare braces after it.
    for (const auto& [code, number] :
         {std::pair("EN", -1), {"en-US", 1}, {"pt-PT", 7}, {"en-GB", 18}, {"uk", 30}})
        EXPECT_EQ(VLW::PS4::Languages::GetLanguageNumberFromLanguageCode(code), number);
    EXPECT_EQ(VLW::GameCore::XboxStatusCodes::LoggableString(0x80004005), "ERROR: 0x80004005 - E_FAIL");
}

TEST_F(Platforms, OnAConsoleTheLocalPlayerGoesByThePlatformsName) {
    struct NamedPlatform : Platform {
        std::string GetDisplayName() override { return Name; }
        std::string Name = "Pilot";
    };
    const Edition before = Edition::Current();
    // The edition outlives the test, so it is put back even if the test leaves early.
    const ScopeExit restore([before] { Edition::SetCurrent(before); });
    const LobbyUserData user{.UserId = "u1", .DisplayName = "Lobby Name"};

    auto& platform = Platform::Init<NamedPlatform>({Settings});
    EXPECT_EQ(PlayerUtilities::GetDisplayName(true, user), "Lobby Name") << "not a console";
    Edition console = before;
    // Changes one flag on a copy of the current edition, so the different name below can come from
    // nothing else.
    console.IsConsole = true;
    Edition::SetCurrent(console);
    EXPECT_EQ(PlayerUtilities::GetDisplayName(true, user), "Pilot");
    EXPECT_EQ(PlayerUtilities::GetDisplayName(false, user), "Lobby Name");
    platform.Name.clear();
    EXPECT_EQ(PlayerUtilities::GetDisplayName(true, user), "Lobby Name") << "the platform has no name";
    // The name is restored before the reset, so the fallback below is due to the missing platform
    // and not to an empty name.
    platform.Name = "Pilot";
    Platform::Reset();
    EXPECT_EQ(PlayerUtilities::GetDisplayName(true, user), "Lobby Name") << "no platform";
}

TEST_F(Platforms, CrossPlayFollowsTheHostedFileOrElseTheDefault) {
    VLW::Platforms::CrossPlayConfigProvider provider(true);
    std::vector<bool> answers;
    const auto ask = [&] {
        Await(provider.IsCrossPlayEnabled("http://a", [&](bool isOn) { answers.push_back(isOn); }));
    };
    // No answer has been set up yet, so this yields the provider's default, true.
    ask();
    Http.AlwaysAnswer(200, R"({"EnabledPlatforms":[13]})");
    ask();
    // The same provider and the same hosted file now give true instead of false, so the edition is
    // looked at on each request and not remembered from the last.
    Edition::SetCurrent(Edition::Desktop());
    ask();
    EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST(DeepLinks, TheMainMenuTakesEachLinkOfItsOwnSchemeOnce) {
    DeepLinkController links;
    std::vector<std::string> told;
    links.OnDeepLinkActivated.Add(nullptr, [&](const std::string& link) { told.push_back(link); });

    links.SetPendingDeepLink("vlw-corvanta://join/ABC");
    EXPECT_EQ(links.CheckForDeepLinks(), "join/ABC");
    EXPECT_EQ(links.CheckForDeepLinks(), "");

    // One that arrives while the application runs waits as well, and replaces an older one.
    links.SetPendingDeepLink("vlw-corvanta://older");
    links.ActivateDeepLink("vlw-corvanta://open?back=vlw-corvanta://menu");
    // Listeners get the link whole, and hear nothing of the one that was merely set as pending.
    EXPECT_THAT(told, ElementsAre("vlw-corvanta://open?back=vlw-corvanta://menu"));
    EXPECT_EQ(links.CheckForDeepLinks(), "open?back=menu");

    // A link of another scheme yields nothing, and does not stop a later link of the right one
    // from being taken.
    links.ActivateDeepLink("https://example.org/x");
    EXPECT_EQ(links.CheckForDeepLinks(), "");
    EXPECT_EQ(links.CheckForDeepLinks(), "");
    links.SetPendingDeepLink("vlw-corvanta://late");
    EXPECT_EQ(links.CheckForDeepLinks(), "late");
}

TEST(PlatformOnTheEngine, UnsentAnalyticsAreOnDiskAfterANormalQuit) {
    const TemporaryFolder folder;
    FakeHttpClient http;
    {
        // Declared before the engine and so run after it is destroyed. The folder and the web
        // client stand outside the block and outlive both.
        const ScopeExit reset(ResetStaticServices);
        Engine engine({.DataFolder = folder.Path, .IsHeadless = true});
        Container& project = engine.ProjectContainer();
        WebRequest::Init(http);
        InitEditionPlatform({project.Resolve<StoredSettings>(), folder.Path});
        project.Bind<IMetrionFrameDriver, MetrionFrameDriver>();
        project.Bind<MetrionClient>();
        project.Bind<CorvantaAnalytics>();

        project.Resolve<CorvantaAnalytics>().Init(true);
        engine.Step(70);
        // Quit is requested before Run, so Run finds the request waiting, shuts down in the normal
        // way and returns.
        Application::Quit();
        engine.Run();
    }
    // Opens the folder afresh once the engine is gone, so it sees what reached the disk. The
    // pattern also demands the order: the start of the app before the end of the session.
    EXPECT_THAT(StoredSettings(folder.Path).Get("METRION_EVENT_CACHE").value(),
                testing::ContainsRegex("AppStartup.*Handheld.*SessionEnd"));
}

} // namespace
} // namespace Corvanta
