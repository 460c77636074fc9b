/*
 * Turns an avatar id into a picture: first from m_AvatarCache, else by finding its URL in the
 * catalogue and asking HubImageManager, which tries its own cache and the disk before the network.
 * Requests made while the catalogue is downloading wait in m_WaitingForCatalogue and go to Fetch
 * when the download ends. Initialise has to run first; until then the list is empty and a request
 * ends in onError.
 */
#include "hub/social/images/HubAvatarManager.h"

#include "app/libs/files/FileSystem.h"
#include "app/libs/web/WebRequest.h"
#include "core/data/Json.h"
#include "hub/core/HubManager.h"

namespace Corvanta::VLW::Hub {
namespace {

struct AvatarCatalogue {
    std::vector<HubAvatarData> avatars;
};
BOOST_DESCRIBE_STRUCT(AvatarCatalogue, (), (avatars))

} // namespace

BOOST_DESCRIBE_STRUCT(HubAvatarData, (), (Id, Name, URL, IsHidden))

HubAvatarManager::HubAvatarManager(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider)
    : m_CloudEnvironmentSettingsProvider(cloudEnvironmentSettingsProvider),
      m_PersistentAvatarDataPath(HubImageManager::ImagesFolder("Avatars")) {}

void HubAvatarManager::Initialise() {
    Log::Info("HubAvatarManager: Initialise");
    // Both flags are set before the download starts, so that requests made from now on wait, and
    // so that a download which ends at once does not have its result overwritten.
    m_DownloadingMetadata = true;
    m_HasCatalogueFailed = false;
    DownloadCatalogue();
}

Task<> HubAvatarManager::DownloadCatalogue() {
    std::string text;
    try {
        text = co_await WebRequest::GetAsync(
            m_CloudEnvironmentSettingsProvider.LumoraCloudEnvironmentSettings().AvatarJsonURL());
        if (!text.empty()) {
            const auto catalogue = Json::Read<AvatarCatalogue>(text, {.IgnoreCase = true});
            const std::string game = Strings::ToLower(ToString(HubManager::HubGame()));
            m_AvatarList.clear();
            // Two passes put the avatars of the running game first and keep the catalogue's order
            // within each part. For a game named abc, the ids x1, abc2, y3, abc4 become abc2,
            // abc4, x1, y3.
            for (const bool isOwn : {true, false})
                for (const HubAvatarData& avatar : catalogue.avatars)
                    if (Strings::ToLower(avatar.Id).starts_with(game) == isOwn)
                        m_AvatarList.push_back(avatar);
        }
    } catch (const OperationCancelledException&) {
        throw;
    } catch (...) {
        // Text that cannot be parsed is treated like an empty download.
        text.clear();
    }
    // The flags have to be settled before the waiting requests are answered: Fetch reads the
    // failure flag, and a callback that asks for another avatar must not be queued again. The
    // queue is emptied by the exchange before the loop, so such a call cannot disturb it.
    m_DownloadingMetadata = false;
    m_HasCatalogueFailed = text.empty();
    if (m_HasCatalogueFailed)
        Log::Warning("LumoraGameIconProvider: HubAvatarManager: Contents of the Json file is empty");
    // Those who waited are answered either way, so that nobody waits for a catalogue that will not come.
    for (auto& [id, onComplete, onError] : std::exchange(m_WaitingForCatalogue, {}))
        Fetch(id, std::move(onComplete), std::move(onError));
    if (!m_HasCatalogueFailed)
        m_OnAvatarMetadataDownloadComplete.Invoke();
}

void HubAvatarManager::GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action onError) {
    if (avatarId.empty()) {
        Log::Warning("HubAvatarManager: GetAvatarImage: AvatarId is null or empty");
        return Invoke(onError);
    }
    // Looked up before the state of the catalogue is tested, so a picture already held is served
    // even while the catalogue is loading or has failed.
    if (const Sprite* cached = m_AvatarCache.Find(avatarId))
        return Invoke(onComplete, avatarId, *cached);
    if (m_DownloadingMetadata) {
        m_WaitingForCatalogue.emplace_back(std::move(avatarId), std::move(onComplete), std::move(onError));
        return;
    }
    Fetch(avatarId, std::move(onComplete), std::move(onError));
}

void HubAvatarManager::Fetch(const std::string& avatarId, OnAvatar onComplete, Action onError) {
    if (m_HasCatalogueFailed) {
        Log::Warning("HubAvatarManager: GetAvatarImage: AvatarList is null");
        return Invoke(onError);
    }
    // Only the comparison ignores case; the id goes on as the caller wrote it, as cache key and as
    // file name.
    const std::string wanted = Strings::ToLower(avatarId);
    const auto avatar = std::ranges::find_if(
        m_AvatarList, [&](const HubAvatarData& entry) { return Strings::ToLower(entry.Id) == wanted; });
    if (avatar == m_AvatarList.end() || avatar->URL.empty()) {
        Log::Warning("HubAvatarManager: GetAvatarImage: imageURL is null or empty");
        return Invoke(onError);
    }
    HubImageManager::GetGameImage(avatarId,
                                  FileSystem::Path::Combine(m_PersistentAvatarDataPath, {avatarId + ".png"}),
                                  avatar->URL, 256, 256,
                                  WhileAlive(this,
                                             [this, onComplete](std::string id, Sprite image) {
                                                 // Several requests for one avatar may be under way
                                                 // together. Each gets its callback, but only the
                                                 // first to finish stores the picture.
                                                 if (!m_AvatarCache.contains(id))
                                                     m_AvatarCache[id] = image;
                                                 Invoke(onComplete, id, image);
                                             }),
                                  std::move(onError));
}

// Only the pictures held here are dropped; the catalogue, the files on disk and HubImageManager's
// own cache remain.
void HubAvatarManager::ClearCache() {
    Log::Info("HubAvatarManager: ClearCache");
    m_AvatarCache.clear();
}

} // namespace Corvanta::VLW::Hub
