/*
 * Tests the app's services: sounds, player assets, rating prompts, the hub's advert, tutorial
 * records, menus and display settings. The ServicesTest cases launch the app and fetch each
 * service with Get, so they see the services as the running app wires them. The Settings cases at
 * the end call static functions and need no launch. Several services keep counters or records
 * between calls, so the order of calls within a test is part of what it checks.
 */
#include "app/assets/FromAssetAddressExtension.h"
#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/config/PackagedSettings.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/services/LumoraUpsellController.h"
#include "app/services/RTAManager.h"
#include "app/settings/QualityProfileManager.h"
#include "app/settings/SettingsManager.h"
#include "core/ScopeExit.h"
#include "multiplayer/messages/GameProgressStorage.h"
#include "support/game/AppTest.h"
#include "tutorials/FTUEStorage.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;

struct ServicesTest : AppTest {
    // The tutorial flag has to be set before Launch, which starts the app with it.
    ServicesTest() {
        SkipsTutorials = false;
        Launch();
    }
};

TEST_F(ServicesTest, SoundsKeepTheirDistanceAndLoopsOutlastACrowd) {
    auto& sfx = Get<SFXController>();
    // The registered entry takes the place of the built-in one for the same id until the dynamic
    // content is unloaded.
    sfx.RegisterDynamicAudioContent({{{.m_Id = "SFX_Error", .m_MinDelay = 0.5f}}});
    EXPECT_TRUE(sfx.Play("SFX_Error"));
    Step(18);
    EXPECT_FALSE(sfx.Play("SFX_Error"));
    // The refused attempt must not restart the wait. Only 14 steps have passed since then, but 32
    // since the sound last played, which is more than half a second.
    Step(14);
    EXPECT_TRUE(sfx.Play("SFX_Error"));
    sfx.UnloadAllDynamicAudioContent();
    EXPECT_TRUE(sfx.Play("SFX_Error")) << "the effects' own entry, which has no least distance, is back";

    sfx.Play("SFX_MainMenuAmbience");
    // While the ambience is running, this second start is refused and does not lay another loop
    // over the first.
    EXPECT_FALSE(sfx.Play("SFX_MainMenuAmbience", 1, false));
    // Forty short sounds in one step compete for playback. Each must be accepted, and none may
    // push out the loop.
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(sfx.Play("SFX_CardDrawn"));
    EXPECT_TRUE(sfx.IsPlaying("SFX_MainMenuAmbience"));

    const Task<> fade = sfx.FadeOutSfx("SFX_MainMenuAmbience", 0.5f, true);
    // The fade lasts half a second: after 20 steps the sound is still heard, and after 40 it has
    // stopped.
    Step(20);
    EXPECT_TRUE(sfx.IsPlaying("SFX_MainMenuAmbience"));
    Step(20);
    EXPECT_FALSE(sfx.IsPlaying("SFX_MainMenuAmbience"));
}

TEST_F(ServicesTest, PlayerAssetsAreKeptUntilAGameLoadsAndComeAllOrNone) {
    auto& assets = Get<PlayerAssetManager>();
    int delivered = 0;
    assets.GetAsset<Sprite>("Logo_Velloway", [&](const Sprite&) { ++delivered; });
    // The sprite arrives during the call itself, with no step in between.
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(assets.HasAsset<Sprite>("Logo_Velloway"));

    bool hasFailed = false;
    const auto never = [](const std::vector<Sprite>&) { ADD_FAILURE() << "delivered"; };
    // An empty list calls nothing back, so a caller must not wait for a delivery in that case.
    assets.GetMultipleAssets<Sprite>({}, never);
    // One of the two names is unknown. The failure callback runs, and the sprite that does exist
    // is not delivered on its own.
    assets.GetMultipleAssets<Sprite>({"Logo_Velloway", "Logo_Nobody"}, never, [&] { hasFailed = true; });
    EXPECT_TRUE(hasFailed);
    // Takes the expected mistake out of the log while checking it. It names the asset that was not
    // found.
    EXPECT_THAT(std::exchange(Logged.Mistakes, {}), ElementsAre(testing::HasSubstr("Logo_Nobody")));

    assets.ReleaseAllHandles();
    EXPECT_FALSE(assets.HasAsset<Sprite>("Logo_Velloway"));
}

