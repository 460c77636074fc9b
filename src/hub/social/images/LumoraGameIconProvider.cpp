/*
 * Looks up a game's icon in a downloaded JSON catalogue, has HubImageManager fetch the picture and
 * hands it to everyone who asked. A sprite request goes through the texture request, so both share
 * one fetch, while each kind keeps its own icons, waiting requests and games in progress. The
 * first caller for a game starts the work, later callers queue, and Answer serves the queue once
 * the result is in. The catalogue must have arrived before a request can succeed.
 */
#include "hub/social/images/LumoraGameIconProvider.h"

#include "app/libs/files/FileSystem.h"
#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"

namespace Corvanta::VLW::Hub {

using Info = LumoraGameIconProvider::GameIconInfo;
// The JSON reader fills the fields listed here, so a new catalogue field must be added to this
// list as well as to the struct.
BOOST_DESCRIBE_STRUCT(Info, (), (Game, URL, Id))

VellowayHubGame Info::HubGame() const {
    // Both sides are lowered before they are compared, so "TARNEL" in the catalogue still finds
    // Tarnel.
    for (const auto& [game, name] : EnumEntries<VellowayHubGame>())
        if (Strings::ToLower(name) == Strings::ToLower(Game))
            return game;
    return VellowayHubGame::Unknown;
}

std::string Info::FullPath() const {
    // An Id of "abc" gives "Hub/Images/GameIcons/abc.png" under the persistent data folder.
    return FileSystem::Path::Combine(HubImageManager::ImagesFolder("GameIcons"), {Id + ".png"});
}

void LumoraGameIconProvider::Initialise() {
    Log::Info("LumoraGameIconProvider: Initialise");
    DownloadCatalogue();
}

Task<> LumoraGameIconProvider::DownloadCatalogue() {
    try {
        const std::string text = co_await WebRequest::GetAsync(
            m_CloudEnvironmentSettingsProvider.LumoraCloudEnvironmentSettings().GameIconsJsonURL());
        if (!text.empty()) {
            // Assigned only once the whole text has been read, so a text that cannot be parsed
            // leaves the optional empty.
            m_GameIcons = Json::Read<std::vector<Info>>(text, {.IgnoreCase = true});
            co_return;
        }
    } catch (const OperationCancelledException&) {
        // Cancellation goes on to whoever awaits the task; every other failure ends in the warning
        // below and leaves the hub without a catalogue.
        throw;
    } catch (...) {
    }
    Log::Warning("LumoraGameIconProvider: Initialise: Contents of the Json file is empty");
}

void LumoraGameIconProvider::Answer(OrderedMap<VellowayHubGame, Requests>& waiting, VellowayHubGame game,
                                    const Sprite* icon, const HubError& error) {
    // The list is copied and taken out of the map before any callback runs. A callback may ask for
    // the same game again, and that would otherwise change the list while it is being walked.
    const Requests requests = waiting.Find(game) ? *waiting.Find(game) : Requests{};
    waiting.erase(game);
    for (const auto& [onComplete, onError] : requests) {
        if (icon)
            Invoke(onComplete, *icon);
        else
            Invoke(onError, error);
    }
}

void LumoraGameIconProvider::GetGameIconTexture(VellowayHubGame game, OnIcon onComplete, OnError onError) {
    Log::Info(fmt::format("LumoraGameIconProvider: GetGameIconTexture: Game [{0}]", ToString(game)));
    if (const Sprite* icon = m_GameIconTextures.Find(game))
        return Invoke(onComplete, *icon);
    // Somebody is already fetching this icon, so the callbacks wait in line and are answered after
    // the first caller, in the order they came.
    if (Contains(m_CurrentTextureRequestsInProgress, game))
        return m_GameIconTextureRequests[game].emplace_back(std::move(onComplete), std::move(onError)),
               void();
    const auto entry =
        m_GameIcons
            ? std::ranges::find_if(*m_GameIcons, [&](const Info& info) { return info.HubGame() == game; })
            : std::vector<Info>::iterator{};
    // Without a catalogue, or without an entry for the game, the request fails here and is not
    // kept for later.
    if (!m_GameIcons || entry == m_GameIcons->end())
        return Invoke(onError, HubError::ErrorGettingGameIcon(game));
    // Marked before the call because GetGameImage can fail at once, and its error callback has to
    // find the mark to remove it.
    m_CurrentTextureRequestsInProgress.push_back(game);
    HubImageManager::GetGameImage(entry->Id, entry->FullPath(), entry->URL, Info::Width, Info::Height,
                                  WhileAlive(this,
                                             [this, game, onComplete](std::string, Sprite icon) {
                                                 // Stored before anyone is told, so a callback that
                                                 // asks for the icon again gets it straight from the
                                                 // map.
                                                 m_GameIconTextures[game] = icon;
                                                 Invoke(onComplete, icon);
                                                 std::erase(m_CurrentTextureRequestsInProgress, game);
                                                 Answer(m_GameIconTextureRequests, game, &icon, {});
                                             }),
                                  WhileAlive(this, [this, game, onError] {
                                      const HubError error = HubError::ErrorGettingGameIcon(game);
                                      // The game still counts as in progress here, so a retry made
                                      // inside onError joins the queue and gets this same error
                                      // from Answer, instead of starting another fetch in a loop.
                                      Invoke(onError, error);
                                      std::erase(m_CurrentTextureRequestsInProgress, game);
                                      Answer(m_GameIconTextureRequests, game, nullptr, error);
                                  }));
}

// The icon as a picture; the same drawing as the texture here, kept apart as the callers ask for it.
void LumoraGameIconProvider::GetGameIconSprite(VellowayHubGame game, OnIcon onComplete, OnError onError) {
    Log::Info(fmt::format("LumoraGameIconProvider: GetGameIconSprite: Game [{0}]", ToString(game)));
    if (const Sprite* icon = m_GameIconSprites.Find(game))
        return Invoke(onComplete, *icon);
    if (Contains(m_CurrentSpriteRequestsInProgress, game))
        return m_GameIconSpriteRequests[game].emplace_back(std::move(onComplete), std::move(onError)), void();
    // The texture may already be in memory, and then the callbacks below run before
    // GetGameIconTexture returns. Marking the game afterwards would leave it in progress for good.
    m_CurrentSpriteRequestsInProgress.push_back(game);
    GetGameIconTexture(
        game,
        [this, game, onComplete](Sprite icon) {
            m_GameIconSprites[game] = icon;
            Invoke(onComplete, icon);
            std::erase(m_CurrentSpriteRequestsInProgress, game);
            Answer(m_GameIconSpriteRequests, game, &icon, {});
        },
        [this, game, onError](HubError error) {
            Invoke(onError, error);
            std::erase(m_CurrentSpriteRequestsInProgress, game);
            Answer(m_GameIconSpriteRequests, game, nullptr, error);
        });
}

// Turns the callback form into a task: the icon becomes its result, and a HubError is thrown as
// HubErrorException where the task is awaited. The callbacks hold their own copies of the promise.
Task<Sprite> LumoraGameIconProvider::AsTask(VellowayHubGame game, bool isSprite) {
    Promise<Sprite> promise;
    const auto onIcon = [promise](Sprite icon) { promise.SetResult(icon); };
    const auto onError = [promise](HubError error) { promise.SetException(HubErrorException(error)); };
    if (isSprite)
        GetGameIconSprite(game, onIcon, onError);
    else
        GetGameIconTexture(game, onIcon, onError);
    co_return co_await promise.GetTask();
}

Task<Sprite> LumoraGameIconProvider::GetGameIconTextureAsync(VellowayHubGame game) {
    Log::Info(fmt::format("LumoraGameIconProvider: GetGameIconTextureAsync: Game [{0}]", ToString(game)));
    return AsTask(game, false);
}

Task<Sprite> LumoraGameIconProvider::GetGameIconSpriteAsync(VellowayHubGame game) {
    Log::Info(fmt::format("LumoraGameIconProvider: GetGameIconSpriteAsync: Game [{0}]", ToString(game)));
    return AsTask(game, true);
}

// Forgets the icons held here but keeps the catalogue, the waiting requests and HubImageManager's
// own cache, so the next request asks HubImageManager again without a new catalogue download.
void LumoraGameIconProvider::ClearCache() {
    Log::Info("LumoraGameIconProvider: ClearCache");
    m_GameIconTextures.clear();
    m_GameIconSprites.clear();
}

} // namespace Corvanta::VLW::Hub
