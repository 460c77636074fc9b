/*
 * Checks that CorvantaHubHost passes the game's own state on to the hub: its edition switches, its
 * service addresses and its packaged settings. The tests change that state on the game's side and
 * read it back through the hub's Current() calls, which go through the installed IHubHost. Because
 * the host is global, it is installed before each test and put back where a test removes it.
 */
#include "app/installers/CorvantaHubHost.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

// Each test starts with a newly installed host. The server address and the packaged settings are
// reset afterwards, since both are global and would reach the next test.
struct CorvantaHubHostTest : testing::Test {
    CorvantaHubHostTest() { IHubHost::Install(std::make_shared<CorvantaHubHost>()); }
    ~CorvantaHubHostTest() override {
        ServiceAddresses::Reset();
        PackagedSettings::Reset();
    }
};

TEST_F(CorvantaHubHostTest, EachOfTheHubsSwitchesFollowsItsOwnSwitchOfTheEdition) {
    // Pairs a switch of the edition with the hub's switch by pointer to member, so one loop can
    // flip and compare any pair. A new switch needs a row here to be covered.
    const struct {
        const char* Name;
        bool Edition::* Game;
        bool HubSwitches::* Hub;
    } cases[] = {
        {"console support", &Edition::IsLumoraConsoleSupportAvailable,
         &HubSwitches::IsLumoraConsoleSupportAvailable},
        {"submission", &Edition::IsSubmissionBuild, &HubSwitches::IsSubmissionBuild},
        {"console target", &Edition::IsTargetingConsolePlatform, &HubSwitches::IsTargetingConsolePlatform},
        {"controller", &Edition::IsControllerEnabled, &HubSwitches::IsControllerEnabled},
        {"push", &Edition::ArePushNotificationsEnabled, &HubSwitches::ArePushNotificationsEnabled},
        {"Android", &Edition::IsAndroid, &HubSwitches::IsAndroid},
        {"iOS", &Edition::IsIos, &HubSwitches::IsIos},
        {"mobile", &Edition::IsMobile, &HubSwitches::IsMobile},
        {"console", &Edition::IsConsole, &HubSwitches::IsConsole},
    };
    // The hub's defaults are those of the phone edition.
    EXPECT_EQ(CorvantaHubHost::SwitchesOf(Edition::Companion()), HubSwitches{});
    // One switch is flipped at a time and the whole struct is compared, so a hub switch wired to
    // the wrong source fails twice over: its own does not move, or another does. Flipping only
    // Android, for instance, must leave mobile as it was.
    for (const auto& [name, game, hub] : cases) {
        Edition edition = Edition::Companion();
        edition.*game = !(edition.*game);
        Edition::SetCurrent(edition);
        // Starts from the hub's defaults, which the check above has shown to equal the phone
        // edition.
        HubSwitches expected;
        expected.*hub = !(expected.*hub);
        EXPECT_EQ(HubSwitches::Current(), expected) << name;
    }
}

TEST_F(CorvantaHubHostTest, TheHubHearsOfTheServerAndTheSettingsTheGameHasNow) {
    ServiceAddresses::SetServerUrl("https://one.example/");
    EXPECT_EQ(HubServiceAddresses::Current().ServerUrl, "https://one.example");
    ServiceAddresses::SetServerUrl("http://127.0.0.1:9000");
    // Asked for again after the change, because the addresses come as a value built at the time of
    // the call. The first address also shows that a trailing slash is dropped.
    const HubServiceAddresses addresses = HubServiceAddresses::Current();
    EXPECT_EQ(addresses.ServerUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(addresses.Age, "http://127.0.0.1:9000/age");
    EXPECT_EQ(addresses.ParentalConsent, "http://127.0.0.1:9000/age/consent/");

    PackagedSettings settings = PackagedSettings::Current();
    settings.Version = "9.8.7";
    settings.HubGame = "Selnor";
    settings.Links.Terms = "https://terms.example";
    settings.Links.IosAppStore = "apps://ios.example";
    PackagedSettings::SetCurrent(settings);
    const HubGameSettings game = HubGameSettings::Current();
    // Fields the test left alone are compared with the settings themselves, and the changed ones
    // with their new text, so a pair of swapped links would show.
    EXPECT_EQ(game.ProductName, settings.ProductName);
    EXPECT_EQ(game.Identifier, settings.Identifier);
    EXPECT_EQ(game.Version, "9.8.7");
    EXPECT_EQ(game.HubGame, "Selnor");
    EXPECT_EQ(game.Links.Terms, "https://terms.example");
    EXPECT_EQ(game.Links.PrivacyPolicy, settings.Links.PrivacyPolicy);
    EXPECT_EQ(game.Links.StorePage, settings.Links.StorePage);
    EXPECT_EQ(game.Links.AndroidWebStore, settings.Links.AndroidWebStore);
    EXPECT_EQ(game.Links.IosWebStore, settings.Links.IosWebStore);
    EXPECT_EQ(game.Links.IosAppStore, "apps://ios.example");
}

TEST_F(CorvantaHubHostTest, AHubWithoutItsGamesHostSaysSoRatherThanGuess) {
    IHubHost::Install(nullptr);
    // Puts a host back when the test ends, as the fixture's destructor does not, and code run
    // later would otherwise find none.
    const ScopeExit restore([] { IHubHost::Install(std::make_shared<CorvantaHubHost>()); });
    EXPECT_THROW(HubSwitches::Current(), std::logic_error);
    EXPECT_THROW(HubGameSettings::Current(), std::logic_error);
    EXPECT_THROW(HubServiceAddresses::Current(), std::logic_error);
}

} // namespace
} // namespace Corvanta
