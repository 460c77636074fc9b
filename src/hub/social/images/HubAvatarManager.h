#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/events/HubEvent.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/images/HubImageManager.h"

namespace Corvanta::VLW::Hub {

/// The avatar catalogue, downloaded once when the hub starts, and the avatars' pictures, kept in memory and
/// on disk. When the catalogue cannot be had, every avatar asked for fails until the hub starts again.
class HubAvatarManager : public IHubAvatarManager, public TaskOwner {
public:
    explicit HubAvatarManager(ILumoraCloudEnvironmentSettingsProvider& cloudEnvironmentSettingsProvider);

    const std::vector<HubAvatarData>& AvatarList() const override { return m_AvatarList; }
    IEvent<>& OnAvatarMetadataDownloadComplete() override { return m_OnAvatarMetadataDownloadComplete; }
    void Initialise() override;
    void ClearCache() override;
    void GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action onError) override;
    void GetAvatarSprite(std::string avatarId, OnAvatar onComplete, Action onError) override {
        GetAvatarImage(std::move(avatarId), std::move(onComplete), std::move(onError));
    }

private:
    Task<> DownloadCatalogue();
    void Fetch(const std::string& avatarId, OnAvatar onComplete, Action onError);

    bool m_DownloadingMetadata = false;
    bool m_HasCatalogueFailed = false;
    OrderedMap<std::string, Sprite> m_AvatarCache;
    ILumoraCloudEnvironmentSettingsProvider& m_CloudEnvironmentSettingsProvider;
    const std::string m_PersistentAvatarDataPath;
    Event<> m_OnAvatarMetadataDownloadComplete{"IHubAvatarManager.OnAvatarMetadataDownloadComplete"};
    /// Requests that came while the catalogue was on its way.
    std::vector<std::tuple<std::string, OnAvatar, Action>> m_WaitingForCatalogue;
    std::vector<HubAvatarData> m_AvatarList;
};

} // namespace Corvanta::VLW::Hub
