#pragma once

#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "hub/core/events/HubEvent.h"

#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class ILumoraCloudEnvironmentSettingsProvider;

/// One game of the maker's family, as the downloaded catalogue lists it. An entry without a position comes
/// after every numbered one; one without an include list is included everywhere.
struct HubGameData {
    std::string PackageName, GameIdentifier, GameName, GameDescription, VideoURL, AndroidStoreId, IosStoreId;
    int GameIndexOrder = INT_MAX;
    std::vector<std::string> ExcludeInRegions;
    std::vector<std::string> IncludeInRegions{"ALL"};
    std::vector<std::string> ExcludeFromGames;
};

/// The address of a video's still picture on the video service.
class IYoutubeThumbnailUrlProvider {
public:
    virtual ~IYoutubeThumbnailUrlProvider() = default;
    virtual std::string GetThumbnailUrlFromId(const std::string& videoId) const = 0;
    virtual std::string GetThumbnailUrlFromUrl(const std::string& videoUrl) const = 0;
};

/// Reads the video's id out of its address in any of the service's forms: short links, embeds, "/v/"
/// links and watch links. An address it cannot read gives an empty id, not an error.
class YoutubeThumbnailUrlProvider : public IYoutubeThumbnailUrlProvider {
public:
    static constexpr std::string_view YouTubeThumbnailUrlFormat =
        "https://img.youtube.com/vi/{0}/maxresdefault.jpg";

    std::string GetThumbnailUrlFromId(const std::string& videoId) const override;
    std::string GetThumbnailUrlFromUrl(const std::string& videoUrl) const override;
    static std::string VideoIdOf(std::string videoUrl);
};

/// The maker's other games for the AllGames tab. The catalogue is downloaded once when the hub starts, kept
/// to what suits the language's region and the running app, and ordered by position; until it has come the
/// list is empty, and a failed download leaves it as it was.
class IHubAllGamesManager {
public:
    using OnThumbnail = std::function<void(const HubGameData&, const Sprite&)>;

    virtual ~IHubAllGamesManager() = default;
    virtual const std::vector<HubGameData>& GamesList() const = 0;
    virtual Event<const std::vector<HubGameData>&>& OnGamesListUpdated() = 0;
    virtual void ClearCache() = 0;
    /// From memory at once, else from disk or the network; nothing is called when it cannot be had.
    virtual void GetVideoThumbnail(const HubGameData& game, OnThumbnail onComplete) = 0;
    virtual void Initialise() = 0;
};

class HubAllGamesManager : public IHubAllGamesManager, public TaskOwner {
public:
    HubAllGamesManager(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider,
                       IYoutubeThumbnailUrlProvider& youtubeThumbnailUrlProvider)
        : m_CloudEnvironmentSettingsProvider(cloudEnvironmentSettingsProvider),
          m_YoutubeThumbnailUrlProvider(youtubeThumbnailUrlProvider) {}
    ~HubAllGamesManager() override { m_OnGamesListUpdated.Dispose(); }

    const std::vector<HubGameData>& GamesList() const override { return m_GamesList; }
    Event<const std::vector<HubGameData>&>& OnGamesListUpdated() override { return m_OnGamesListUpdated; }
    void ClearCache() override;
    void GetVideoThumbnail(const HubGameData& game, OnThumbnail onComplete) override;
    void Initialise() override { RequestGamesListDownload(); }

    /// The entries of a catalogue's text that this app lists in `region`, in their order.
    static std::vector<HubGameData> ListedGames(std::string_view catalogue, const std::string& region,
                                                const std::string& appIdentifier);

private:
    Task<> RequestGamesListDownload();

    ILumoraCloudEnvironmentSettingsProvider& m_CloudEnvironmentSettingsProvider;
    IYoutubeThumbnailUrlProvider& m_YoutubeThumbnailUrlProvider;
    std::vector<HubGameData> m_GamesList;
    Event<const std::vector<HubGameData>&> m_OnGamesListUpdated{"IHubAllGamesManager.OnGamesListUpdated"};
    std::map<std::string, Sprite> m_VideoThumbnailSprites;
};

/// The store page of a game: this build's form is the Android store's.
namespace AppStoreUrlBuilder {
std::string GetAppStoreUrl(const std::string& androidStoreId, const std::string& iosStoreId);
}

} // namespace Corvanta::VLW::Hub
