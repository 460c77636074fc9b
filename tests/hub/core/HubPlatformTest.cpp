/*
 * Drives the hub's platform services through their public calls, with a message bus, a fake plugin
 * and a test folder in place of the device. Opening a URL depends on time: the opener starts a
 * task, and either a pause message on the bus or the passing of half a second settles it. The
 * profanity filters return tasks too, and warnings are caught in a log capture. Consent is checked
 * both through its object and through the stored text behind it. The installed-apps provider takes
 * ownership of its plugin, so the test keeps a reference to see which calls reached it.
 */
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/bus/MessageBus.h"
#include "hub/core/bus/Messages.h"
#include "hub/core/platform/InstalledAppsProvider.h"
#include "hub/core/platform/LumoraPrivacyConsent.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/TestServices.h"

namespace Corvanta {
namespace {

using namespace Lumora::Infrastructure;
using InstalledAppsProvider::Android_InstalledAppProvider;
using InstalledAppsProvider::AndroidInstalledApp;
using InstalledAppsProvider::IInstalledAppPlugin;
using Lumora::Core::Message::ApplicationPausedMessage;

// The opener is built from the bus, so the bus must stay declared before it.
struct OpeningUrls : EngineTest {
    MessageBus Bus;
    UrlOpener Opener{Bus};

    void Pause() { Bus.Broadcast(ApplicationPausedMessage{}); }
};

TEST_F(OpeningUrls, APauseWithinHalfASecondMeansAnotherAppTookTheAddress) {
    Pause(); // Nothing is waiting: this changes nothing.
    const Task<bool> taken = Opener.TryOpenUrlAsync("https://example.com/help");
    // 0.3 s is inside the half second, so neither outcome is settled and the task still runs.
    StepSeconds(0.3);
    EXPECT_FALSE(taken.IsDone());
    Pause();
    // No frame is stepped after the pause: the broadcast itself completes the task.
    ASSERT_TRUE(taken.IsSucceeded());
    EXPECT_TRUE(taken.Result());
}

TEST_F(OpeningUrls, NoPauseGivesFalseAndAnEarlierTimeOutLeavesALaterOpenAlone) {
    const Task<bool> first = Opener.TryOpenUrlAsync("https://example.com/a");
    // A second open while one is waiting gives a failed task. The call itself does not throw, so a
    // caller meets the error when it looks at the task.
    const Task<bool> refused = Opener.TryOpenUrlAsync("https://example.com/b");
    ASSERT_TRUE(refused.IsFailed());
    try {
        std::rethrow_exception(refused.Exception());
    } catch (const UrlAlreadyOpeningException& error) {
        EXPECT_EQ(error.URL, "https://example.com/b");
        EXPECT_STREQ(error.what(), "Another URL is already opening");
    }
    EXPECT_FALSE(first.IsDone()); // The first one goes on.

    StepSeconds(0.3);
    Pause();
    ASSERT_TRUE(first.IsDone());
    // Opened at 0.3 s, this one runs until 0.8 s, while the first one's wait would have ended at
    // 0.5 s. The check at 0.6 s lies between the two, so a leftover timer of the first would show
    // by ending the second early.
    const Task<bool> second = Opener.TryOpenUrlAsync("https://example.com/c");
    StepSeconds(0.3); // The first one's half second is over now, the second's is not.
    EXPECT_FALSE(second.IsDone());
    StepSeconds(0.3);
    // At 0.9 s no pause has come. That is a normal result of false, not a failure.
    ASSERT_TRUE(second.IsSucceeded());
    EXPECT_FALSE(second.Result());
    // A time-out frees the opener as a pause does: the next open runs and is not refused.
    EXPECT_TRUE(Opener.TryOpenUrlAsync("https://example.com/d").IsRunning());
}

TEST(ProfanityFilters, OurListDecidesFirstAndOtherwiseThePlatformDoes) {
    TestServices services;
    BadWordProfanityFilter filter;
    // The word is found inside a sentence and whatever its case.
    EXPECT_TRUE(TestServices::Await(filter.IsBadWordAsync("what the FUCK", ProfanityFilteringContext::Chat)));
    // Starting with the letters of a swear word is not enough to be judged bad.
    EXPECT_FALSE(TestServices::Await(filter.IsBadWordAsync("Shitake soup", ProfanityFilteringContext::Name)));
    EXPECT_EQ(TestServices::Await(filter.FilterWordAsync("Caldrey", ProfanityFilteringContext::Chat)),
              "Caldrey");

    // Made after the calls above, so the two warnings counted below come from the null filter
    // alone, which lets the text through unchanged.
    const LogCapture logged;
    NullProfanityFilter none;
    EXPECT_FALSE(none.IsBadWordAsync("shit", ProfanityFilteringContext::Chat).Result());
    EXPECT_EQ(none.FilterWordAsync("shit", ProfanityFilteringContext::Chat).Result(), "shit");
    EXPECT_EQ(logged.Warnings.size(), 2u);

    EXPECT_EQ(ToPlatformContext(ProfanityFilteringContext::Name), EFilterTextContext::Name);
    // 7 is no value of the enumeration. It maps to Unknown, and the warning carries the number.
    EXPECT_EQ(ToPlatformContext(static_cast<ProfanityFilteringContext>(7)), EFilterTextContext::Unknown);
    EXPECT_EQ(logged.Warnings.back(), "ProfanityFilteringContextExtensions: ToPlatformContext: Cannot find "
                                      "mapping for [7]");
}

// The stored data is pointed at the test folder before a consent object is made, since that object
// reads its state from there.
struct Consent : testing::Test, TestServices {
    Consent() { PersistentDataManager::SetSecretsFolder(Folder.Path); }
};

TEST_F(Consent, IsStoredAsTrueOrFalseAndTellsOnlyOfAChange) {
    std::vector<bool> heard;
    LumoraPrivacyConsent consent;
    EXPECT_FALSE(consent.ConsentGranted());
    consent.OnConsentChanged().Add([&](bool granted) { heard.push_back(granted); });
    // Consent is already false, so this is no change: nothing is written and no listener is told.
    consent.SetConsent(false);
    EXPECT_FALSE(PersistentDataManager::HasKey(LumoraPrivacyConsent::LUMORA_PRIVACY_CONSENT_KEY));
    consent.SetConsent(true);
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_EQ(PersistentDataManager::GetString("LumoraPrivacyConsent", ""), "True");
    // A new object sees the grant, so it is read back from the stored text and not from the first
    // object's memory.
    EXPECT_TRUE(LumoraPrivacyConsent().ConsentGranted());

    PersistentDataManager::SetString("LumoraPrivacyConsent", "true"); // Only the exact text grants.
    EXPECT_FALSE(LumoraPrivacyConsent().ConsentGranted());
}

// Answers with a prepared package list and records what it is asked to open. It agrees to any
// name, so a refusal in the test must come from the provider.
struct Plugin : IInstalledAppPlugin {
    std::vector<std::string> Packages;
    std::vector<std::string> Opened;

