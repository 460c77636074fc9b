#include "hub/social/games/HubTitleStaticDataManager.h"

#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "hub/core/HubManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HubTitleStaticDataManager)

void HubTitleStaticDataManager::Initialise(const std::string& baseUrl) {
    m_StaticDataJsonURL = baseUrl + "/" + ToString(HubManager::HubGame());
}

void HubTitleStaticDataManager::RequestStaticDataDownload() {
    if (!m_StaticDataDownloadRoutine || m_StaticDataDownloadRoutine->IsDone())
        m_StaticDataDownloadRoutine = DownloadStaticData();
}

// A document that is no object ends the routine with the table empty, as it came. The routine is
// forgotten then too, so that the next request downloads again: one bad document must not keep the
// title's data away for the rest of the session.
Task<> HubTitleStaticDataManager::DownloadStaticData() {
    m_GameStaticDataKeys.reset();
    while (!m_GameStaticDataKeys) {
        HttpResponse reply;
        try {
            reply =
                co_await WebRequest::SendDataAsync(HttpRequest{.Method = "GET", .Url = m_StaticDataJsonURL});
        } catch (const HttpRequestException& error) {
            reply.Error = error.what();
        }
        if (!reply.IsSuccess()) {
            Log::Info("Static data download error: " + reply.Error + ":" + reply.Body);
            co_await Delay(kRetryDelay);
            continue;
        }
        Log::Info(reply.Body);
        m_GameStaticDataKeys.emplace();
        try {
            const Json::Value document = Json::Parse(reply.Body);
            for (const auto& [name, value] : document.as_object())
                m_GameStaticDataKeys->Add(std::string(name), value);
        } catch (const std::exception& error) {
            Log::Warning(std::string("HubTitleStaticDataManager: the static data cannot be read: ") +
                         error.what());
            co_return;
        }
        if (auto onUpdated = OnStaticDataUpdated)
            onUpdated();
    }
}

} // namespace Corvanta::VLW::Hub
