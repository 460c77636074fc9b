#pragma once

#include "core/async/Task.h"
#include "core/data/Json.h" // Only its own source and its callers include this header.
#include "core/data/OrderedMap.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace Corvanta::VLW::Hub {

/// A key-value document of the running game's own, downloaded from the hub's static-asset store: its
/// address is the base address, a slash and the game's name. A failed download is tried again every five
/// seconds until one succeeds. This game reads none of it; the hub offers it to the games that do.
class HubTitleStaticDataManager : public Component {
public:
    static constexpr TimeSpan kRetryDelay = TimeSpan::FromSeconds(5);

    std::function<void()> OnStaticDataUpdated;

    void Initialise(const std::string& baseUrl);
    /// Nothing while a download is under way.
    void RequestStaticDataDownload();

    /// Throws before a download has succeeded and for a key the document lacks.
    template <typename T>
    T GetGameStaticData(const std::string& key) const {
        if (!m_GameStaticDataKeys)
            throw std::logic_error("HubTitleStaticDataManager: no static data has been downloaded");
        return Json::FromValue<T>(m_GameStaticDataKeys->at(key));
    }

    const std::string& StaticDataJsonURL() const { return m_StaticDataJsonURL; }

private:
    Task<> DownloadStaticData();

    std::string m_StaticDataJsonURL;
    std::optional<Task<>> m_StaticDataDownloadRoutine;
    std::optional<OrderedMap<std::string, Json::Value>> m_GameStaticDataKeys;
};

} // namespace Corvanta::VLW::Hub
