#include "app/switches/Edition.h"
#include "engine/automation/Targets.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/HubMainMenuUI.h"
#include "hub/social/friends/AddFriend.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/friends/FriendInfoUI.h"
#include "hub/social/friends/FriendRequests.h"
#include "hub/social/friends/ReportPopup.h"
#include "hub/social/social/Social.h"
#include "support/hub/FriendsHubTest.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The hub with its real Social screen, which gives way, and the friend-info screen, over a friend Bo.
class FriendInfoScreen : public FriendsHubTest {
protected:
    explicit FriendInfoScreen(EngineOptions options = {}) : FriendsHubTest(options) {
        Project().Unbind<HubViewState>(HubViewStateType::Social);
        BindHubScreen<Social>(Project());
        BindHubScreen<FriendInfo>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        BindHubScreen<AddFriend>(Project());
        BindHubScreen<FriendRequests>(Project());
        People.Names = {{"bo", "Bo"}};
    }

    static std::string FriendSinceMarch(const std::string& id) {
        Json::Value record = Json::Parse(Record("f-" + id, "Friend", id, "Accepted", true));
        record.as_object()["RequestDate"] = "2026-03-14T09:30:00Z";
        return R"({"Status":"OK","FriendList":[)" + Json::Serialize(record) + "]}";
    }

    /// Signed in, with Bo a friend, on Bo's friend-info screen above the Profile tab.
    FriendInfo& Open() {
        Scripted.Standing["GetFriends"] = FriendSinceMarch("bo");
        if (!Root) {
            AttachView();
            SignInAsAda();
        }
        Friends().RequestFriendsDownload();
        Step(2);
        Hub.ShowHub(HubTabType::Profile);
        Step();
        auto* screen = dynamic_cast<FriendInfo*>(Hub.ViewManager()->PushState(HubViewStateType::FriendInfo));
        EXPECT_NE(screen, nullptr);
        screen->SetupFriendInfoScreen("bo");
        Step(2);
        return *screen;
    }

    UITools::BindingManager& UI() {
        return *dynamic_cast<FriendInfo*>(Hub.ViewManager()->PeekState())
                    ->View()
                    ->Object()
                    .GetComponent<UITools::BindingManager>();
    }
};

TEST_F(FriendInfoScreen, TheSocialTabEnteredAloneLeavesTheProfileScreen) {
    AttachView();
    SignInAsAda();
    Hub.ShowHub(HubTabType::Social);
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile"));
    EXPECT_EQ(Hub.ViewManager()->MainMenu()->ActiveTab(), HubTabType::Profile) << "the tab shown is marked";
    EXPECT_THAT(
        Logged.Warnings,
        Contains("Social: OnEnter: Lumora chat is not enabled. Nothing in this UI is usable. Popping state"));
    Logged.Warnings.clear();
}

TEST_F(FriendInfoScreen, TheSocialScreenAboveAnotherBringsThatOneBack) {
    AttachView();
    SignInAsAda();
    Hub.ShowHub(HubTabType::Profile);
    Step();
    Hub.ViewManager()->PushState(HubViewStateType::AddFriend);
    Hub.ViewManager()->PushState(HubViewStateType::Social);
    Step();
    EXPECT_THAT(Stack(), ElementsAre("Profile", "AddFriend"));
    Logged.Warnings.clear();
}

// The links that would open a panel of the Social screen find the Profile screen instead, and leave it.
TEST_F(FriendInfoScreen, TheFriendLinksLeaveTheScreenThatTookTheSocialTabsPlace) {
    AttachView();
    SignInAsAda();
    Hub.OnAddFriendRequested("BO-7");
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile"));
    Hub.OnFriendRequestScreenRequested();
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile"));
    EXPECT_EQ(Scripted.CountOf("PlayerSearchesByFriendCode"), 0);
    Logged.Warnings.clear();
}

TEST_F(FriendInfoScreen, ItShowsTheFriendAndSinceWhenWithNoBadgeWithoutAPicture) {
    Open();
    EXPECT_EQ(UI().GetBinding<UITools::BindText>("PlayerNameText")->Widget().Value(), "Bo");
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("14/03/2026")));
    EXPECT_FALSE(UI().GetObject("PlatformIconImage").IsActiveInHierarchy());
    EXPECT_FALSE(User.FindTarget("ReportFriendButton")) << "reports are for consoles";
    Logged.Warnings.clear();
}

TEST_F(FriendInfoScreen, RemovingOrBlockingAsksFirstThenLeavesTheSocialTabsFirstScreen) {
    const struct {
        const char* button;
        const char* popup;
        const char* function;
    } cases[] = {{"UnfriendButton", "UnfriendConfirmationPopup", "DeleteFriend"},
                 {"BlockFriendButton", "BlockFriendConfirmationPopup", "BlockFriend"}};
    for (const auto& each : cases) {
        Open();
        User.Press(each.button);
        Step();
        ASSERT_TRUE(Popup().IsOpen()) << each.button;
        EXPECT_EQ(Popup().PopupName(), each.popup);
        EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("Bo")));
        User.Press("CancelButton");
        Step();
        EXPECT_EQ(Scripted.CountOf(each.function), 0) << "no only closes";
        EXPECT_EQ(TopType(), "FriendInfo");

        User.Press(each.button);
        Step();
        User.Press("ConfirmButton");
        Step(2);
        EXPECT_EQ(Scripted.CountOf(each.function), 1) << each.function;
        EXPECT_THAT(Stack(), ElementsAre("Profile")) << each.button;
        Hub.CloseHub();
        Step();
    }
    Logged.Warnings.clear();
}