TEST_F(ServicesTest, APhonePlaysOnlyItsOwnSounds) {
    // Launches the app again as the companion edition, in place of the one that the fixture
    // started.
    Launch(Edition::Companion());
    EXPECT_TRUE(Get<SFXController>().Play("SFX_YourTurn"));
    EXPECT_FALSE(Get<SFXController>().Play("SFX_Fireworks"));
}

// Each pass plays five wins and notes at which of them a prompt is due.
TEST_F(ServicesTest, ARatingIsAskedForAfterOddWinsUntilThePlayerAnswersAndOnlyWhereThereIsAStore) {
    // The settings are shared by the whole process, so they are put back even if the test leaves
    // early.
    const ScopeExit restore([] { PackagedSettings::Reset(); });
    for (const bool hasStore : {true, false}) {
        PackagedSettings settings = PackagedSettings::Current();
        settings.Links.StorePage = hasStore ? "https://store.example/" : "";
        PackagedSettings::SetCurrent(settings);
        auto& rating = Get<RTAManager>();
        // The first pass ends with an answered prompt. Without the reset, the second would stay
        // silent for that reason and prove nothing about the store.
        rating.DEBUG_ResetRTA();
        std::vector<int> prompted;
        for (int win = 1; win <= 5; ++win) {
            rating.SetRTAGameWon();
            if (rating.ShouldShowRateAppUI())
                prompted.push_back(win);
            // Called after each win, whether or not a prompt was due, and the prompt at win 3
            // still comes.
            rating.SetRTAPopupShown();
            // The answer at win 3 is what silences win 5, which would otherwise be the next odd
            // one.
            if (win == 3)
                rating.SetRTAPopupAcknowledged();
        }
        if (hasStore)
            EXPECT_THAT(prompted, ElementsAre(1, 3));
        else
            EXPECT_THAT(prompted, testing::IsEmpty()) << "a build without a store asks for a rating";
    }
}

TEST_F(ServicesTest, TheHubIsAdvertisedOnceAfterEveryThirdGame) {
    auto& upsell = Get<ILumoraUpsellController>();
    std::vector<int> shown;
    // The game is counted in the loop's last part, so each round looks at the front end with
    // exactly that many games completed.
    for (int games = 0; games <= 6; ++games, upsell.GameCompleted()) {
        upsell.FrontEndSceneLoaded();
        // The second visit without a new game must stay quiet. Otherwise the list would read 3, 3,
        // 6, 6.
        for (int visit = 0; visit < 2; ++visit)
            if (upsell.ShowUpsell())
                shown.push_back(games);
    }
    EXPECT_THAT(shown, ElementsAre(3, 6));
}

TEST_F(ServicesTest, TutorialRecordsKeepTheirStoredForm) {
    auto& storage = Get<StorageManager>();
    auto tutorial = Get<FTUEStorage>().GetTutorialForMap("Kettrim_Ostrivel").value();
    // The lookup alone leaves a record in storage, as nothing has been saved here yet. The text is
    // compared literally because records already stored on a device have to stay readable.
    EXPECT_THAT(storage.GetString("OstrivelTutorial"),
                testing::StartsWith(
                    R"({"$type":"Corvanta.KettrimOstrivelTutorial, Corvanta","m_State":0,"m_Type":1,)"));
    tutorial.Steps.at("m_IsStartGameHintSeen") = true;
    Get<FTUEStorage>().SaveTutorial(tutorial);
    EXPECT_EQ(Get<FTUEStorage>().GetTutorialForMap("Kettrim_Ostrivel")->Steps, tutorial.Steps);

    // A damaged record, or one of another map, reads as a fresh one and stays until the next write.
    for (const std::string& damaged : {storage.GetString("OstrivelTutorial"), std::string("{\"m_State\":")}) {
        storage.SetString("KettrimTutorial", damaged);
        const GameTutorial kettrim = Get<FTUEStorage>().GetTutorialForMap("Kettrim").value();
        EXPECT_TRUE(kettrim.IsUnprompted() && kettrim.IsTutorial() && !kettrim.m_GameId);
        EXPECT_EQ(kettrim.Steps.size(), 7);
        // Reading must not repair the stored text. Only a later save may replace it.
        EXPECT_EQ(storage.GetString("KettrimTutorial"), damaged);
    }
    // A map without a tutorial gives an empty optional and not a fresh record.
    EXPECT_FALSE(Get<FTUEStorage>().GetTutorialForMap("Nowhere"));
}

