#include "ui/platforms/Platform.h"

#include "app/libs/files/FileSystem.h"
#include "app/libs/storage/StoredSettingsPersistentStorage.h"
#include "app/libs/web/WebRequest.h"
#include "app/switches/Edition.h"
#include "core/async/Wait.h"

namespace Corvanta::VLW::Platforms {
namespace {

std::unique_ptr<Platform> s_Platform;

} // namespace

Platform& Platform::Install(std::unique_ptr<Platform> platform, const PlatformHost& host) {
    s_Platform = std::move(platform);
    FileSystem::Application::persistentDataPath = host.DataFolder;
    s_Platform->InitializeSystems(host);
    s_Platform->OnInit(host);
    return *s_Platform;
}

void Platform::Reset() {
    FileSystem::Application::persistentDataPath.clear();
    s_Platform.reset();
}

Platform* Platform::Get() {
    return s_Platform.get();
}

RunningPlatform Platform::Running() {
    using enum RunningPlatform;
    constexpr std::pair<bool Edition::*, RunningPlatform> kBySwitch[] = {
        {&Edition::IsEditor, LinuxEditor},
        {&Edition::IsWebGL, WebGLPlayer},
        {&Edition::IsSwitch, Switch},
        {&Edition::IsPs4, RunningPlatform::PS4},
        {&Edition::IsPs5, PS5},
        {&Edition::IsGameCoreEnabled, GameCoreXboxSeries},
        {&Edition::IsIos, IPhonePlayer},
        {&Edition::IsAndroid, Android},
    };
    for (const auto& [isOn, platform] : kBySwitch)
        if (Edition::Current().*isOn)
            return platform;
    return LinuxPlayer;
}

void Platform::OnInit(const PlatformHost& host) {
    PersistentStorage::Init(_CreatePersistentStorageHandler(host));
}

std::shared_ptr<PersistentStorage> Platform::_CreatePersistentStorageHandler(const PlatformHost& host) {
    return std::make_shared<Storage::StoredSettingsPersistentStorage>(host.Settings);
}

void Platform::GetPlatformFriends(Callback<Friends> onSuccess, Action) {
    // An id that the platform no longer knows is left out rather than listed empty, so that every entry
    // can be shown and invited.
    Friends friends;
    for (const std::string& id : GetFriendIds())
        if (auto found = GetFriend(id))
            friends.push_back(std::move(*found));
    Invoke(onSuccess, friends);
}

void Platform::ProfanityFilterAsync(std::string input, EFilterTextContext, std::string,
                                    Callback<std::string> resultCallback) {
    Invoke(resultCallback, input);
}

Task<> Platform::AllowedToReceiveNotifications(Callback<bool> allowed) {
    Invoke(allowed, true);
    return NextFrame();
}

void Platform::CheckUsersForBlock(const Users&, Callback<Users> blockedUsers) {
    Invoke(blockedUsers, Users());
}

void Platform::CheckSingleUserForBlock(const UserPlatformIdentifier&, Callback<bool> userIsBlocked) {
    Invoke(userIsBlocked, false);
}

void Platform::GetPlatformBlocklist(Callback<Users> onSuccess, Action) {
    Invoke(onSuccess, Users());
}

void Platform::NativeBlockedUserCheck(const std::vector<std::string>&,
                                      Callback<bool> atLeastOneUserIsBlocked) {
    Invoke(atLeastOneUserIsBlocked, false);
}

bool Platform::IsInternetAvailable() {
    return WebRequest::Client().HasNetwork();
}

Task<> Platform::TryEnableCrossPlay(Callback<bool> onResult) {
    Invoke(onResult, true);
    return CompletedTask();
}

void Platform::DisplayPlatformUserProfile(const UserPlatformIdentifier&, Callback<bool> onResult) {
    Invoke(onResult, false);
}

} // namespace Corvanta::VLW::Platforms
