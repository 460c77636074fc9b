#include "hub/core/cloud/HubAPIClient.h"

#include "app/libs/web/WebRequest.h"
#include "core/data/Guid.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubHost.h"
#include "hub/core/HubManager.h"
#include "hub/core/extensions/JTokenExtensions.h"
#include "hub/core/utils/PersistentDataManager.h"

namespace Corvanta::VLW::Hub {

const OrderedMap<std::string, std::string>& HubAPIHeaders::GetDefaultHeaders() {
    static const OrderedMap<std::string, std::string> DefaultHeaders{
        {"VellowayHubClientVersion", std::to_string(HubAPIClient::HubClientVersion)},
        {"VellowayHubGameVersion", HubGameSettings::Current().Version},
        {"LumoraInstallationId", LumoraInstallationId::InstallationId()},
        {"DevicePlatform", ToString(DeviceInfo::GetDevicePlatform())},
        {"VellowayHubGame", ToString(HubManager::HubGame())},
    };
    return DefaultHeaders;
}

std::string LumoraInstallationId::InstallationId() {
    std::string stored = PersistentDataManager::GetString(InstallationIdKey, "");
    return stored.empty() ? GenerateNewInstallationId() : stored;
}

// The store keeps it with its next save.
std::string LumoraInstallationId::GenerateNewInstallationId() {
    std::string id = Strings::Replace(Guid::New(), "-", "");
    PersistentDataManager::SetString(InstallationIdKey, id);
    return id;
}

HttpRequest HubAPIClient::SetupRequestMessage(const HubAPIClientArgs& args) {
    HttpRequest request{.Method = args.Method, .Url = args.EndpointUrl};
    if (args.Body && (args.Method == "POST" || args.Method == "DELETE")) {
        request.Body = Json::Serialize(*args.Body);
        request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    }
    return request;
}

void HubAPIClient::CheckResponseForHubError(std::string_view body) {
    const Json::Value reply = Json::Parse(body);
    const Json::Object& members = reply.as_object();
    if (JTokenExtensions::As<std::string>(members.if_contains("Status"), "") == "OK")
        return;
    throw HubErrorException(HubError{
        .HubErrorCode =
            JTokenExtensions::As<HubErrorType>(members.if_contains("HubErrorCode"), HubErrorType::OK),
        .ErrorMessage = JTokenExtensions::As<std::string>(members.if_contains("ErrorMessage"), ""),
    });
}

Task<std::string> HubAPIClient::SendRequestAsync(HubAPIClientArgs args, int timeoutInSeconds,
                                                 CancellationToken token) {
    HttpRequest request = SetupRequestMessage(args);
    HttpHeaders headers = HubAPIHeaders::GetDefaultHeaders();
    if (args.AdditionalHeaders)
        for (const auto& [name, value] : *args.AdditionalHeaders) {
            if (headers.contains(name))
                throw std::invalid_argument("The header \"" + name + "\" is given twice");
            headers.Add(name, value);
        }
    const HttpResponse response =
        co_await WebRequest::SendDataAsync(std::move(request), std::move(headers), timeoutInSeconds, token);
    // The hub answers its own errors with a success status: anything else says nothing of the hub.
    if (!response.IsSuccess())
        throw std::runtime_error("");
    CheckResponseForHubError(response.Body);
    co_return response.Body;
}

} // namespace Corvanta::VLW::Hub
