/*
 * Checks how the hub's catalogue of games is filtered, ordered and shown, and how a title's own
 * data document is fetched and read. The catalogue rules are tested as plain calls on JSON text.
 * The tab is tested through a real screen fed by HeldCatalogue, which keeps the thumbnail
 * callbacks until the test sends them, so the test decides the order in which rows appear. The
 * title data store is built on the same fixture with a fake web client and retries that follow
 * stepped time.
 */
#include "app/libs/web/WebRequest.h"
#include "hub/social/games/AllGames.h"
#include "hub/social/games/HubTitleStaticDataManager.h"
#include "support/game/FakeHttpClient.h"
#include "support/hub/HubUITest.h"

#include <cstdlib>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<HubGameData>& games) {
    std::vector<std::string> names;
    for (const HubGameData& game : games)
        names.push_back(game.GameName);
    return names;
}

// Pins the filter through examples. Excluding "ALL" hides a game except in the regions it
// includes, while excluding a region by name wins over including it. An include list alone
// restricts nothing: ["US"] still leaves the game listed in "GB". ExcludeFromGames hides the game
// from the running app when it stands beside the "ALL" exclusion, but has no effect by itself.
TEST(HubGamesCatalogue, TheRegionAndTheRunningAppDecideWhichGamesAreListed) {
    constexpr const char* kApp = "com.example.corvanta";
    const struct {
        const char* Lists;
        const char* Region;
        bool IsListed;
    } cases[] = {
        {"", "GB", true},
        {R"("ExcludeInRegions":["ALL"],"IncludeInRegions":["GB"])", "GB", true},
        {R"("ExcludeInRegions":["ALL"],"IncludeInRegions":["GB"])", "FR", false},
        {R"("ExcludeInRegions":["ALL"],"IncludeInRegions":["GB"],"ExcludeFromGames":["com.example.corvanta"])",
         "GB", false},
        {R"("ExcludeFromGames":["com.example.corvanta"])", "GB", true},
        {R"("IncludeInRegions":["US"])", "GB", true},
        {R"("IncludeInRegions":["GB"],"ExcludeInRegions":["GB"])", "GB", false},
        {R"("ExcludeInRegions":["gb"])", "GB", true}, // Codes compare exactly.
    };
    for (const auto& [lists, region, isListed] : cases) {
        // The comma is added only when there are lists to follow it, since a trailing comma would
        // make the entry invalid JSON.
        const std::string entry = *lists ? std::string(",") + lists : "";
        const std::string catalogue = R"({"hubGames":[{"GameName":"Tern")" + entry + "}]}";
        EXPECT_EQ(HubAllGamesManager::ListedGames(catalogue, region, kApp).size(), isListed ? 1u : 0u)
            << lists << " in " << region;
    }
}

TEST(HubGamesCatalogue, GamesAreOrderedByPositionAndTheUnnumberedComeLast) {
    // The positions read none, 2, 1, 2 and come out as 1, 2, 2, none. The two games at 2 keep
    // their order from the document, so the sort has to be stable. The key "gamename" is still
    // read as the name, and the unknown key is passed over.
    const auto games = HubAllGamesManager::ListedGames(
        R"({"hubGames":[{"gamename":"Loose"},{"GameName":"Second","GameIndexOrder":2},)"
        R"({"GameName":"First","GameIndexOrder":1,"Unknown":true},{"GameName":"Also second","GameIndexOrder":2}]})",
        "GB", "");
    EXPECT_THAT(Names(games), ElementsAre("First", "Second", "Also second", "Loose"));
    // With no include list in the entry, the game is given "ALL".
    EXPECT_EQ(games.back().IncludeInRegions, std::vector<std::string>{"ALL"});
}

