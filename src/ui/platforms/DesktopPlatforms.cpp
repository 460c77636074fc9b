/*
 * Sets up the desktop variants of the platform: command line options for the plain one, a data
 * folder for each user on Steam, and invented friends for the editor.
 */
#include "ui/platforms/DesktopPlatforms.h"

#include "app/libs/files/FileSystem.h"
#include "app/libs/storage/PersistentStorage.h"

namespace Corvanta::VLW::Platforms {

void StandalonePlatform::InitializeSystems(const PlatformHost& host) {
    // The bound leaves room for the value after the option, so an option that comes last is
    // ignored. If it is repeated, the last value wins.
    for (size_t i = 0; i + 1 < host.Arguments.size(); ++i)
        if (host.Arguments[i] == "-persistentPathOverride")
            FileSystem::Application::persistentDataPath = host.Arguments[i + 1];
    m_ResetStoredSettings = Contains(host.Arguments, "-resetStoredSettings");
}

void StandalonePlatform::OnInit(const PlatformHost& host) {
    Platform::OnInit(host);
    if (m_ResetStoredSettings)
        PersistentStorage::DeleteAll();
}

void SteamPlatform::OnInit(const PlatformHost& host) {
    // The path has to change before the base initialisation, so that what runs there already sees
    // the user's folder.
    FileSystem::Application::persistentDataPath += "/" + GetUserId();
    FileSystem::Directory::CreateDirectory(FileSystem::Application::persistentDataPath);
    Platform::OnInit(host);
}

void EditorPlatform::OnInit(const PlatformHost& host) {
    constexpr int kFriendCount = 10, kOnlineCount = 4;
    Platform::OnInit(host);
    // Ids count from 0 and names from 1: editor_friend_3 is "Editor Friend 4", the last one
    // online.
    for (int i = 0; i < kFriendCount; ++i)
        m_TestFriends.push_back({.Id = fmt::format("editor_friend_{0}", i),
                                 .DisplayName = fmt::format("Editor Friend {0}", i + 1),
                                 .IsOnline = i < kOnlineCount});
}

std::vector<std::string> EditorPlatform::GetFriendIds() {
    return Transform(m_TestFriends, &PlatformFriend::Id);
}

std::optional<PlatformFriend> EditorPlatform::GetFriend(const std::string& id) {
    const auto* found = FindIf(m_TestFriends, [&](const PlatformFriend& each) { return each.Id == id; });
    return found ? std::optional(*found) : std::nullopt;
}

} // namespace Corvanta::VLW::Platforms
