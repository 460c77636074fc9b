#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/push/InstallReferrer.h"
#include "support/hub/HubUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

struct HubPushNotifications : HubUITest {
    HubPushNotifications() {
        Push.OnPermissionNotificationChanged.Add(nullptr,
                                                 [this](bool isOn) { Heard.push_back(isOn ? "on" : "off"); });
        Push.InitialiseUI(AttachView());
    }

    IPushNotificationManager::PermissionCallback Answer() {
        return [this](bool hasPermission) { Heard.push_back(hasPermission ? "yes" : "no"); };
    }
    ILumoraPopup& Popup() const { return Hub.ViewManager()->LumoraPopup(); }
    void Press(std::string_view id) {
        User.Press(id);
        Step();
    }
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }
    static void SetMobile(bool isMobile) {
        Edition edition = Edition::Current();
        edition.IsMobile = isMobile;
        Edition::SetCurrent(edition);
    }

    NullPushNotificationManager Push;
    std::vector<std::string> Heard;
};

TEST_F(HubPushNotifications, APhoneAsksByItselfOnceWhateverTheAnswer) {
    const ScopeExit restore([before = Edition::Current()] { Edition::SetCurrent(before); });
    SetMobile(true);

    Push.AutoRequestPermission(Answer());
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().PopupName(), "RequestNotificationPermissionPopup");
    Press("CancelButton");
    EXPECT_THAT(Take(), ElementsAre("no"));
    Push.AutoRequestPermission(Answer());
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_THAT(Take(), ElementsAre("no"));

    // Asked on purpose, the question comes again; a yes is heard by the switch.
    Push.RequestPermission(Answer());
    Press("ConfirmButton");
    EXPECT_THAT(Take(), ElementsAre("yes", "on"));
    Push.RequestPermission(Answer());
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_THAT(Take(), ElementsAre("yes"));
}

TEST_F(HubPushNotifications, ADesktopNeverAsksByItselfAndRevokingCanBeCancelled) {
    const ScopeExit restore([before = Edition::Current()] { Edition::SetCurrent(before); });
    SetMobile(false);
    Push.AutoRequestPermission(Answer());
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_THAT(Take(), ElementsAre("no"));

    std::optional<std::string> token;
    Push.OnPushNotificationTokenChanged.Add(nullptr,
                                            [&](const std::optional<std::string>& value) { token = value; });
    Push.Initialise();
    EXPECT_TRUE(Push.HasNotificationPermission());
    EXPECT_EQ(token, "EDITOR");
    EXPECT_EQ(Push.PushNotificationToken(), "EDITOR");

    Push.RevokePermission(Answer());
    EXPECT_EQ(Popup().PopupName(), "RevokeNotificationPermissionPopup");
    Press("CancelButton");
    EXPECT_THAT(Take(), ElementsAre("yes")); // Still on, and no change to hear of.
    Push.RevokePermission(Answer());
    Press("ConfirmButton");
    EXPECT_THAT(Take(), ElementsAre("no", "off"));
    EXPECT_EQ(Push.PushNotificationData(), nullptr);
}

TEST(HubInstallReferrer, TheNullStoreTellsOfNoDataAndNoFirstStart) {
    InstallReferrer::InstallReferrerProvider provider;
    EXPECT_FALSE(provider.IsFirstAppOpen());
    const auto data = provider.GetInstallReferrerData();
    ASSERT_TRUE(data.IsDone());
    EXPECT_FALSE(data.Result().ContainsData());
}

TEST(HubPushNotificationArguments, TheNotificationsDataIsTheLinksEntry) {
    using namespace PushNotificationArgumentBuilder;
    EXPECT_EQ(FromGameInvite("{}").Keys(), (std::vector<std::string>{"route", "GameInviteJson"}));
    EXPECT_EQ(JoinChatChannel("c1").at("ChatChannelId"), "c1");
    EXPECT_EQ(AddFriend("K9").at("route"), "AddFriend");
    EXPECT_EQ(OpenFriendRequests().at("route"), "OpenFriendRequests");
}

} // namespace
} // namespace Corvanta
