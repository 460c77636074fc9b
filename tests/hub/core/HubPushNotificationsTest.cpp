/*
 * Runs the push permission questions against a manager without a real push service but with the
 * hub's real popup. Answers to a request and changes of the permission go into one list, so the
 * tests check their order as well as their content. The popup's buttons are pressed as a user
 * would, and the list is emptied at each look. Two short tests at the end cover the install
 * referrer without a store and the entries built for notification links.
 */
#include "app/switches/Edition.h"
#include "core/ScopeExit.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/push/InstallReferrer.h"
#include "hub/core/ui/HubGenericButtonPopupUI.h"
#include "hub/core/ui/UILayer.h"
#include "support/hub/HubUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

// Attaches the hub view and gives its UI to the push manager, which needs it before it can show a
// question. A request's answer is recorded as yes or no, a change of the permission as on or off.
struct HubPushNotifications : HubUITest {
    HubPushNotifications() {
        Push.OnPermissionNotificationChanged.Add(nullptr,
                                                 [this](bool isOn) { Heard.push_back(isOn ? "on" : "off"); });
        Push.InitialiseUI(AttachView());
    }

    IPushNotificationManager::PermissionCallback Answer() {
        return [this](bool hasPermission) { Heard.push_back(hasPermission ? "yes" : "no"); };
    }
    // Needs the manager's UI to exist: once that is cleared the pointer is null, and a test must
    // look at PopupUI itself.
    ILumoraPopup& Popup() const { return *Push.PopupUI(); }
    // The popup that the rest of the hub uses. Both appear on the stack as GenericPopup, so the
    // tests tell them apart by object and by popup name.
    ILumoraPopup& SharedPopup() const { return Hub.ViewManager()->LumoraPopup(); }
    void Press(std::string_view id) {
        User.Press(id);
        Step();
    }
    // Empties the list as it returns it, so each check sees just what came since the last one.
    std::vector<std::string> Take() { return std::exchange(Heard, {}); }
    // Changes the edition for the whole program, so a test that calls this must put the old one
    // back.
    static void SetMobile(bool isMobile) {
        Edition edition = Edition::Current();
        edition.IsMobile = isMobile;
        Edition::SetCurrent(edition);
    }

    NullPushNotificationManager Push;
    std::vector<std::string> Heard;
};

TEST_F(HubPushNotifications, APhoneAsksByItselfOnceWhateverTheAnswer) {
    // The edition is copied here, before it is changed, and put back even when an ASSERT leaves
    // the test early.
    const ScopeExit restore([before = Edition::Current()] { Edition::SetCurrent(before); });
    SetMobile(true);

    Push.AutoRequestPermission(Answer());
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().PopupName(), "RequestNotificationPermissionPopup");
    Picture("hub-push-question");
    Press("CancelButton");
    // No "off" follows, because the permission was not on before.
    EXPECT_THAT(Take(), ElementsAre("no"));
    // The second automatic request is answered at once, without a question, so its caller is not
    // left waiting.
    Push.AutoRequestPermission(Answer());
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_THAT(Take(), ElementsAre("no"));

    // Asked on purpose, the question comes again; a yes is heard by the switch.
    Push.RequestPermission(Answer());
    Press("ConfirmButton");
    // The caller gets its answer before the listeners hear of the change.
    EXPECT_THAT(Take(), ElementsAre("yes", "on"));
    // Already granted: the answer comes without a popup, and with no change there is no second
    // "on".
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
    // Brings the permission and the token without a question. No "on" is recorded for it, as the
    // next look at the list shows.
    Push.Initialise();
    EXPECT_TRUE(Push.HasNotificationPermission());
    EXPECT_EQ(token, "EDITOR");
    EXPECT_EQ(Push.PushNotificationToken(), "EDITOR");

    // Revoking is asked on the profile screen, so with the hub open.
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    // The answer says whether the permission still stands, not whether it was revoked: cancelling
    // gives yes, confirming gives no.
    Push.RevokePermission(Answer());
    EXPECT_EQ(Popup().PopupName(), "RevokeNotificationPermissionPopup");
    Picture("hub-push-revoke");
    Press("CancelButton");
    EXPECT_THAT(Take(), ElementsAre("yes")); // Still on, and no change to hear of.
    Push.RevokePermission(Answer());
    Press("ConfirmButton");
    EXPECT_THAT(Take(), ElementsAre("no", "off"));
    EXPECT_EQ(Push.PushNotificationData(), nullptr);
}

