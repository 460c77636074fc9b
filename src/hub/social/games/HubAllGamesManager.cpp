/*
 * Downloads the games catalogue, keeps the entries meant for this region and app, and supplies a
 * thumbnail for each. The download's text goes through one static filter that parses, selects and
 * sorts; only a complete result replaces the held list, and then the listeners are told.
 * Thumbnails are found by turning a video address into the video's id and that into a picture
 * address, and are kept in memory by package name until the cache is cleared.
 */
#include "hub/social/games/HubAllGamesManager.h"

#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Sorting.h"
#include "core/data/Strings.h"
#include "hub/core/RegionProvider.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/social/images/HubImageManager.h"

#include <algorithm>
#include <regex>

namespace Corvanta::VLW::Hub {
namespace {

/// An entry as the file has it: whatever is absent takes the default of `HubGameData`.
struct StoredGame {
    std::optional<std::string> PackageName, GameIdentifier, GameName, GameDescription, VideoURL,
        AndroidStoreId, IosStoreId;
    std::optional<int> GameIndexOrder;
    // Optional keeps an absent list apart from an empty one: an absent IncludeInRegions becomes
    // {"ALL"}, while an empty one in the file stays empty.
    std::optional<std::vector<std::string>> ExcludeInRegions, IncludeInRegions, ExcludeFromGames;
};
// Reflection sees just the members named here, so a field added to the struct must be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(StoredGame, (),
                      (PackageName, GameIdentifier, GameName, GameDescription, VideoURL, AndroidStoreId,
                       IosStoreId, GameIndexOrder, ExcludeInRegions, IncludeInRegions, ExcludeFromGames))

struct StoredCatalogue {
    std::vector<StoredGame> hubGames;
};
BOOST_DESCRIBE_STRUCT(StoredCatalogue, (), (hubGames))

HubGameData FromStored(StoredGame stored) {
    HubGameData game;
    game.PackageName = stored.PackageName.value_or("");
    game.GameIdentifier = stored.GameIdentifier.value_or("");
    game.GameName = stored.GameName.value_or("");
    game.GameDescription = stored.GameDescription.value_or("");
    game.VideoURL = stored.VideoURL.value_or("");
    game.AndroidStoreId = stored.AndroidStoreId.value_or("");
    game.IosStoreId = stored.IosStoreId.value_or("");
    game.GameIndexOrder = stored.GameIndexOrder.value_or(game.GameIndexOrder);
    game.ExcludeInRegions = std::move(stored.ExcludeInRegions).value_or(game.ExcludeInRegions);
    game.IncludeInRegions = std::move(stored.IncludeInRegions).value_or(game.IncludeInRegions);
    game.ExcludeFromGames = std::move(stored.ExcludeFromGames).value_or(game.ExcludeFromGames);
    return game;
}

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    return std::ranges::find(list, value) != list.end();
}

// Excluded everywhere and included in the region, an entry still stays away from the apps it names.
bool IsListed(const HubGameData& game, const std::string& region, const std::string& app) {
    const bool isExcludedEverywhere = Holds(game.ExcludeInRegions, "ALL");
    // For example, with "ALL" excluded and "GB" included, an entry is listed in GB and nowhere
    // else. With "ALL" excluded and no include list, the default "ALL" lets it through everywhere
    // except in the apps of ExcludeFromGames.
    if (Holds(game.IncludeInRegions, region) || Holds(game.IncludeInRegions, "ALL")) {
        if (isExcludedEverywhere && Holds(game.ExcludeFromGames, app))
            return false;
    } else if (isExcludedEverywhere) {
        return false;
    }
    // A region excluded by name wins over any include. An include list alone does not narrow
    // anything: without "ALL" excluded, a region it leaves out still gets the entry.
    return !Holds(game.ExcludeInRegions, region);
}

std::string RunningAppIdentifier() {
    const VellowayAppInfo* app = VellowayAppInfo::CurrentApp();
    return app ? app->Identifier() : "";
}

constexpr std::string_view kMainHost = "youtube.com", kShortHost = "youtu.be";

} // namespace

std::vector<HubGameData> HubAllGamesManager::ListedGames(std::string_view catalogue,
                                                         const std::string& region,
                                                         const std::string& appIdentifier) {
    std::vector<HubGameData> games;
    for (StoredGame& stored : Json::Read<StoredCatalogue>(catalogue, {.IgnoreCase = true}).hubGames)
        if (HubGameData game = FromStored(std::move(stored)); IsListed(game, region, appIdentifier))
            games.push_back(std::move(game));
    // The stable sort keeps the file's order among equal positions: entries at 2, none, 1, none
    // come out as 1, 2 and then the two without a position, as they stood in the file.
    StableSort(games, &HubGameData::GameIndexOrder);
    return games;
}

