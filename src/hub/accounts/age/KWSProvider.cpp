#include "hub/accounts/age/KWSProvider.h"

#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/core/HubHost.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"

namespace Corvanta::VLW::KWS {
namespace {

std::string s_CurrentBaseUrl;

// The consent functions, by their names under the base address.
constexpr const char* CREATE_KWS_ACCOUNT = "CreateKWSAccount";
constexpr const char* GET_KWS_USER_PERMISSIONS = "GetKwsUserPermissions";
constexpr const char* RESEND_PARENT_PERMISSIONS_EMAIL = "ResendParentPermissionsEmail";
constexpr const char* UPDATE_PARENT_EMAIL = "UpdateParentEmail";

/// Under the age service's own address, whatever the environment.
constexpr const char* AGE_GATE = "/v1/countries/child-age?dob={0}-{1}-{2}";

template <typename Reply>
Task<Reply> SendRequestAsync(HttpRequest request) {
    const HttpResponse response = co_await WebRequest::SendDataAsync(std::move(request));
    // The address stays out of the message: it may hold a date of birth.
    if (!response.IsSuccess())
        throw HttpRequestException(
            fmt::format("The age service answered with the status {0}", response.Status));
    co_return Json::Read<Reply>(response.Body, {.IgnoreCase = true});
}

/// Empty, and logged, before `KWSHelper::Init`.
const std::string& GetBaseURL() {
    if (s_CurrentBaseUrl.empty())
        Log::Error("KWSHelper.Init has not been called ");
    return s_CurrentBaseUrl;
}

// The server acts only on the child of the account whose hub token the call carries.
template <typename Reply>
Task<Reply> CallConsentFunction(const char* name, const auto& args) {
    if (const std::string& base = GetBaseURL(); !base.empty()) {
        HttpRequest request = MakePost(base + name, Json::Write(args));
        if (std::string token = Lumora::Infrastructure::Cloud::LumoraCloudTokenProvider().Token();
            !token.empty())
            request.Headers["Authorization"] = "Bearer " + std::move(token);
        return SendRequestAsync<Reply>(std::move(request));
    }
    return FailedTask<Reply>(std::logic_error("KWSHelper.Init has not been called "));
}

} // namespace

// Both environments reach the consent functions of the one server the game is configured for: which
// server that is, live or a test one, is a setting of the deployment rather than of the build.
void KWSHelper::Init(KWSEnvironment environment) {
    if (environment == KWSEnvironment::Live || environment == KWSEnvironment::Dev)
        s_CurrentBaseUrl = HubServiceAddresses::Current().ParentalConsent;
    else
        Log::Error(fmt::format("KWSEndpoints: SetEnvironment: Unmapped case [{0}].", environment));
}

void KWSHelper::Reset() {
    s_CurrentBaseUrl.clear();
}

Task<AgeGateResult> KWSProvider::AgeGateAsync(AgeGateArgs args) {
    const std::string query = fmt::format(AGE_GATE, args.Year, args.Month, args.Day);
    return SendRequestAsync<AgeGateResult>({.Url = HubServiceAddresses::Current().Age + query});
}

Task<CreateKWSAccountResult> KWSProvider::CreateKWSAccountAsync(CreateKWSAccountArgs args) {
    return CallConsentFunction<CreateKWSAccountResult>(CREATE_KWS_ACCOUNT, args);
}

Task<ResendParentPermissionsEmailResult>
KWSProvider::ResendParentPermissionsEmailAsync(ResendParentPermissionEmailArgs args) {
    return CallConsentFunction<ResendParentPermissionsEmailResult>(RESEND_PARENT_PERMISSIONS_EMAIL, args);
}

Task<UpdateParentEmailResult> KWSProvider::UpdateParentEmailAsync(UpdateParentEmailArgs args) {
    return CallConsentFunction<UpdateParentEmailResult>(UPDATE_PARENT_EMAIL, args);
}

Task<GetUserPermissionsResult> KWSProvider::GetUserPermissionsAsync(GetUserPermissionsArgs args) {
    return CallConsentFunction<GetUserPermissionsResult>(GET_KWS_USER_PERMISSIONS, args);
}

} // namespace Corvanta::VLW::KWS