TEST_F(FriendInfoScreen, AFailedRemovalShowsTheErrorScreenAndTheScreenFillsItselfAgain) {
    Open();
    Scripted.QueueFailure("DeleteFriend",
                          std::make_exception_ptr(std::runtime_error("The request timed out")));
    User.Press("UnfriendButton");
    Step();
    User.Press("ConfirmButton");
    Step(2);
    ASSERT_EQ(TopType(), "HubError");
    People.Names["bo"] = "Bo Renamed";
    Hub.ViewManager()->PeekState()->OnBackButtonPressed();
    Step(2);
    ASSERT_EQ(TopType(), "FriendInfo");
    EXPECT_EQ(UI().GetBinding<UITools::BindText>("PlayerNameText")->Widget().Value(), "Bo Renamed");
    EXPECT_TRUE(UI().GetBinding<UITools::BindButton>("UnfriendButton")->Widget().IsInteractable());
    Logged.Warnings.clear();
}

/// A console build, where reports are taken.
class FriendInfoOnConsole : public FriendInfoScreen {
protected:
    explicit FriendInfoOnConsole(EngineOptions options = {}) : FriendInfoScreen(options) {}

    void Tick(int reason) { Report().SetToggleValue(fmt::format("ReportToggle{0}", reason), true); }
    UITools::BindingManager& Report() {
        for (IHubViewState* state : Hub.ViewManager()->StateManager().States())
            if (auto* screen = dynamic_cast<FriendInfo*>(state); screen && screen->Report())
                return *screen->Report()->Object().GetComponent<UITools::BindingManager>();
        throw std::logic_error("No friend-info screen with a report popup");
    }

    ConsoleEdition Console;
};

TEST_F(FriendInfoOnConsole, AReportNeedsAReasonAndSendsThemInTheTogglesOrder) {
    Open();
    User.Press("ReportFriendButton");
    Step();
    ASSERT_EQ(TopType(), "GenericPopup");
    User.Press("SendReportButton");
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().PopupName(), "ReportFriendNoReasonsGivenPopup");
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("Bo")));
    EXPECT_EQ(Scripted.CountOf("ReportFriend"), 0);
    User.Press("ConfirmButton");
    Step();

    Tick(static_cast<int>(ReportReasons::Other));
    Tick(static_cast<int>(ReportReasons::HateSpeech));
    User.Press("SendReportButton");
    Step(2);
    const auto* sent = Scripted.Last("ReportFriend");
    ASSERT_NE(sent, nullptr);
    EXPECT_THAT(Json::Serialize(sent->Body), HasSubstr(R"("OffenderVellowayId":"bo")"));
    EXPECT_THAT(Json::Serialize(sent->Body), HasSubstr(R"("ReportedReasons":["HateSpeech","Other"])"));
    EXPECT_EQ(TopType(), "FriendInfo") << "the report closes its popup";

    User.Press("ReportFriendButton");
    Step();
    for (int reason = 0; reason < ReportPopup::kReasonCount; ++reason)
        EXPECT_FALSE(Report().GetToggleValue(fmt::format("ReportToggle{0}", reason))) << reason;
    Logged.Warnings.clear();
}

/// The screen and the report popup at the shapes they are shown in, with the longest name.
using FriendInfoPictures = AtWindowShape<FriendInfoOnConsole>;

TEST_P(FriendInfoPictures, TheFriendAndTheReportFit) {
    People.Names = {{"bo", "Wilhelmina Kettleborough-Fairweather"}};
    Open();
    Picture("friendinfo", GetParam());
    User.Press("ReportFriendButton");
    Tick(3);
    Picture("reportpopup", GetParam());
    Logged.Warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(Shapes, FriendInfoPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// The friend's popups at the shapes of a desktop's window, where the sheet covers two fifths of it, and of
/// a phone held upright, where it covers the whole.
using FriendPopupPlaces = AtWindowShape<FriendInfoScreen>;

TEST_P(FriendPopupPlaces, TheQuestionsBeforeRemovingOrBlockingLieOverTheSheet) {
    for (const char* button : {"UnfriendButton", "BlockFriendButton"}) {
        Open();
        User.Press(button);
        Step(2);
        ExpectTheTopPopupOverTheSheet(button);
        Picture(fmt::format("friend-popup-{0}", button), GetParam());
        User.Press("CancelButton");
        Step();
    }
}

/// The same for the report, which only a console offers.
using ReportPopupPlaces = AtWindowShape<FriendInfoOnConsole>;

TEST_P(ReportPopupPlaces, TheReportLiesOverTheSheet) {
    Open();
    User.Press("ReportFriendButton");
    Step(2);
    ExpectTheTopPopupOverTheSheet("report");
    Picture("friend-popup-report", GetParam());
    Logged.Warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(Shapes, FriendPopupPlaces, kWindowShapes);
INSTANTIATE_TEST_SUITE_P(Shapes, ReportPopupPlaces, kWindowShapes);

} // namespace
} // namespace Corvanta