TEST(HubGamesCatalogue, EveryFormOfAVideoAddressGivesTheSameThumbnail) {
    // The id holds an underscore, a hyphen and mixed case, all of which must survive. Around it
    // the addresses vary in path, query, fragment and surrounding blanks.
    const YoutubeThumbnailUrlProvider thumbnails;
    const std::string expected = "https://img.youtube.com/vi/Ab_3-x9/maxresdefault.jpg";
    for (const char* url :
         {"https://youtu.be/Ab_3-x9", " https://www.youtube.com/embed/Ab_3-x9 ",
          "https://www.youtube.com/v/Ab_3-x9?start=4#top", "https://youtube.com/watch#v=Ab_3-x9",
          "https://www.youtube.com/watch?v=Ab_3-x9&list=PL1"})
        EXPECT_EQ(thumbnails.GetThumbnailUrlFromUrl(url), expected) << url;
    // An address without a video gives no error: the id is empty, and the thumbnail address is
    // still built around it.
    EXPECT_EQ(thumbnails.GetThumbnailUrlFromUrl("https://example.org/clip"),
              "https://img.youtube.com/vi//maxresdefault.jpg");
    // The package name alone appears in the result; the second argument does not.
    EXPECT_EQ(AppStoreUrlBuilder::GetAppStoreUrl("com.example.tern", "12345"),
              "market://details?id=com.example.tern");
}

/// A catalogue held by the test; a game's thumbnail comes when the test sends it.
class HeldCatalogue : public IHubAllGamesManager {
public:
    std::vector<HubGameData> Games;
    // Entries stay here after they are sent, so the size counts all the thumbnails asked for so
    // far.
    std::vector<std::pair<HubGameData, OnThumbnail>> Waiting;
    VLW::Hub::Event<const std::vector<HubGameData>&> Updated{"HeldCatalogue.OnGamesListUpdated"};

    const std::vector<HubGameData>& GamesList() const override { return Games; }
    VLW::Hub::Event<const std::vector<HubGameData>&>& OnGamesListUpdated() override { return Updated; }
    void ClearCache() override {}
    void GetVideoThumbnail(const HubGameData& game, OnThumbnail onComplete) override {
        Waiting.emplace_back(game, std::move(onComplete));
    }
    void Initialise() override {}
    // Answers the first waiting request for this package. The package must have been asked for
    // already, as the entry found is used directly.
    void Send(std::string_view packageName) {
        const auto waiting = std::ranges::find(
            Waiting, packageName, [](const auto& each) { return std::string_view(each.first.PackageName); });
        waiting->second(waiting->first, Sprite::FromPixels(1, 1, {Colour{0, 0, 1, 1}}));
    }
};

struct GamesTab : HubUITest {
    GamesTab() {
        // The screen gets the catalogue through its interface, and sees later changes to Games
        // because the instance itself is bound.
        Project().BindInstance<IHubAllGamesManager>(Catalogue);
        BindHubScreen<AllGames>(Project());
    }

    // Reads the rows in the order they stand on the screen, which is the order the tests compare.
    std::vector<std::string> Rows() const {
        std::vector<std::string> games;
        for (const GameGroupPanel* row : Root.GetComponentsInChildren<GameGroupPanel>())
            games.push_back(row->PackageName());
        return games;
    }

    HeldCatalogue Catalogue;
};

TEST_F(GamesTab, RowsComeAsTheirThumbnailsDoAndTheRunningGameIsLeftOut) {
    AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::AllGames);
    Step();
    ASSERT_EQ(TopType(), "AllGames");
    EXPECT_TRUE(Rows().empty()); // Before the catalogue.

    Catalogue.Games = {{.PackageName = "tern", .GameIdentifier = "Tern", .GameName = "Tern"},
                       {.PackageName = "corvanta", .GameIdentifier = "Corvanta", .GameName = "Corvanta"},
                       {.PackageName = "heron",
                        .GameIdentifier = "Heron",
                        .GameName = "Heron",
                        .GameDescription = "Fold paper birds along a river and race them to the sea."}};
    Catalogue.Updated.Invoke(Catalogue.Games);
    // Three games are in the catalogue but two thumbnails are asked for: "corvanta" is the running
    // game and is dropped before its picture is requested.
    ASSERT_EQ(Catalogue.Waiting.size(), 2u);
    // Sent in the opposite order to the catalogue, so the rows can match only if they follow the
    // thumbnails.
    Catalogue.Send("heron");
    Catalogue.Send("tern");
    Step();
    EXPECT_THAT(Rows(), ElementsAre("heron", "tern"));
    EXPECT_TRUE(std::ranges::count(VisibleTexts(), "Heron"));
    EXPECT_EQ(User.FindTarget("OpenButton")->Text, "Get it in the store");
    EXPECT_FALSE(User.FindTarget("PlayVideoButton")); // There is no video player to play it in.
    const std::string description = "Fold paper birds along a river and race them to the sea.";
    EXPECT_TRUE(std::ranges::count(VisibleTexts(), description));
    // The description starts open, so the first press hides it and the second is there to open it
    // again before the picture.
    User.Press("DescriptionToggleButton");
    EXPECT_FALSE(std::ranges::count(VisibleTexts(), description));
    User.Press("DescriptionToggleButton");
    // The picture is written only when the variable names a folder; an ordinary run leaves no file
    // behind. The doubled braces are how fmt writes single ones, so the folder "out" gives the
    // path "out/AllGames.png".
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
        User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/AllGames.png"}})", folder));
}

