#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"

#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// One picture of the avatar catalogue.
struct HubAvatarData {
    std::string Id, Name, URL;
    bool IsHidden = false;
};

/// The avatar catalogue and its pictures, cached in memory and on disk.
class IHubAvatarManager {
public:
    using AvatarCallback = std::function<void(std::string avatarId, Sprite avatar)>;
    using ErrorCallback = std::function<void(HubError)>;

    virtual ~IHubAvatarManager() = default;

    /// Downloads the catalogue; the facade calls it at every hub start.
    virtual void Initialise() = 0;
    /// The current game's avatars first; empty until the catalogue has loaded.
    virtual const std::vector<HubAvatarData>& AvatarList() const = 0;
    /// Raised each time the catalogue has loaded.
    virtual Event<>& OnAvatarMetadataDownloadComplete() = 0;
    /// From the cache at once, else once the catalogue and the picture have come. Failures, such as an
    /// empty id, a missing catalogue or a missing picture, reach `onError`.
    virtual void GetAvatarImage(const std::string& avatarId, AvatarCallback onComplete,
                                ErrorCallback onError) = 0;
    virtual void ClearCache() = 0;
};

} // namespace Corvanta::VLW::Hub