// Both stores write JSON with the client's serializer options, so changing those options changes
// the stored form, with or without type names.
TEST_F(ServicesTest, TutorialsAndProgressAreStoredInTheClientsPayloadOptions) {
    auto& progress = Get<IGameProgressStorage>();
    const IGameProgressStorage::ProgressMap seen{{"game", DateTime::FromDate(2031, 5, 6)}};
    // Saves both records under the options now in force and returns the raw texts. The Load check
    // shows that progress can be read back in either form.
    const auto stored = [&] {
        GameTutorial tutorial = GameTutorial::CreateFromMap("Kettrim").value();
        Get<FTUEStorage>().SaveTutorial(tutorial);
        progress.Save(seen);
        EXPECT_EQ(progress.Load(), seen);
        return std::pair{Get<StorageManager>().GetString("KettrimTutorial"),
                         PersistentStorage::GetString(GameProgressStorage::GAME_PROGRESS_KEY)};
    };
    const auto [tutorial, times] = stored();
    EXPECT_THAT(tutorial, testing::StartsWith(R"({"$type":"Corvanta.KettrimTutorial, Corvanta",)"));
    EXPECT_THAT(times, testing::StartsWith(R"({"$type":)"));

    // The same progress object goes on to write the other form, so it looks the options up at each
    // save and does not keep those it started with.
    Get<Plexor::Client::Providers::IJsonSerializerSettingsProvider>().Set({});
    const auto [plainTutorial, plainTimes] = stored();
    EXPECT_THAT(plainTutorial, testing::StartsWith(R"({"m_State":0,)"));
    EXPECT_THAT(plainTimes, testing::StartsWith(R"({"game":)"));
}

TEST_F(ServicesTest, AMenuIsMadeOnceStartsHiddenAndFallsBackToItsPlainTemplate) {
    Assets::DefineTemplate("SomeUI", "import QtQuick; import Corvanta; Item { BindingManager {}\nItem { "
                                     "BindSceneObject { name: 'Panel' } } }");
    const SceneObject canvas = SceneObject::Create("Canvas");
    // No template is defined for the name with the suffix, so the one without it is used. The
    // bound Panel starts inactive.
    const SceneObject menu = FromAssetAddressExtension::GetInstance("SomeUI_steam", canvas);
    EXPECT_FALSE(menu.GetComponent<UITools::BindingManager>()->GetObject("Panel").IsActive());
    // Asking by the plain name returns the same object, so the two names do not lead to two copies
    // of the menu.
    EXPECT_EQ(FromAssetAddressExtension::GetInstance("SomeUI", canvas), menu);
    // If the plain template is missing as well, the call throws and does not return an empty
    // object.
    EXPECT_THROW(FromAssetAddressExtension::GetInstance("OtherUI_steam", canvas), AssetNotFoundException);
}

// Sizes are listed from small to large. For 1000 by 700 the second entry is already too large, so
// index 0 is the answer.
TEST(Settings, TheClosestResolutionIsTheLargestThatIsNoLarger) {
    const SettingsManager::Resolutions sizes{{800, 600}, {1024, 768}, {1920, 1080}};
    const std::pair<glm::ivec2, int> cases[] = {
        {{1024, 768}, 1}, {{1000, 700}, 0}, {{640, 480}, 0}, {{2560, 1440}, 2}};
    for (const auto& [size, index] : cases)
        EXPECT_EQ(SettingsManager::GetClosestResolutionIndex(sizes, size), index) << size.x;
    // Index 0 is returned for an empty list too, so a caller has to check the list before using
    // the index.
    EXPECT_EQ(SettingsManager::GetClosestResolutionIndex({}, {800, 600}), 0);
}

// The limit itself belongs to the better profile: 3.999 is below it and 4 is not. On the desktop
// even a value of 1 gets the highest profile.
TEST(Settings, OnlyASmallAndroidPhoneLosesItsEffects) {
    // The edition is global, so it is set before each group of checks and not taken from whichever
    // test ran before.
    Edition::SetCurrent(Edition::Companion());
    EXPECT_EQ(QualityProfileManager::GetQualityProfile(3.999f), QualityProfile::Performant);
    EXPECT_EQ(QualityProfileManager::GetQualityProfile(4), QualityProfile::Balanced);
    Edition::SetCurrent(Edition::Desktop());
    EXPECT_EQ(QualityProfileManager::GetQualityProfile(1), QualityProfile::HighFidelity);
}

} // namespace
} // namespace Corvanta
