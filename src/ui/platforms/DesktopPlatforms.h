#pragma once

#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Platforms {

/// A desktop without a store. It takes "-persistentPathOverride DIR" and "-resetStoredSettings".
class StandalonePlatform : public Platform {
protected:
    void InitializeSystems(const PlatformHost& host) override;
    void OnInit(const PlatformHost& host) override;

private:
    bool m_ResetStoredSettings = false;
};

/// The store's desktop edition, which keeps each user's files apart. The store's services are not linked.
class SteamPlatform : public Platform {
public:
    std::string GetDisplayName() override { return "<SteamNameHere>"; }

protected:
    void OnInit(const PlatformHost& host) override;
};

/// For developers: made-up friends, and an invitation that can be set by hand.
class EditorPlatform : public Platform {
public:
    std::vector<std::string> GetFriendIds() override;
    std::optional<PlatformFriend> GetFriend(const std::string& id) override;
    std::string PopGameParameters() override { return std::exchange(m_GameParameters, ""); }

    /// Stands for an accepted invitation: "+lobby " and a game id.
    void DEBUG_SetGameParameters(std::string gameParameters) { m_GameParameters = std::move(gameParameters); }

protected:
    void OnInit(const PlatformHost& host) override;

private:
    Friends m_TestFriends;
    std::string m_GameParameters;
};

} // namespace Corvanta::VLW::Platforms

namespace Corvanta {
using CorvantaDesktopPlatform = VLW::Platforms::StandalonePlatform;
using CorvantaEditorPlatform = VLW::Platforms::EditorPlatform;
} // namespace Corvanta
