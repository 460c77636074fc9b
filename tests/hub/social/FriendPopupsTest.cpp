#include "engine/automation/Targets.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/friends/AddFriendPopup.h"
#include "hub/social/friends/FriendRequests.h"
#include "hub/social/friends/PreviewFriendRequestPopup.h"
#include "support/hub/FriendsHubTest.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::HasSubstr;
using testing::Not;

class FriendPopups : public FriendsHubTest {
protected:
    explicit FriendPopups(EngineOptions options = {}) : FriendsHubTest(options) {
        BindHubScreen<FriendRequests>(Project());
        BindHubScreen<HubErrorViewState>(Project());
    }

    void OpenHub() {
        AttachView();
        SignInAsAda();
        Hub.ShowHub(HubTabType::Profile);
        Step();
    }
    AddFriendPopup& MakeAddFriendPopup() {
        // Where its callers put it: over the hub's sheet.
        auto* popup = HubUIFactory::InstantiateUI<AddFriendPopup>(Hub.ViewManager()->GetContentPanel(true),
                                                                  UILayer::SafeFullScreenOverlay);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    static UITools::BindingManager& UI(Component& view) {
        return *view.Object().GetComponent<UITools::BindingManager>();
    }
};

TEST_F(FriendPopups, TheAddFriendPopupSendsTheTypedMessageOrAnswersWithTheAccount) {
    OpenHub();
    AddFriendPopup& popup = MakeAddFriendPopup();
    std::vector<std::string> accepted, ignored;
    popup.OnAcceptButtonPressed().Add(
        [&](const std::string& id, const std::string& message) { accepted.push_back(id + ":" + message); });
    popup.OnIgnoreButtonPressed().Add([&](const std::string& id) { ignored.push_back(id); });
    popup.SetInfo("bo", "Bo", std::nullopt);
    popup.SetPopupState(true);
    popup.ShowUI(true);
    Step();
    EXPECT_EQ(TopType(), "AddFriendPopup") << "it covers the screen below";
    User.Press("MessageText");
    User.Type("good game");
    User.Press("AddFriendButton");
    EXPECT_THAT(accepted, testing::ElementsAre("bo:good game"));

    popup.SetInfo("cy", "Cy", std::nullopt);
    popup.SetPopupState(false);
    Step();
    EXPECT_FALSE(User.FindTarget("AddFriendButton")) << "the send form is hidden";
    User.Press("IgnoreButton");
    User.Press("AcceptButton");
    EXPECT_THAT(ignored, testing::ElementsAre("cy"));
    EXPECT_EQ(accepted.back(), "cy:") << "a new player starts with an empty message";

    User.Press("CloseButton");
    Step();
    EXPECT_EQ(TopType(), "Profile");
    EXPECT_FALSE(popup.IsOpen());
}

// In this build no console shows a player's own profile page, so the popup offers none.
TEST_F(FriendPopups, TheAddFriendPopupOffersNoConsoleProfileHere) {
    OpenHub();
    AddFriendPopup& popup = MakeAddFriendPopup();
    popup.SetInfo("bo", "Bo", std::nullopt);
    popup.ShowUI(true);
    Step();
    EXPECT_FALSE(User.FindTarget("ProfileButton"));
    popup.ShowUI(false);
}

TEST_F(FriendPopups, APreviewedRequestIsAnsweredFromThePopup) {
    Scripted.Standing["PlayerRequestsFriendRequests"] =
        RequestsReply({Record("r1", "FriendRequestReceived", "bo")});
    OpenHub();
    Hub.ViewManager()->PushState(HubViewStateType::FriendRequests);
    Step();
    User.Press("PreviewButton");
    Step();
    ASSERT_EQ(TopType(), "GenericPopup");
    EXPECT_THAT(VisibleTexts(), testing::Contains("Hello from bo"));
    Scripted.Queue(
        "HandleFriendRequest",
        R"({"Status":"OK","RequestId":"r1","FriendRequestState":"Accepted","NewFriendId":"bo","Friend":)" +
            Record("f-bo", "Friend", "bo", "Accepted", true) + "}");
    Scripted.Standing["GetFriends"] = FriendsReply({"bo"});
    User.Press("AcceptButton");
    Step(2);
    EXPECT_EQ(TopType(), "FriendRequests") << "answering closes the popup";
    ASSERT_NE(Scripted.Last("HandleFriendRequest"), nullptr);
    EXPECT_TRUE(Hub.IsFriend("bo"));
}

/// The popups at the shapes they are shown in, with the longest name a profile may have.
using FriendPopupPictures = AtWindowShape<FriendPopups>;

TEST_P(FriendPopupPictures, BothFormsAndThePreviewFit) {
    People.Names = {{"bo", "Wilhelmina Kettleborough-Fairweather"}};
    Scripted.Standing["PlayerRequestsFriendRequests"] =
        RequestsReply({Record("r1", "FriendRequestReceived", "bo")});
    OpenHub();
    AddFriendPopup& popup = MakeAddFriendPopup();
    popup.SetInfo("bo", "Wilhelmina Kettleborough-Fairweather", std::nullopt);
    popup.SetPopupState(true);
    popup.ShowUI(true);
    Picture("addfriendpopup-send", GetParam());
    popup.SetPopupState(false);
    Picture("addfriendpopup-receive", GetParam());
    popup.ShowUI(false);

    Hub.ViewManager()->PushState(HubViewStateType::FriendRequests);
    Step();
    User.Press("PreviewButton");
    Picture("previewfriendrequest", GetParam());
    ExpectTheTopPopupOverTheSheet("the previewed request");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FriendPopupPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
