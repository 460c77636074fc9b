/*
 * Checks how hub pictures are fetched, kept on disk and refused, against a scripted web server and
 * a temporary data folder. The fixture answers by the ending of the URL: the two JSON lists are
 * served as text, and whatever else is asked for counts as a picture download. The tests run an
 * avatar or icon manager over that and judge it by the callbacks heard, the download count and the
 * files left behind.
 */
#include "app/config/ServiceAddresses.h"
#include "app/libs/files/FileSystem.h"
#include "hub/social/images/HubAvatarManager.h"
#include "hub/social/images/LumoraGameIconProvider.h"
#include "support/Frames.h"
#include "support/game/TestServices.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

std::string Png() {
    return Sprite::FromPixels(2, 2, std::vector<Colour>(4, Colour{1, 0.5f, 0, 1})).ToPng();
}

struct HubImages : testing::Test, TestServices {
    HubImages() {
        VLW::FileSystem::Application::persistentDataPath = Folder.Path.string();
        Http.Respond = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            // An empty Catalogue turns into a 500 reply, so a test makes the list fail by clearing
            // the string. It is read at each request, so a later change takes effect at the next
            // fetch.
            if (request.Url.ends_with("Avatars.json"))
                return HttpResponse{.Status = Catalogue.empty() ? 500 : 200, .Body = Catalogue};
            if (request.Url.ends_with("GameIcons.json"))
                return HttpResponse{
                    .Status = 200, .Body = R"([{"game":"corvanta","url":"http://pictures/icon","id":"c1"}])"};
            ++Downloads;
            return HttpResponse{.Status = 200, .Body = Png()};
        };
    }

    // Results stand in the order the callbacks came, not the order of asking. The lambdas hold
    // heard by reference, so the wait for one answer per id must end before this returns.
    std::vector<std::string> Ask(IHubAvatarManager& avatars, std::vector<std::string> ids) {
        std::vector<std::string> heard;
        for (const std::string& id : ids)
            avatars.GetAvatarImage(
                id, [&](std::string got, Sprite image) { heard.push_back(got + (image ? " ok" : " empty")); },
                [&heard, id] { heard.push_back(id + " failed"); });
        RunUntil([&] { return heard.size() == ids.size(); });
        return heard;
    }

    // Four entries, each with its own trap: mixed case in ids, lower-case keys, an id that climbs
    // out of its folder, and one with no URL.
    std::string Catalogue =
        R"({"avatars":[{"Id":"Tarnel_1","URL":"http://pictures/t1"},)"
        R"({"Id":"CORVANTA_2","URL":"http://pictures/c2"},{"id":"../x","url":"http://pictures/x"},)"
        R"({"Id":"NoPicture"}]})";
    int Downloads = 0;
    LumoraCloudEnvironmentSettingsProvider Environments{HubEnvironmentProvider{}};
};

TEST_F(HubImages, OneDownloadServesEveryoneWhoAskedAndTheFileServesTheNextRun) {
    HubAvatarManager avatars(Environments);
    avatars.Initialise();
    EXPECT_THAT(Ask(avatars, {"corvanta_2", "corvanta_2"}),
                testing::ElementsAre("corvanta_2 ok", "corvanta_2 ok"));
    EXPECT_EQ(Downloads, 1);
    ASSERT_EQ(avatars.AvatarList().size(), 4u);
    EXPECT_EQ(avatars.AvatarList()[0].Id, "CORVANTA_2"); // This game's come first.
    const std::string file = HubImageManager::ImagesFolder("Avatars") + "/corvanta_2.png";
    EXPECT_TRUE(HubImageManager::IsImageValid(Files::Read(file)));

    // With the memory cache emptied, the new manager can answer without a second download only
    // from the file, so the count stays at 1.
    HubImageManager::ClearCache();
    HubAvatarManager nextRun(Environments);
    nextRun.Initialise();
    EXPECT_THAT(Ask(nextRun, {"corvanta_2"}), testing::ElementsAre("corvanta_2 ok"));
    EXPECT_EQ(Downloads, 1);

    // A damaged file must not be served: the third run downloads again, which makes 2, and puts a
    // valid picture back in its place.
    Files::WriteAtomically(file, "\xFF\xD8 not a PNG");
    HubImageManager::ClearCache();
    HubAvatarManager thirdRun(Environments);
    thirdRun.Initialise();
    Ask(thirdRun, {"corvanta_2"});
    EXPECT_EQ(Downloads, 2);
    EXPECT_TRUE(HubImageManager::IsImageValid(Files::Read(file)));
}

TEST_F(HubImages, AnIdThatCouldNameAnotherFileOrHasNoPictureFails) {
    HubAvatarManager avatars(Environments);
    avatars.Initialise();
    EXPECT_THAT(
        Ask(avatars, {"../x", "", "NoPicture", "Unknown"}),
        testing::UnorderedElementsAre("../x failed", " failed", "NoPicture failed", "Unknown failed"));
    // Here "../x" would land if it were joined to the Avatars folder unchecked.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "Hub/Images/x.png"));
    EXPECT_EQ(Downloads, 0);
}

TEST_F(HubImages, WithoutACatalogueEveryAvatarFailsUntilTheNextStart) {
    Catalogue.clear();
    HubAvatarManager avatars(Environments);
    avatars.Initialise();
    EXPECT_THAT(Ask(avatars, {"Tarnel_1"}), testing::ElementsAre("Tarnel_1 failed"));
    Catalogue = R"({"avatars":[{"Id":"Tarnel_1","URL":"http://pictures/t1"}]})";
    // The same manager is initialised again, so the earlier failure must not stick to it.
    avatars.Initialise();
    EXPECT_THAT(Ask(avatars, {"Tarnel_1"}), testing::ElementsAre("Tarnel_1 ok"));
}

TEST_F(HubImages, AGamesIconIsFoundWhateverTheCaseAndAnotherGameFailsAsAHubError) {
    LumoraGameIconProvider icons(Environments);
    icons.Initialise();
    RunUntil([&] { return !Http.Requests.empty(); });
    // The request has gone out by now; these frames let its reply be taken in before an icon is
    // asked for.
    RunFrames(2);
    EXPECT_TRUE(Await(icons.GetGameIconSpriteAsync(VellowayHubGame::Corvanta)));
    try {
        Await(icons.GetGameIconTextureAsync(VellowayHubGame::Tarnel));
        FAIL() << "no icon";
    } catch (const HubErrorException& error) {
        EXPECT_EQ(error.HubError.HubErrorCode, HubErrorType::GetGameIconError);
    }
}

} // namespace
} // namespace Corvanta
