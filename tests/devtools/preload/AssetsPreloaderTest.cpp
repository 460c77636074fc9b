#include "devtools/preload/AssetsPreloader.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Locates the keys it was given; a label it was not given cannot be loaded.
class FakeLocator : public IAddressedAssets {
public:
    std::map<std::string, std::vector<std::string>> Labels;
    std::set<std::string> Known;
    bool IsInitialised = false;

    Task<> Initialise() override {
        IsInitialised = true;
        co_return;
    }
    Task<std::optional<std::vector<ResourceLocation>>> LoadResourceLocations(std::string label,
                                                                             AddressedAssetType) override {
        if (!Labels.contains(label))
            co_return std::nullopt;
        std::vector<ResourceLocation> locations;
        for (const std::string& key : Labels.at(label))
            locations.push_back({key});
        co_return locations;
    }
    bool CanLocate(const std::string& key) const override { return Known.contains(key); }
    Task<std::any> Load(std::string, AddressedAssetType type) override {
        co_return type == AddressedAssetType::Sprite ? std::any(Sprite()) : std::any(Template());
    }
};

class AssetsPreloaderTest : public testing::Test {
protected:
    AssetsPreloaderTest() { AssetsPreloader::Reset(); }
    ~AssetsPreloaderTest() override { AssetsPreloader::Reset(); }

    void Run() {
        AssetsPreloader preloader(
            Locator,
            {.ShowPanel = [&](bool shown) { Shown.push_back(shown ? "panel" : "no panel"); },
             .ShowBar = [&](bool shown) { Shown.push_back(shown ? "bar" : "no bar"); },
             .SetProgress = [&](float progress) { Progress.push_back(progress); }},
            [&] {
                ++PreGameLoads;
                return CompletedTask();
            });
        Task<> run = preloader.Start();
        ASSERT_TRUE(run.IsDone());
        Loaded = preloader.LoadedAssetsCount();
        Total = preloader.TotalAssetsCount();
    }

    FakeLocator Locator;
    LogCapture Logged;
    std::vector<std::string> Shown;
    std::vector<float> Progress;
    int PreGameLoads = 0, Loaded = 0, Total = 0;
};

TEST_F(AssetsPreloaderTest, KeysThatDoNotResolveAreSkippedButCountedAndThePreloadCompletes) {
    for (int i = 0; i < 10; ++i) {
        Locator.Labels["preload-go"].push_back(fmt::format("Template{0}", i));
        if (i != 3 && i != 7)
            Locator.Known.insert(fmt::format("Template{0}", i));
    }
    Locator.Labels["preload-sprite"] = {"Icon_Star", "Icon_Pin"};
    Locator.Known.insert({"Icon_Star", "Icon_Pin"});
    Run();

    EXPECT_TRUE(Locator.IsInitialised);
    EXPECT_EQ(Loaded, 10);
    EXPECT_EQ(Total, 12);
    EXPECT_FLOAT_EQ(Progress.at(7), 0.8f) << "8 of the 10 templates";
    EXPECT_FLOAT_EQ(Progress.back(), 10.0f / 12);
    EXPECT_THAT(Shown, testing::ElementsAre("panel", "no bar", "bar", "bar"));
    EXPECT_EQ(PreGameLoads, 1);
    EXPECT_THAT(Logged.Lines, Contains("Asset with key \"Template3\" not found. Skipping."));
    EXPECT_EQ(Logged.Lines.front(), "Starting asset preload.");
    EXPECT_EQ(Logged.Lines.back(), "Asset preload complete.");
    EXPECT_NO_THROW(AssetsPreloader::GetAsset<Sprite>("Icon_Star"));
    EXPECT_NO_THROW(AssetsPreloader::GetAsset<Template>("Template0"));
    EXPECT_THROW(AssetsPreloader::GetAsset<Template>("Template3"), std::out_of_range);
    EXPECT_THROW(AssetsPreloader::GetAsset<Sprite>("Template0"), std::out_of_range);
}

TEST_F(AssetsPreloaderTest, ALabelWhoseLocationsFailIsReportedAndTheOtherStillLoads) {
    Locator.Labels["preload-sprite"] = {"Icon_Star"};
    Locator.Known.insert("Icon_Star");
    Run();
    EXPECT_THAT(Logged.Errors,
                ElementsAre("Couldn't load Template resource locations with label \"preload-go\"."));
    EXPECT_EQ(Loaded, 1);
    EXPECT_EQ(PreGameLoads, 1);
    EXPECT_EQ(AssetsPreloader::GetPreloadLabel(AddressedAssetType::Sprite), "preload-sprite");
}

} // namespace
} // namespace Corvanta
