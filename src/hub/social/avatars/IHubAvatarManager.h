#pragma once

#include "core/Event.h"
#include "engine/scene/Assets.h"
#include "hub/core/events/HubEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// One picture of the avatar catalogue. Hidden ones are not offered by the pickers.
struct HubAvatarData {
    std::string Id, Name, URL;
    bool IsHidden = false;
};

/// The avatar catalogue and its pictures, cached in memory and on disk.
class IHubAvatarManager {
public:
    using OnAvatar = std::function<void(std::string, Sprite)>;

    virtual ~IHubAvatarManager() = default;

    /// This game's avatars first, then the others, each in the catalogue's order; empty until it has come.
    virtual const std::vector<HubAvatarData>& AvatarList() const = 0;
    /// Raised each time the catalogue has loaded.
    virtual IEvent<>& OnAvatarMetadataDownloadComplete() = 0;
    /// Downloads the catalogue; the facade calls it at every hub start.
    virtual void Initialise() = 0;
    virtual void ClearCache() = 0;
    /// From the cache at once, else once the catalogue and the picture have come. Fails, with a log line, for
    /// an empty or unknown id, an avatar without a picture, and a catalogue that could not be had.
    virtual void GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action onError) = 0;
    virtual void GetAvatarSprite(std::string avatarId, OnAvatar onComplete, Action onError) = 0;
};

} // namespace Corvanta::VLW::Hub