    std::vector<std::string> GetInstalledPackages() override { return Packages; }
    bool TryOpenAppViaPackageName(const std::string& name) override {
        Opened.push_back(name);
        return true;
    }
};

TEST(InstalledApps, TheAndroidBridgeKnowsThePackagesItWasGivenWhenMade) {
    const VellowayAppInfo& vossel = *VellowayAppInfo::GetForGame(VellowayHubGame::Vossel);
    const VellowayAppInfo& orlane = *VellowayAppInfo::GetForGame(VellowayHubGame::Orlane);
    auto plugin = std::make_unique<Plugin>();
    // The key is in capitals on purpose: names in the package text are matched whatever their
    // case. The list has to be filled before the provider is made from the plugin.
    plugin->Packages = {R"({"PACKAGENAME": ")" + vossel.Identifier() +
                        R"(", "firstInstallTime": 1700000000, "versionCode": 12})"};
    // Taken before the move. Moving the unique_ptr hands over ownership but leaves the object
    // where it is, so the reference holds as long as the provider lives.
    Plugin& calls = *plugin;
    const auto provider = InstalledAppsProvider::InstalledAppsProvider::WithBridge(
        std::make_unique<Android_InstalledAppProvider>(std::move(plugin)));

    EXPECT_TRUE(provider->IsAppInstalled(&vossel));
    EXPECT_FALSE(provider->IsAppInstalled(&orlane));
    EXPECT_FALSE(provider->TryOpenApp(&orlane));
    EXPECT_TRUE(provider->TryOpenApp(&vossel));
    // Only the installed app reached the plugin; the refused one was stopped before it.
    EXPECT_EQ(calls.Opened, std::vector{vossel.Identifier()});
    EXPECT_FALSE(provider->IsAppInstalled(nullptr));
    EXPECT_FALSE(provider->TryOpenApp(nullptr));
}

TEST(InstalledApps, AnInstalledPackageReadsItsTimesAsSecondsThatSaturate) {
    const auto app = AndroidInstalledApp::FromJsonText(
        R"({"firstInstallTime": -5, "LastUpdateTime": 99999999999999, "packageName": "com.example.rails",
            "versionName": "2.1", "VersionCode": 21})");
    // A time before 1970 is raised to the epoch instead of giving an earlier date.
    EXPECT_EQ(app.FirstInstallTime, DateTime::UnixEpoch());
    // That many seconds is some three million years, so the date stops in the last year it can
    // hold.
    EXPECT_EQ(app.LastUpdateTime.Year(), 9999);
    EXPECT_EQ(app.PackageName, "com.example.rails");
    EXPECT_EQ(app.VersionName, "2.1");
    EXPECT_EQ(app.VersionCode, 21);
    // 86400 seconds are one day after the epoch. The other fields may be absent.
    EXPECT_EQ(AndroidInstalledApp::FromJsonText(R"({"firstInstallTime": 86400})").FirstInstallTime,
              DateTime::FromDate(1970, 1, 2));
}

} // namespace
} // namespace Corvanta
