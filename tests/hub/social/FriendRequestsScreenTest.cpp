#include "hub/core/screens/HubErrorViewState.h"
#include "hub/social/friends/FriendRequestPanel.h"
#include "hub/social/friends/FriendRequests.h"
#include "hub/social/friends/FriendRequestsUI.h"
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

class FriendRequestsScreen : public FriendsHubTest {
protected:
    explicit FriendRequestsScreen(EngineOptions options = {}) : FriendsHubTest(options) {
        BindHubScreen<FriendRequests>(Project());
        BindHubScreen<HubErrorViewState>(Project());
    }

    /// Signed in with these requests received, on the friend-requests screen.
    FriendRequestsUI& Open(const std::vector<std::string>& records) {
        // Asked at the sign-in and again as the hub opens.
        Scripted.Queue("PlayerRequestsFriendRequests", RequestsReply(records));
        Scripted.Queue("PlayerRequestsFriendRequests", RequestsReply(records));
        HubViewManager& view = AttachView();
        SignInAsAda();
        Hub.ShowHub(HubTabType::Profile);
        Step();
        view.PushState(HubViewStateType::FriendRequests);
        Step();
        auto* screen = dynamic_cast<FriendRequests*>(view.PeekState());
        EXPECT_NE(screen, nullptr);
        return *screen->View();
    }

    std::vector<std::string> RowNames(FriendRequestsUI& ui) {
        std::vector<std::string> names;
        for (FriendRequestPanel* row : ui.Rows())
            names.push_back(Text(*row, "PlayerNameText"));
        return names;
    }
    static std::string Text(FriendRequestPanel& row, std::string_view id) {
        return row.Object()
            .GetComponent<UITools::BindingManager>()
            ->GetBinding<UITools::BindText>(id)
            ->Widget()
            .Value();
    }
    static std::string StatusTerm(FriendRequestPanel& row) {
        return row.Object()
            .GetComponent<UITools::BindingManager>()
            ->GetBinding<UITools::BindLocalisedText>("RequestStatusLoc")
            ->Widget()
            .Term();
    }
    static bool IsShown(FriendRequestPanel& row, std::string_view id) {
        return row.Object().GetComponent<UITools::BindingManager>()->GetObject(id).IsActiveInHierarchy();
    }
    /// The buttons still shown are told apart by their place, as a person sees them: "AcceptButton#2" is the
    /// second row's that can still be answered.
    void PressOn(int row, std::string_view button) {
        User.Press(row == 0 ? std::string(button) : fmt::format("{0}#{1}", button, row + 1));
    }
};

TEST_F(FriendRequestsScreen, ARequestAcceptedOnItsRowSaysSoAndTheSenderIsAFriend) {
    People.Unknown = {"zed"};
    FriendRequestsUI& ui =
        Open({Record("r1", "FriendRequestReceived", "bo"), Record("r2", "FriendRequestReceived", "cy"),
              Record("r3", "FriendRequestReceived", "zed")});
    EXPECT_THAT(RowNames(ui), ElementsAre("Player bo", "Player cy")); // Nobody to show for zed.
    EXPECT_EQ(Friends().GetUnseenFriendRequestsCount(), 0);
    ASSERT_EQ(Scripted.CountOf("MarkFriendDataAsSeen"), 1);

    Scripted.Queue(
        "HandleFriendRequest",
        R"({"Status":"OK","RequestId":"r1","FriendRequestState":"Accepted","NewFriendId":"bo","Friend":)" +
            Record("f-bo", "Friend", "bo", "Accepted", true) + "}");
    Scripted.Queue("PlayerRequestsFriendRequests",
                   RequestsReply({Record("r2", "FriendRequestReceived", "cy")}));
    Scripted.Standing["GetFriends"] = FriendsReply({"bo"});
    FriendRequestPanel& bo = *ui.Rows()[0];
    PressOn(0, "AcceptButton");
    Step(2);
    EXPECT_TRUE(Hub.IsFriend("bo"));
    EXPECT_EQ(StatusTerm(bo), "Lumora/Social/FriendRequest/AcceptedBody");
    EXPECT_TRUE(IsShown(bo, "RequestStatusLoc"));
    EXPECT_FALSE(IsShown(bo, "ButtonPanel"));
    // The download after the answer keeps the answered row and adds no second one.
    EXPECT_THAT(RowNames(ui), ElementsAre("Player bo", "Player cy"));

    Scripted.Queue("HandleFriendRequest",
                   R"({"Status":"OK","RequestId":"r2","FriendRequestState":"Ignored","NewFriendId":"cy"})");
    PressOn(0, "IgnoreButton"); // The answered row has no buttons left.
    Step(2);
    EXPECT_EQ(StatusTerm(*ui.Rows()[1]), "Lumora/Social/FriendRequest/Ignored");
    EXPECT_FALSE(Hub.IsFriend("cy"));
    EXPECT_EQ(Friends().GetFriendRequestsCount(), 0);

    // Coming back shows only what is still to answer: the refused row is gone.
    Hub.ViewManager()->PopState();
    Hub.ViewManager()->PushState(HubViewStateType::FriendRequests);
    Step();
    EXPECT_THAT(RowNames(ui), testing::IsEmpty());
}

TEST_F(FriendRequestsScreen, AHubErrorWhileAnsweringOpensTheErrorScreen) {
    Open({Record("r1", "FriendRequestReceived", "bo")});
    Scripted.QueueFailure("HandleFriendRequest",
                          std::make_exception_ptr(HubErrorException({HubErrorType::NetworkError, "busy"})));
    PressOn(0, "AcceptButton");
    Step(2);
    EXPECT_EQ(TopType(), "HubError");
    EXPECT_THAT(Logged.Lines, Contains("OnHandleFriendRequestError: busy"));
    EXPECT_FALSE(Hub.IsFriend("bo"));
}

/// The screen with three requests, at the shapes it is shown in, with the longest name a profile may have.
using FriendRequestsPictures = AtWindowShape<FriendRequestsScreen>;

TEST_P(FriendRequestsPictures, ThreeRequestsFitWithTheLongestName) {
    People.Names = {{"bo", "Wilhelmina Kettleborough-Fairweather"}, {"cy", "Cy"}, {"di", "Dimitrios"}};
    FriendRequestsUI& ui =
        Open({Record("r1", "FriendRequestReceived", "bo"), Record("r2", "FriendRequestReceived", "cy"),
              Record("r3", "FriendRequestReceived", "di")});
    ui.SetFriendRequestStatus("r3", "Lumora/Social/FriendRequest/Waiting");
    Step(2);
    ASSERT_EQ(ui.Rows().size(), 3u);
    Picture("friendrequests", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FriendRequestsPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
