#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "core/data/Json.h"

namespace Corvanta {

/// A few JSON files that are fetched whenever the front end starts, and kept for the run.
/// The game goes on without those that fail to come.
class RemoteConfig : public IInitializable {
public:
    static constexpr const char* VERSION_FILE = "config.json";
    static constexpr const char* PROMO_POPUPS_FILE = "promo_popups.json";
    static constexpr int m_WebRequestTimeoutSeconds = 5;

    void Initialize() override { FetchAll(); }

    static Task<> FetchAll();
    static bool IsBusy();

    /// Ends when no fetch is under way, or after some five seconds.
    static Task<> WaitForRetrieveConfig();

    static std::string GetRemoteConfigURL();
    static Task<std::optional<std::string>> FetchRemoteJson(std::string fileName,
                                                            int timeoutSeconds = m_WebRequestTimeoutSeconds);

    /// Absent, and logged, if the file has not come or is no `T`.
    template <typename T>
    static std::optional<T> Get(const std::string& fileName) {
        std::optional<T> record;
        ReadCached(fileName,
                   [&](const std::string& text) { record = Json::Read<T>(text, {.IgnoreCase = true}); });
        return record;
    }

    static void Reset();
    static bool IsCached(const std::string& fileName);

private:
    static inline const std::vector<std::string> m_FileList{VERSION_FILE, PROMO_POPUPS_FILE},
        m_CaFileList{VERSION_FILE};

    static void ReadCached(const std::string& fileName, const std::function<void(const std::string&)>& read);
};

} // namespace Corvanta