/// The title's data store of this game, over a scripted web.
struct TitleStaticData : GamesTab {
    TitleStaticData() {
        // Installs the fake client for the whole process, which is why the destructor has to undo
        // it.
        WebRequest::Init(Http);
        TitleData.Initialise("https://assets.example/static");
        TitleData.OnStaticDataUpdated = [this] { ++Updates; };
    }
    ~TitleStaticData() override {
        // The component goes before the web client is reset, so it cannot use a client that is no
        // longer installed. Http outlives both, as members are destroyed after this body has run.
        Holder.Destroy();
        WebRequest::Reset();
    }

    FakeHttpClient Http;
    SceneObject Holder = Make("Item {}");
    // Refers to a component owned by Holder, so it must be declared after Holder: members are
    // initialised in the order they are declared.
    HubTitleStaticDataManager& TitleData = Holder.AddComponent<HubTitleStaticDataManager>();
    int Updates = 0;
};

// The title's document is tried again until it comes; only then can its values be read.
TEST_F(TitleStaticData, TheTitlesStaticDataIsFetchedUntilItComesAndThenRead) {
    EXPECT_EQ(TitleData.StaticDataJsonURL(), "https://assets.example/static/Corvanta");
    TitleData.RequestStaticDataDownload();
    TitleData.RequestStaticDataDownload(); // One download at a time.
    Step(2);
    EXPECT_EQ(Http.Requests.size(), 1u);
    // Reading before a document has come throws logic_error, while a key missing from a loaded
    // document throws out_of_range. The second derives from the first, so catching logic_error
    // covers both.
    EXPECT_THROW(TitleData.GetGameStaticData<int>("Fares"), std::logic_error);
    Http.AlwaysAnswer(200, R"({"Fares":3,"Motto":"All aboard"})");
    // Just past the five-second wait, which lets exactly one retry go out.
    StepSeconds(5.1);
    EXPECT_EQ(Http.Requests.size(), 2u);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(TitleData.GetGameStaticData<int>("Fares"), 3);
    EXPECT_EQ(TitleData.GetGameStaticData<std::string>("Motto"), "All aboard");
    EXPECT_THROW(TitleData.GetGameStaticData<int>("Timetable"), std::out_of_range);
}

// A document that is no object leaves the table empty, and does not stop a later request from trying again.
TEST_F(TitleStaticData, AnUnreadableDocumentIsFetchedAgainOnTheNextRequest) {
    // Valid JSON, but an array where an object is needed. It counts as an answer, so the loop
    // ends, yet OnStaticDataUpdated is not called.
    Http.AlwaysAnswer(200, R"(["Fares"])");
    TitleData.RequestStaticDataDownload();
    Step(2);
    EXPECT_EQ(Http.Requests.size(), 1u);
    EXPECT_EQ(Updates, 0);
    // Here the error is out_of_range: a table exists, but it is empty.
    EXPECT_THROW(TitleData.GetGameStaticData<int>("Fares"), std::out_of_range);

    Http.AlwaysAnswer(200, R"({"Fares":4})");
    TitleData.RequestStaticDataDownload();
    // Two frames are enough, with no five-second wait, because this is a fresh request and not a
    // retry.
    Step(2);
    EXPECT_EQ(Http.Requests.size(), 2u);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(TitleData.GetGameStaticData<int>("Fares"), 4);
}

} // namespace
} // namespace Corvanta
