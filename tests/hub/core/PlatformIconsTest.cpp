/*
 * Checks which icon stands for a player's platform, first from the icon provider alone and then
 * through the hub's facade. The table test runs each listed platform through both lookups. The
 * account test feeds the facade a chat stub that answers with a scripted online state, so the
 * result depends on sign-in, on whose id is asked for, on that state and on whether the platform
 * matches this device.
 */
#include "core/async/Wait.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/ILumoraPlatformIconProvider.h"
#include "support/hub/HubUITest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

class PlatformIcons : public EngineTest {};

TEST_F(PlatformIcons, EachPlatformFamilyHasItsMarkAndTheRestTheGenericOne) {
    const LumoraPlatformIconProvider icons;
    const struct {
        DevicePlatform platform;
        Sprite expected;
    } cases[] = {
        {DevicePlatform::Android, icons.Android},
        {DevicePlatform::iOS, icons.Apple},
        {DevicePlatform::Windows_Standalone, icons.Steam},
        {DevicePlatform::MacOS_Standalone, icons.Steam},
        {DevicePlatform::Linux_Standalone, icons.Steam},
        {DevicePlatform::Switch, icons.Switch},
        {DevicePlatform::PS4, icons.PlayStation},
        {DevicePlatform::PS5, icons.PlayStation},
        {DevicePlatform::XboxOne, icons.Xbox},
        {DevicePlatform::XboxSeriesX, icons.Xbox},
        {DevicePlatform::SkyTV, icons.GenericIcon},
        {DevicePlatform::Editor, icons.GenericIcon},
        {DevicePlatform::Unknown, icons.GenericIcon},
    };
    for (const auto& each : cases) {
        // Two empty sprites would compare equal, so the expected one has to be loaded before the
        // next check proves anything.
        EXPECT_TRUE(each.expected) << ToString(each.platform);
        EXPECT_EQ(icons.GetForPlatform(each.platform), each.expected) << ToString(each.platform);
        EXPECT_EQ(icons.GetForPlatformAndSymbol(each.platform, PlatformIcon::SamePlatform), each.expected);
        // These two symbols override the platform: even an Unknown one gives the cross-play or the
        // generic icon.
        EXPECT_EQ(icons.GetForPlatformAndSymbol(each.platform, PlatformIcon::CrossPlatform), icons.CrossPlay);
        EXPECT_EQ(icons.GetForPlatformAndSymbol(each.platform, PlatformIcon::Generic), icons.GenericIcon);
    }
    EXPECT_NE(icons.Android, icons.Apple) << "every family's mark is its own";
}

/// A chat that knows who is online, and where.
class PresenceChat : public RecordingChat {
public:
    std::map<std::string, FriendOnlineStatus> Online;
    Task<FriendOnlineStatus> ListenToOnlineStatusUpdatesForVellowayIdAsync(std::string id) override {
        const auto found = Online.find(id);
        // The task is already finished, so a caller can read the result without stepping a frame.
        return CompletedTask(found != Online.end() ? found->second : FriendOnlineStatus::Offline());
    }
};

class PlatformIconsOfAccounts : public HubUITest {
protected:
    PlatformIconsOfAccounts() {
        Facade.Construct(nullptr, nullptr, nullptr, &Logins, &Profiles, nullptr, nullptr, &Presence, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &Icons);
    }
    Sprite IconOf(const std::string& id) { return Facade.GetPlatformIconForVellowayIdAsync(id).Result(); }

    PresenceChat Presence;
    LumoraPlatformIconProvider Icons;
    HubManager Facade;
};

TEST_F(PlatformIconsOfAccounts, OthersHaveAMarkOnlyWhileOnlineAndNobodyButTheGenericOneSignedOut) {
    EXPECT_EQ(IconOf("bo"), Icons.GenericIcon) << "signed out";
    Logins.IsSignedIn = true;
    Profiles.OnLoginComplete({.VellowayId = "ada"}, {}, {});
    // Asked for instead of written down, so that "cy" shares the platform of whatever machine runs
    // the test.
    const DevicePlatform device = DeviceInfo::GetDevicePlatform();
    Presence.Online["cy"] = {
        .VellowayId = "cy", .OnlineState = FriendOnlineState::Online, .Platform = device};
    Presence.Online["di"] = {
        .VellowayId = "di", .OnlineState = FriendOnlineState::Online, .Platform = DevicePlatform::PS5};
    Presence.Online["ed"] = {.VellowayId = "ed", .OnlineState = FriendOnlineState::Away, .Platform = device};
    // "ada" has no entry in the chat: the player's own mark comes from the device, not from an
    // online state.
    EXPECT_EQ(IconOf("ada"), Icons.GetForPlatform(device));
    EXPECT_FALSE(IconOf("bo")) << "offline";
    EXPECT_EQ(IconOf("cy"), Icons.GetForPlatform(device));
    EXPECT_EQ(IconOf("di"), Icons.CrossPlay);
    // "ed" has the same platform as "cy", so only the state can make the icon empty.
    EXPECT_FALSE(IconOf("ed")) << "away is not online";
}

} // namespace
} // namespace Corvanta
