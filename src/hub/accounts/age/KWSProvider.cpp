#include "hub/accounts/age/KWSProvider.h"

#include "app/config/ServiceAddresses.h"
#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/data/Json.h"

namespace Corvanta::VLW::KWS {
namespace {

std::string s_CurrentBaseUrl;

template <typename Reply>
Task<Reply> SendRequestAsync(HttpRequest request) {
    const HttpResponse response = co_await WebRequest::SendDataAsync(std::move(request));
    // The address stays out of the message: it may hold a date of birth.
    if (!response.IsSuccess())
        throw HttpRequestException(
            fmt::format("The age service answered with the status {0}", response.Status));
    co_return Json::Read<Reply>(response.Body, {.IgnoreCase = true});
}

template <typename Reply>
Task<Reply> CallConsentFunction(const char* name, const auto& args) {
    if (!s_CurrentBaseUrl.empty())
        return SendRequestAsync<Reply>(MakePost(s_CurrentBaseUrl + name, Json::Write(args)));
    const std::logic_error error("KWSHelper.Init has not been called ");
    Log::Error(error.what());
    return FailedTask<Reply>(error);
}

} // namespace

void KWSHelper::Init(KWSEnvironment environment) {
    if (environment == KWSEnvironment::Live || environment == KWSEnvironment::Dev)
        s_CurrentBaseUrl = ServiceAddresses::ParentalConsent();
    else
        Log::Error(fmt::format("KWSEndpoints: SetEnvironment: Unmapped case [{0}].", environment));
}

void KWSHelper::Reset() {
    s_CurrentBaseUrl.clear();
}

Task<AgeGateResult> KWSProvider::AgeGateAsync(AgeGateArgs args) {
    const std::string query =
        fmt::format("/v1/countries/child-age?dob={0}-{1}-{2}", args.Year, args.Month, args.Day);
    return SendRequestAsync<AgeGateResult>({.Url = ServiceAddresses::Age() + query});
}

Task<CreateKWSAccountResult> KWSProvider::CreateKWSAccountAsync(CreateKWSAccountArgs args) {
    return CallConsentFunction<CreateKWSAccountResult>("CreateKWSAccount", args);
}

Task<ResendParentPermissionsEmailResult>
KWSProvider::ResendParentPermissionsEmailAsync(ResendParentPermissionEmailArgs args) {
    return CallConsentFunction<ResendParentPermissionsEmailResult>("ResendParentPermissionsEmail", args);
}

Task<UpdateParentEmailResult> KWSProvider::UpdateParentEmailAsync(UpdateParentEmailArgs args) {
    return CallConsentFunction<UpdateParentEmailResult>("UpdateParentEmail", args);
}

Task<GetUserPermissionsResult> KWSProvider::GetUserPermissionsAsync(GetUserPermissionsArgs args) {
    return CallConsentFunction<GetUserPermissionsResult>("GetKwsUserPermissions", args);
}

} // namespace Corvanta::VLW::KWS