Task<> HubAllGamesManager::RequestGamesListDownload() {
    std::string text;
    try {
        text = co_await WebRequest::GetAsync(
            m_CloudEnvironmentSettingsProvider.LumoraCloudEnvironmentSettings().AllGamesMetadataURL());
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Info(std::string("HubAllGamesManager: the catalogue did not come: ") + error.what());
    }
    if (text.empty()) {
        Log::Info("HubAllGamesManager: RequestGamesListDownload: Contents of the Json file is empty");
        co_return;
    }
    try {
        // Parsing finishes before the assignment, so a text that cannot be read throws with the
        // old list still in place and no event raised.
        m_GamesList = ListedGames(text, RegionProvider::GetTwoLetterISORegionName(), RunningAppIdentifier());
    } catch (const std::exception& error) {
        Log::Warning(std::string("HubAllGamesManager: the catalogue cannot be read: ") + error.what());
        co_return;
    }
    m_OnGamesListUpdated.Invoke(m_GamesList);
}

void HubAllGamesManager::GetVideoThumbnail(const HubGameData& game, OnThumbnail onComplete) {
    if (const auto held = m_VideoThumbnailSprites.find(game.PackageName);
        held != m_VideoThumbnailSprites.end())
        return onComplete(game, held->second);
    HubImageManager::GetGameImage(
        game.PackageName,
        HubImageManager::ImagesFolder("AllGames/Thumbnails") + "/" + game.PackageName + ".jpg",
        m_YoutubeThumbnailUrlProvider.GetThumbnailUrlFromUrl(game.VideoURL), 1280, 720,
        [this, game, onComplete](const std::string&, Sprite thumbnail) {
            m_VideoThumbnailSprites[game.PackageName] = thumbnail;
            onComplete(game, thumbnail);
        },
        {});
}

void HubAllGamesManager::ClearCache() {
    Log::Info("HubAllGamesManager: ClearCache");
    m_VideoThumbnailSprites.clear();
}

std::string YoutubeThumbnailUrlProvider::GetThumbnailUrlFromId(const std::string& videoId) const {
    return fmt::format(fmt::runtime(YouTubeThumbnailUrlFormat), videoId);
}

std::string YoutubeThumbnailUrlProvider::GetThumbnailUrlFromUrl(const std::string& videoUrl) const {
    return GetThumbnailUrlFromId(VideoIdOf(videoUrl));
}

// Rewrites each form of address step by step into a watch link, then reads the id from that. A
// short link ending in "/abc?t=5" becomes "/watch?v=abc?t=5", and the match stops at the second
// question mark, giving "abc".
std::string YoutubeThumbnailUrlProvider::VideoIdOf(std::string url) {
    const std::string main(kMainHost);
    url = Strings::Trim(url);
    url = Strings::Replace(url, std::string(kShortHost) + "/", main + "/watch?v=");
    url = Strings::Replace(url, "www." + main, main);
    url = Strings::Replace(url, main + "/embed/", main + "/watch?v=");
    if (url.find("/v/") != std::string::npos) {
        // Rebuilt from the address's path alone: what followed it is not the id's.
        const size_t hostStart = url.find("://");
        const size_t pathStart = url.find('/', hostStart == std::string::npos ? 0 : hostStart + 3);
        std::string path = pathStart == std::string::npos ? "" : url.substr(pathStart);
        path = path.substr(0, path.find_first_of("?#"));
        url = "https://" + main + Strings::Replace(path, "/v/", "/watch?v=");
    }
    url = Strings::Replace(url, "/watch#", "/watch?");
    // Static, so the pattern is compiled once, on the first call.
    static const std::regex kId(R"(/watch\?v=([A-Za-z0-9_-]+))");
    std::smatch match;
    return std::regex_search(url, match, kId) ? match[1].str() : "";
}

namespace AppStoreUrlBuilder {
std::string GetAppStoreUrl(const std::string& androidStoreId, const std::string& /*iosStoreId*/) {
    // The market scheme is the one Android's store app answers to.
    return "market://details?id=" + androidStoreId;
}
} // namespace AppStoreUrlBuilder

} // namespace Corvanta::VLW::Hub
