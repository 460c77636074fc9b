/*
 * Checks where the confirm button of the invite screen leads. Inside the welcome flow it runs the
 * flow's finishing callback and leaves the screen stack alone; in an ordinary visit it goes to the
 * profile.
 */
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/invitations/InviteFriends.h"
#include "support/hub/HubUITest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

class InviteFriendsScreen : public HubUITest {
protected:
    InviteFriendsScreen() { BindHubScreen<InviteFriends>(Project()); }
};

TEST_F(InviteFriendsScreen, ContinuingEndsTheWelcomeFlowWhereItIsOrElseGoesToTheProfile) {
    AttachView();
    int finishes = 0;
    Hub.ViewManager()->ShowHub(HubTabType::Profile, {}, true, [&] { ++finishes; }, HubViewStateType::Welcome);
    SignIn({.VellowayId = "ada", .FriendCode = "TRAIN-4821"});
    Hub.ViewManager()->PushState(HubViewStateType::InviteFriends);
    Step();
    const auto before = Stack();
    User.Press("ConfirmButton");
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Stack(), before);
    // Closing ends the welcome visit. The second ShowHub passes no callback, so finishes must
    // still be 1 at the end.
    Hub.CloseHub();
    Step();

    Hub.ShowHub(HubTabType::Social);
    Hub.ViewManager()->PushState(HubViewStateType::InviteFriends);
    Step();
    User.Press("InviteButton");
    // With no sharing module, pressing invite must warn and leave the screen usable for the
    // confirm press that follows.
    EXPECT_THAT(Logged.Warnings, testing::Contains(testing::HasSubstr("No sharing module is installed")));
    User.Press("ConfirmButton");
    Step();
    EXPECT_THAT(Stack(), testing::ElementsAre("Profile"));
    EXPECT_EQ(finishes, 1);
}

} // namespace
} // namespace Corvanta
