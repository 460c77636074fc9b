#include "hub/core/cloud/HubAPIRecords.h"

#include "engine/text/Localisation.h"
#include "hub/core/DeviceInfo.h"

namespace Corvanta::VLW::Hub {
namespace {

using Args = PlayerContinuesWithProviderArgs;

template <typename Credentials, typename Member>
Args Create(Values::LoginProviderOption option, Member member, Credentials credentials) {
    Args args{.LoginProviderOption = option};
    args.*member = std::move(credentials);
    return args;
}

} // namespace

std::string Args::Language() {
    return Localisation::CurrentLanguage();
}

std::string Args::DeviceType() {
    return ToString(DeviceInfo::GetDevicePlatform());
}

Json::Value Args::ToJson(const Json::Options& options) const {
    Json::Object object;
    const auto add = [&](std::string_view name, const auto& value) {
        if (Json::Value written = Json::ToValue(value, options); !written.is_null())
            object[name] = std::move(written);
    };
    object["LoginProviderOption"] = ToString(LoginProviderOption);
    add("ContinueWithEmailArgs", ContinueWithEmailArgs);
    add("ContinueWithAppleArgs", ContinueWithAppleArgs);
    add("ContinueWithFacebookArgs", ContinueWithFacebookArgs);
    add("ContinueWithGoogleArgs", ContinueWithGoogleArgs);
    add("ContinueWithRemoteLoginCodeArgs", ContinueWithRemoteLoginCodeArgs);
    add("ContinueWithNintendoArgs", ContinueWithNintendoArgs);
    add("ContinueWithPS4Args", ContinueWithPS4Args);
    add("ContinueWithXboxArgs", ContinueWithXboxArgs);
    add("MarketingOptIn", MarketingOptIn);
    add("DisplayName", DisplayName);
    add("PushNotificationOptIn", PushNotificationOptIn);
    add("Language", Language());
    add("DeviceType", DeviceType());
    return object;
}

using Option = Values::LoginProviderOption;

Args Args::CreateForEmail(VLW::Hub::ContinueWithEmailArgs credentials) {
    return Create(Option::Email, &Args::ContinueWithEmailArgs, std::move(credentials));
}
Args Args::CreateForApple(VLW::Hub::ContinueWithAppleArgs credentials) {
    return Create(Option::Apple, &Args::ContinueWithAppleArgs, std::move(credentials));
}
Args Args::CreateForFacebook(UseCases::ContinueWithFacebookArgs credentials) {
    return Create(Option::Facebook, &Args::ContinueWithFacebookArgs, std::move(credentials));
}
Args Args::CreateForGoogle(UseCases::ContinueWithGoogleArgs credentials) {
    return Create(Option::Google, &Args::ContinueWithGoogleArgs, std::move(credentials));
}
Args Args::CreateForRemoteLoginCode(VLW::Hub::ContinueWithRemoteLoginCodeArgs credentials) {
    return Create(Option::RemoteLogin, &Args::ContinueWithRemoteLoginCodeArgs, std::move(credentials));
}
Args Args::CreateForRemoteLoginCode(const Values::RemoteLoginCode& code) {
    return CreateForRemoteLoginCode(VLW::Hub::ContinueWithRemoteLoginCodeArgs{code.LoginCode});
}
Args Args::CreateForNintendoSwitch(UseCases::ContinueWithNintendoArgs credentials) {
    return Create(Option::Nintendo, &Args::ContinueWithNintendoArgs, std::move(credentials));
}
Args Args::CreateForPS4(UseCases::ContinueWithPS4Args credentials) {
    return Create(Option::PS4, &Args::ContinueWithPS4Args, std::move(credentials));
}
Args Args::CreateForXbox(VLW::Hub::ContinueWithXboxArgs credentials) {
    return Create(Option::Xbox, &Args::ContinueWithXboxArgs, std::move(credentials));
}

} // namespace Corvanta::VLW::Hub