TEST_F(HubPushNotifications, AskingLeavesTheHubsOtherPopupsOpen) {
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    SharedPopup().Open(LumoraPopupArgs::GetInternetConnectionPopup({}));
    // The stack shows screen types, so a popup's own name does not appear here.
    ASSERT_EQ(Stack(), (std::vector<std::string>{"Profile", "GenericPopup"}));

    // The question is a view of its own, moved over the sheet, and stands on the stack over the other.
    Push.RequestPermission(Answer());
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(SharedPopup().IsOpen());
    EXPECT_EQ(SharedPopup().PopupName(), "InternetConnectionPopup");
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Profile", "GenericPopup", "GenericPopup"}));
    const SceneObject question = Push.PopupUI()->Object();
    const SceneObject overlay =
        SceneObject::FindInScenes(SafeAreaHelper::RootPathOf(UILayer::SafeFullScreenOverlay));
    EXPECT_EQ(question.Name(), "BasePushNotificationManager.HubPushNotificationPopupUI");
    // Asking has moved the question to the full-screen overlay, which puts it above the popup that
    // is already open.
    EXPECT_EQ(question.Parent(), overlay);
    Picture("hub-push-question-over-popup");

    Press("ConfirmButton"); // The question's, which lies over the other.
    EXPECT_THAT(Take(), ElementsAre("yes", "on"));
    EXPECT_TRUE(SharedPopup().IsOpen());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Profile", "GenericPopup"}));

    // Revoking opens the same view where it is, and leaves the other open too.
    Push.RevokePermission(Answer());
    EXPECT_EQ(Popup().PopupName(), "RevokeNotificationPermissionPopup");
    // It was not moved back when the first question closed.
    EXPECT_EQ(question.Parent(), overlay);
    Picture("hub-push-revoke-over-popup");
    Press("CancelButton");
    EXPECT_THAT(Take(), ElementsAre("yes"));
    EXPECT_TRUE(SharedPopup().IsOpen());
}

TEST_F(HubPushNotifications, TheQuestionGoesWithTheHubsUI) {
    const SceneObject question = Push.PopupUI()->Object();
    // Until something is asked, the question lies in the hub's content panel and is therefore
    // destroyed with it.
    EXPECT_EQ(question.Parent(), Hub.ViewManager()->GetContentPanel(true));
    Root.Destroy();
    Root = {};
    Step();
    Push.ClearUI(); // After the UI it lay in, as when the menus' scene goes.
    EXPECT_EQ(Push.PopupUI(), nullptr);
    // With no popup left to ask with, the caller still gets an answer, and it is no because
    // nothing was granted in this test.
    Push.RevokePermission(Answer());
    EXPECT_THAT(Take(), ElementsAre("no"));
}

TEST(HubInstallReferrer, TheNullStoreTellsOfNoDataAndNoFirstStart) {
    InstallReferrer::InstallReferrerProvider provider;
    EXPECT_FALSE(provider.IsFirstAppOpen());
    const auto data = provider.GetInstallReferrerData();
    // The task is already done, so having a result does not mean having data; a caller has to ask
    // ContainsData.
    ASSERT_TRUE(data.IsDone());
    EXPECT_FALSE(data.Result().ContainsData());
}

TEST(HubPushNotificationArguments, TheNotificationsDataIsTheLinksEntry) {
    using namespace PushNotificationArgumentBuilder;
    // The route says where the link leads and the other key carries its data. The order of the
    // keys is checked too.
    EXPECT_EQ(FromGameInvite("{}").Keys(), (std::vector<std::string>{"route", "GameInviteJson"}));
    EXPECT_EQ(JoinChatChannel("c1").at("ChatChannelId"), "c1");
    EXPECT_EQ(AddFriend("K9").at("route"), "AddFriend");
    EXPECT_EQ(OpenFriendRequests().at("route"), "OpenFriendRequests");
}

} // namespace
} // namespace Corvanta
