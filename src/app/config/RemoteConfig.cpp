#include "app/config/RemoteConfig.h"

#include "app/config/ServiceAddresses.h"
#include "app/libs/web/WebRequest.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"

namespace Corvanta {
namespace {

constexpr int kWaitStepMilliseconds = 100, kWaitLimitMilliseconds = 5000;
constexpr int kFirstErrorStatus = 400;

/// It owns the fetches, which outlive the scene that began them. They are counted rather than flagged, so
/// that one that ends leaves another still busy, and one that fails leaves no wait to run to its limit.
class Downloads : public TaskOwner {
public:
    ~Downloads() override { StopAllTasks(); }

    Task<> Fetch(std::vector<std::string> fileNames) {
        ++RunningCount;
        const ScopeExit done([this] { --RunningCount; });

        std::vector<Task<std::optional<std::string>>> requests;
        for (const std::string& fileName : fileNames)
            requests.push_back(RemoteConfig::FetchRemoteJson(fileName));
        const auto texts = co_await WhenAll(requests);
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
                m_RemoteJsonCache[fileNames[i]] = *texts[i];
    }

    int RunningCount = 0;
    OrderedMap<std::string, std::string> m_RemoteJsonCache;
} s_Downloads;

} // namespace

Task<> RemoteConfig::FetchAll() {
    return s_Downloads.Fetch(ScriptingDefineChecker::IsCompanionApp() ? m_CaFileList : m_FileList);
}

bool RemoteConfig::IsBusy() {
    return s_Downloads.RunningCount > 0;
}

Task<> RemoteConfig::WaitForRetrieveConfig() {
    int waited = 0;
    for (; IsBusy() && waited <= kWaitLimitMilliseconds; waited += kWaitStepMilliseconds)
        co_await Delay(TimeSpan::FromMilliseconds(kWaitStepMilliseconds));
    if (IsBusy())
        Log::Error(
            fmt::format("RemoteConfig::Error: Timed out after {0}ms waiting for remote config", waited));
    else
        Log::Info(fmt::format("RemoteConfig::Got {0}", s_Downloads.m_RemoteJsonCache.size()));
}

// The files are served by our own server, so the one address that a build is given, for development or live
// play, leads to both editions' files.
std::string RemoteConfig::GetRemoteConfigURL() {
    return ScriptingDefineChecker::IsCompanionApp() ? ServiceAddresses::CompanionConfig()
                                                    : ServiceAddresses::GameConfig();
}

Task<std::optional<std::string>> RemoteConfig::FetchRemoteJson(std::string fileName, int timeoutSeconds) {
    const std::string url = GetRemoteConfigURL() + fileName;
    const HttpResponse response =
        co_await WebRequest::Client().Send({.Url = url, .Timeout = TimeSpan::FromSeconds(timeoutSeconds)});
    if (response.IsSuccess()) {
        Log::Info("RemoteConfig::Received: " + response.Body);
        co_return response.Body;
    }
    if (response.Outcome != HttpResponse::OutcomeType::Answered)
        Log::Error(fmt::format("RemoteConfig::Error: {0} {1}", response.Error, url));
    else if (response.Status >= kFirstErrorStatus)
        Log::Error(fmt::format("RemoteConfig::HTTP Error: {0} {1}", response.Status, url));
    else // neither a success nor an error, such as a redirection that was not followed
        Log::Error(fmt::format("RemoteConfig::Error: Unknown error {0} {1}", response.Status, url));
    co_return std::nullopt;
}

void RemoteConfig::ReadCached(const std::string& fileName,
                              const std::function<void(const std::string&)>& read) {
    const std::string* text = s_Downloads.m_RemoteJsonCache.Find(fileName);
    if (!text)
        return Log::Error("RemoteConfig::Error: " + fileName + " not found in cache");
    try {
        read(*text);
    } catch (const Json::Exception& error) {
        Log::Error("RemoteConfig::Error: " + fileName + " failed to deserialize json: '" + *text + "'\n" +
                   error.what());
    }
}

bool RemoteConfig::IsCached(const std::string& fileName) {
    return s_Downloads.m_RemoteJsonCache.Find(fileName) != nullptr;
}

void RemoteConfig::Reset() {
    s_Downloads.StopAllTasks();
    s_Downloads.m_RemoteJsonCache.clear();
}

} // namespace Corvanta
