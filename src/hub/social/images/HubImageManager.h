#pragma once

#include "core/Event.h"
#include "engine/scene/Assets.h"

#include <functional>
#include <string>

namespace Corvanta::VLW::Hub {

/// The one cache of the hub's downloaded pictures: in memory while the program runs, and as PNG files
/// under the persistent data folder, which never expire. Requests for a picture that is on its way wait for
/// the one download and are answered in the order they came. A file that is not PNG is fetched again.
class HubImageManager {
public:
    using OnImage = std::function<void(std::string, Sprite)>;

    /// An id that could name another folder ("..", a separator, anything but letters, digits, "_", "-" and
    /// ".") is refused: it fails at once and nothing is read or written.
    static void GetGameImage(std::string imageId, std::string filePath, std::string imageUrl, int width,
                             int height, OnImage onComplete, Action onError);
    static void ClearCache();

    static bool IsSafeId(std::string_view id);
    /// The PNG signature, with a log line that says where it differs.
    static bool IsImageValid(std::string_view data);
    /// "Hub/Images/<kind>" in the persistent data folder.
    static std::string ImagesFolder(std::string_view kind);
};

} // namespace Corvanta::VLW::Hub
