/*
 * Drives the console social screen from sign-in to closing: its list of chats, the controller
 * hints for the selected row, the actions behind those hints and the remote sign-in code. Server
 * replies, chats and the controller are scripted, so a test first sets what they will say, then
 * calls Open, then acts through Perform or a row's OnSelect and steps frames. Results are read
 * from the visible rows and texts, the recorded hints, the screen stack and the number of requests
 * sent. The last test takes pictures at several window shapes.
 */
#include "app/switches/Edition.h"
#include "core/time/Clock.h"
#include "engine/input/Pointer.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/values/HubError.h"
#include "hub/social/chat/ChatroomConsoles.h"
#include "hub/social/chatinfo/ChatInfo.h"
#include "hub/social/chatinfo/SelectFriendsForChat.h"
#include "hub/social/console/SocialConsoles.h"
#include "hub/social/console/SocialConsolesUI.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/invitations/LumoraClientApi.h"
#include "support/hub/FriendsHubTest.h"
#include "support/hub/ScriptedChatManager.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using Lumora::Infrastructure::ProfanityFilteringContext;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A console build: Ada with her friends Bo and Cy and the group "Railway club", over a scripted chat.
class SocialConsolesScreen : public FriendsHubTest {
protected:
    explicit SocialConsolesScreen(EngineOptions options = {}) : FriendsHubTest(options) {
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &Chat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud, &Codes);
        Project().BindInstance<ILumoraControllerInputSupport>(Controller);
        BindHubScreen<SocialConsoles>(Project());
        BindHubScreen<FriendInfo>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        People.Names = {{"ada", "Ada"}, {"bo", "Bo"}, {"cy", "Cy"}};
        // A standing reply answers every request of that name until it is replaced or erased;
        // replies queued by a test are used up before it. Tests may override these values before
        // calling Open.
        Scripted.Standing["GetFriends"] = FriendsReply({"bo", "cy"});
        Scripted.Standing["GetGroups"] =
            R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"Railway club","GroupDescription":"",)"
            R"("LastUnreadMsgId":0}]})";
        Scripted.Standing["GetGroupMembers"] =
            R"({"Status":"OK","MemberList":[{"VellowayId":"ada"},{"VellowayId":"bo"}]})";
        Scripted.Standing["AppRequestsRemoteLoginCode"] = CodeReply("K7Q2M9", TimeSpan::FromMinutes(2));
    }
    // The scene goes first, while Chat, Codes and Controller still exist. They are members of this
    // class and are destroyed before the base class's destructor runs, so objects left to the base
    // could reach for them too late.
    ~SocialConsolesScreen() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
        Root = {};
    }

    // The expiry is counted from the moment this is called, not from when the reply is sent. A
    // reply made for 30 seconds and fetched 10 seconds later has 20 left.
    static std::string CodeReply(const std::string& code, TimeSpan lasting) {
        return R"({"Status":"OK","Code":{"LoginCode":")" + code + R"(","Expiry":")" +
               (Clock::UtcNow() + lasting).ToString() + R"("}})";
    }
    // The id also sets the age and the room: id 3 is stamped three minutes ahead and names
    // "room-3", so it is newer than id 1 and a test can tell which invitation was accepted. The
    // default platform is this device's own, which keeps cross-play rules out of the tests that
    // don't ask for them.
    static ChatMessage Invite(int id, const std::string& channel, const std::string& sender,
                              DevicePlatform platform = DeviceInfo::GetDevicePlatform()) {
        const VellowayHubGame game = VellowayHubGame::Corvanta;
        BaseGameInvite invite{.GameInviteIsFor = game,
                              .PlatformSentFrom = platform,
                              .ChatChannelId = channel,
                              .GameRoomId = "room-" + std::to_string(id),
                              .MessageLocTag = "Lumora/Social/Conversation/GameInvitation/" + ToString(game),
                              .InviterName = sender,
                              .SenderVellowayId = sender};
        return {.MsgId = id,
                .SenderId = sender,
                .Timestamp = Clock::UtcNow() + TimeSpan::FromMinutes(id),
                .MessageType = ChatMessageType::GameInvite,
                .ChannelType = ChatMessageChannelType::Friend,
                .MetadataJson = invite.ToJson()};
    }

    // Signs Ada in, fetches her friends and shows the social tab, in that order. Set scripted
    // replies and chats before calling it, since the first rows, the first selection and the first
    // code request all come from here.
    SocialConsoles& Open() {
        AttachView();
        HubPlayerProfile ada{
            .VellowayId = "ada", .FriendCode = "ADA-42", .PublicProfile = People.ProfileOf("ada")};
        SignIn(ada);
        Step();
        Friends().RequestFriendsDownload();
        Step(3);
        auto* screen =
            dynamic_cast<SocialConsoles*>(Hub.ViewManager()->GetState(HubViewStateType::SocialConsoles));
        // An EXPECT, because the ASSERT macros return without a value and so can't be used in a
        // function that returns a reference.
        EXPECT_NE(screen, nullptr);
        // Both hooks are set before ShowHub, since showing the screen selects the top row and
        // reports its hints; set later, they would miss that first report.
        screen->OnOverrideKeyItemLabel() = [this](LumoraInputAction action, const std::string& term) {
            Labels[ToString(action)] = term;
        };
        screen->OnOverrideKeyItemVisibility() = [this](LumoraInputAction action, bool isVisible) {
            Hints[ToString(action)] = isVisible;
        };
        Hub.ShowHub(HubTabType::Social);
        Step(3);
        return *screen;
    }

    SocialConsolesUI& View() {
        return *dynamic_cast<SocialConsoles*>(Hub.ViewManager()->GetState(HubViewStateType::SocialConsoles))
                    ->View();
    }
    /// The rows from the top, by chat channel.
    std::vector<std::string> Rows() {
        std::vector<std::string> ids;
        for (const ChatListPanelConsolesUI* row : View().Rows())
            ids.push_back(row->ChatChannelId());
        return ids;
    }
    // Reads the text from the bound widget, so it gives what a player would see rather than what
    // the screen holds in memory.
    std::string CodeShown() {
        return View()
            .Object()
            .GetComponent<UITools::BindingManager>()
            ->GetBinding<UITools::BindText>("RemoteLoginCodeText")
            ->Widget()
            .Value();
    }
    // Fails if the screen has no callback registered for the action, so it also checks that the
    // action is live. The ASSERT leaves this helper only; the calling test carries on.
    void Perform(LumoraInputAction action) {
        ASSERT_TRUE(Controller.Callbacks.contains(ToString(action))) << ToString(action);
        Controller.Perform(ToString(action));
        Step(2);
    }
    ScriptedChatManager Chat;
    RefusedWords Codes;
    /// Tells the rows which control scheme moved the selection.
    struct SchemedControllerSupport : RecordingControllerSupport {
        // Left empty, the recording base decides the scheme; a test sets it before Open to have
        // the rows treat selection as coming from a gamepad.
        std::optional<QVTControlScheme> Scheme;
        QVTControlScheme GetCurrentControlScheme() const override {
            return Scheme ? *Scheme : RecordingControllerSupport::GetCurrentControlScheme();
        }
    };

    SchemedControllerSupport Controller;
    // Both maps keep the latest value per action name. Reading an action that was never reported
    // gives an empty label or false.
    std::map<std::string, std::string> Labels;
    std::map<std::string, bool> Hints;
    ConsoleEdition Console;
};

TEST_F(SocialConsolesScreen, EveryChatHasARowNewestInvitationFirstAndTheSelectionDrivesTheHints) {
    Chat.Script("chat-cy", {Invite(3, "chat-cy", "cy")});
    Chat.Script("club", {Invite(1, "club", "ada")});
    Open();
    // Invitation 3 is newer than invitation 1, and Bo's chat has no message, so it comes last.
    EXPECT_THAT(Rows(), ElementsAre("chat-cy", "club", "chat-bo"));
    EXPECT_THAT(VisibleTexts(), Contains("Join me in Corvanta!"));
    EXPECT_THAT(VisibleTexts(), Contains("You sent an invitation."));
    EXPECT_THAT(VisibleTexts(), Contains("Your friend code: ADA-42"));
    EXPECT_EQ(Hints["SocialConsoles_Invite"], true);

    // The top row is selected first; the hints follow each row the controller selects.
    EXPECT_EQ(Controller.Selected, View().Rows()[0]->Object());
    EXPECT_EQ(Labels["SocialConsoles_Invite"], "Lumora/Inputs/Join");
    EXPECT_EQ(Labels["SocialConsoles_PlayerInfo"], "Lumora/Inputs/PlayerInfo");
    View().Rows()[1]->OnSelect();
    EXPECT_EQ(Labels["SocialConsoles_PlayerInfo"], "Lumora/Inputs/GroupInfo");
    // The club's latest invitation was sent by Ada herself, so there is nothing to join and the
    // hint offers a new invitation instead.
    EXPECT_EQ(Labels["SocialConsoles_Invite"], "Lumora/Inputs/Invite") << "Ada's own invitation";
    View().Rows()[2]->OnSelect();
    EXPECT_EQ(Labels["SocialConsoles_PlayerInfo"], "Lumora/Inputs/PlayerInfo");
    EXPECT_EQ(Labels["SocialConsoles_Invite"], "Lumora/Inputs/Invite");
    // Selecting a row must not reorder the list.
    EXPECT_EQ(Rows().back(), "chat-bo");
}

// The gamepad walks the list as it reads, no further than either end, and the list glides to the row.
TEST_F(SocialConsolesScreen, TheGamepadWalksTheListAndTheHintsFollowTheSelection) {
    Controller.Scheme = QVTControlScheme::Gamepad;
    Chat.Script("chat-cy", {Invite(3, "chat-cy", "cy")});
    Open();
    // Only Cy has an invitation. The other two keep their resting order, friends before groups.
    ASSERT_THAT(Rows(), ElementsAre("chat-cy", "chat-bo", "club"));
    Selection::Set(View().Rows()[0]->Object());
    Step();
    User.Pad(GamepadButton::DpadUp);
    Step();
    EXPECT_EQ(Selection::Current(), View().Rows()[0]->Object()) << "nothing above the top";
    EXPECT_EQ(Labels["SocialConsoles_Invite"], "Lumora/Inputs/Join");
    // Two presses from row 0 reach row 2, the club, so the info hint changes from player to group.
    User.Pad(GamepadButton::DpadDown);
    User.Pad(GamepadButton::DpadDown);
    Step();
    EXPECT_EQ(Selection::Current(), View().Rows()[2]->Object());
    EXPECT_EQ(Labels["SocialConsoles_PlayerInfo"], "Lumora/Inputs/GroupInfo");
    EXPECT_EQ(Labels["SocialConsoles_Invite"], "Lumora/Inputs/Invite");
    EXPECT_EQ(View().ScrollTarget(), 0.0f) << "the bottom row";
    User.Pad(GamepadButton::DpadDown);
    Step();
    EXPECT_EQ(Selection::Current(), View().Rows()[2]->Object()) << "nothing below the bottom";
    User.Pad(GamepadButton::DpadUp);
    Step();
    // The expected targets fit 1 - index / (rows - 1): of three rows, the last gives 1 - 2/2 = 0
    // and the middle one 1 - 1/2 = 0.5.
    EXPECT_EQ(View().ScrollTarget(), 0.5f);
    EXPECT_EQ(Labels["SocialConsoles_PlayerInfo"], "Lumora/Inputs/PlayerInfo");
}

// With one row that division would be 0/0, so the case needs its own answer: 1, the top of the
// list.
TEST_F(SocialConsolesScreen, ASingleRowIsTheTopOfTheList) {
    Controller.Scheme = QVTControlScheme::Gamepad;
    Scripted.Standing["GetFriends"] = FriendsReply({"bo"});
    Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[]})";
    Open();
    ASSERT_THAT(Rows(), ElementsAre("chat-bo"));
    View().Rows()[0]->OnSelect();
    EXPECT_EQ(View().ScrollTarget(), 1.0f);
}

TEST_F(SocialConsolesScreen, AMessageThatIsNoInvitationSendsItsChatBehindTheInvitations) {
    Chat.Script("chat-cy", {Invite(3, "chat-cy", "cy")});
    Chat.Script("club", {Invite(1, "club", "bo")});
    Open();
    ASSERT_THAT(Rows(), ElementsAre("chat-cy", "club", "chat-bo"));
    // This text is stamped now, earlier than invitation 3 with its three minutes' lead, yet it
    // must count as the chat's latest message. Cy's row then falls behind the club's invitation
    // but stays ahead of Bo's chat, which has no message at all.
    ChatMessage text{.MsgId = 4,
                     .SenderId = "cy",
                     .MessageText = "hi",
                     .Timestamp = Clock::UtcNow(),
                     .MessageType = ChatMessageType::TextMessage,
                     .ChannelType = ChatMessageChannelType::Friend};
    Chat.Push("chat-cy", {text});
    Step();
    EXPECT_THAT(Rows(), ElementsAre("club", "chat-cy", "chat-bo"));
    EXPECT_EQ(std::ranges::count(VisibleTexts(), std::string("Join me in Corvanta!")), 1)
        << "the club's alone";
}

TEST_F(SocialConsolesScreen, RowsFollowTheFriendsAndGroupsWithoutAFriendOrGroupTheHintsHide) {
    Open();
    EXPECT_THAT(Rows(), ElementsAre("chat-bo", "chat-cy", "club"));
    Scripted.Standing["GetFriends"] = FriendsReply({"cy"});
    Friends().RequestFriendsDownload();
    Step(3);
    EXPECT_THAT(Rows(), ElementsAre("chat-cy", "club"));
    Scripted.Standing["GetFriends"] = FriendsReply({"cy", "bo"});
    Friends().RequestFriendsDownload();
    Step(3);
    // Checks just that the row is there, leaving its place in the list open.
    EXPECT_THAT(Rows(), Contains("chat-bo")) << "a friend removed and added again has a row again";

    Scripted.Standing["GetFriends"] = FriendsReply({});
    Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[]})";
    Friends().RequestFriendsDownload();
    // Friends and groups are fetched separately, so both must be asked for again before the list
    // can become empty.
    Hub.GroupsManager().GetGroupSummariesAsync();
    Step(3);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Hints["SocialConsoles_Invite"], false);
    EXPECT_EQ(Hints["SocialConsoles_PlayerInfo"], false);
    EXPECT_THAT(VisibleTexts(), Contains("Add friends to invite them to your games."));
}

// No chat is scripted, so the top row is Bo's with no invitation to join, and the action creates a
// game. Pushing another screen and popping it starts a new visit, which lifts the block on sending
// twice.
TEST_F(SocialConsolesScreen, InvitingTwiceInAVisitSendsOnceAndAnotherVisitMaySendAgain) {
    int asked = 0;
    Hub.LumoraClientApi()->Corvanta()->OnCreateGame = [&](const LumoraGameInviteBuilder&) { ++asked; };
    Open();
    Perform(LumoraInputAction::SocialConsoles_Invite);
    Perform(LumoraInputAction::SocialConsoles_Invite);
    EXPECT_EQ(asked, 1);
    Hub.ViewManager()->PushState(HubViewStateType::FriendInfo);
    Step();
    Hub.ViewManager()->PopState();
    Step(2);
    Perform(LumoraInputAction::SocialConsoles_Invite);
    EXPECT_EQ(asked, 2);
}

// The same action joins when the selected chat's latest message is someone else's invitation. Of
// rooms 2 and 3 the later one must be handed to the game.
TEST_F(SocialConsolesScreen, JoinRunsTheGamesAcceptWithTheLatestInvitationOrSaysWhyItCannot) {
    std::vector<std::string> accepted;
    Hub.LumoraClientApi()->Corvanta()->OnAcceptGameInvitation = [&](const BaseGameInvite& invite) {
        accepted.push_back(invite.GameRoomId);
    };
    Chat.Script("chat-cy", {Invite(2, "chat-cy", "cy"), Invite(3, "chat-cy", "cy")});
    Open();
    Perform(LumoraInputAction::SocialConsoles_Invite);
    EXPECT_THAT(accepted, ElementsAre("room-3"));
    EXPECT_THAT(Logged.Lines, Contains("Game Accepted!"));

    // From a platform that plays across devices only when both allow it, which this one does not.
    Chat.Push("chat-cy", {Invite(4, "chat-cy", "cy", DevicePlatform::Unknown)});
    Step();
    Perform(LumoraInputAction::SocialConsoles_Invite);
    // Still one entry: the refused invitation never reaches the game's accept callback, and a
    // popup explains why.
    EXPECT_THAT(accepted, ElementsAre("room-3"));
    ASSERT_TRUE(Hub.ViewManager()->LumoraPopup().IsOpen());
    EXPECT_EQ(Hub.ViewManager()->LumoraPopup().PopupName(), "CrossPlay Error Popup");
}

TEST_F(SocialConsolesScreen, TheSelectedChatsButtonsOpenItsRoomItsInfoOrANewGroup) {
    BindHubScreen<ChatroomConsoles>(Project());
    BindHubScreen<ChatInfo>(Project());
    BindHubScreen<SelectFriendsForChat>(Project());
    // With no invitations the rows rest as Bo, Cy and the club, so row 0 stands for a friend and
    // row 2 for a group. The info action must open a different screen for each, while the log
    // action opens the same one.
    const struct {
        int row;
        LumoraInputAction action;
        const char* opened;
    } cases[] = {{0, LumoraInputAction::SocialConsoles_PlayerInfo, "FriendInfo"},
                 {2, LumoraInputAction::SocialConsoles_PlayerInfo, "ChatInfo"},
                 {0, LumoraInputAction::SocialConsoles_InviteLog, "ChatroomConsoles"},
                 {2, LumoraInputAction::SocialConsoles_InviteLog, "ChatroomConsoles"},
                 {1, LumoraInputAction::SocialConsoles_NewGroup, "SelectFriendsForChat"}};
    Open();
    for (const auto& each : cases) {
        View().Rows()[each.row]->OnSelect();
        Perform(each.action);
        EXPECT_THAT(Stack(), ElementsAre("SocialConsoles", each.opened)) << ToString(each.action);
        // Popping returns to the list, so each case starts from the same stack.
        Hub.ViewManager()->PopState();
        Step(2);
    }
    Logged.Warnings.clear();
}

// Until the friends have come a chat that is no named group opens as a one-to-one chat, nameless.
TEST_F(SocialConsolesScreen, AChatOpensAlsoBeforeTheFriendsHaveCome) {
    BindHubScreen<ChatroomConsoles>(Project());
    // An OK reply without a friend list leaves the list null rather than empty, which is the state
    // under test. The group's empty name makes it a chat that can't be recognised as a named
    // group.
    Scripted.Standing["GetFriends"] = R"({"Status":"OK"})";
    Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":""}]})";
    Open();
    ASSERT_EQ(Friends().GetFriendsList(), nullptr);
    ASSERT_THAT(Rows(), ElementsAre("club"));
    View().Rows()[0]->OnSelect();
    Perform(LumoraInputAction::SocialConsoles_InviteLog);
    ASSERT_THAT(Stack(), ElementsAre("SocialConsoles", "ChatroomConsoles"));
    EXPECT_EQ(dynamic_cast<ChatroomConsoles*>(Hub.ViewManager()->PeekState())->GetPreviousChatId(), "club");
    EXPECT_THAT(Logged.Warnings, Not(Contains(HasSubstr("Can't find friend"))));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The members of a group come before its info; should they not, the controller must not stay dead.
TEST_F(SocialConsolesScreen, AFailedMemberFetchGivesTheControllerBackAndHidesTheSpinner) {
    Open();
    View().Rows()[2]->OnSelect();
    ASSERT_EQ(Labels["SocialConsoles_PlayerInfo"], "Lumora/Inputs/GroupInfo");
    // Clearing the groups and fetching only their summaries leaves the club without its members,
    // so opening its info has to ask for them and meets the queued failure.
    Hub.GroupsManager().ClearGroups();
    Scripted.Standing["GetGroups"] =
        R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"Railway club"}]})";
    Hub.GroupsManager().GetGroupSummariesAsync();
    Step(2);
    View().Rows()[2]->OnSelect();
    Scripted.QueueFailure("GetGroupMembers",
                          std::make_exception_ptr(HubErrorException({HubErrorType::GroupNotFound, "gone"})));
    Perform(LumoraInputAction::SocialConsoles_PlayerInfo);
    EXPECT_THAT(Logged.Errors, Contains(HasSubstr("the group's members did not come")));
    Logged.Errors.clear();
    // The actions must be registered again after the failure, Back among them, or the player could
    // neither retry nor leave.
    EXPECT_THAT(Controller.Callbacks, Contains(testing::Key("SocialConsoles_PlayerInfo")));
    EXPECT_THAT(Controller.Callbacks, Contains(testing::Key("SocialConsoles_Back")));
    EXPECT_FALSE(View()
                     .Object()
                     .GetComponent<UITools::BindingManager>()
                     ->GetObject("WaitingForDataSpinner")
                     .IsActive());
    EXPECT_THAT(Stack(), ElementsAre("SocialConsoles"));
}

// The sign-in code.

TEST_F(SocialConsolesScreen, TheCodeShowsAndIsRenewedWhenItRunsOut) {
    Scripted.Standing["AppRequestsRemoteLoginCode"] = CodeReply("K7Q2M9", TimeSpan::FromSeconds(30));
    Open();
    EXPECT_EQ(CodeShown(), "K7Q2M9");
    EXPECT_THAT(Json::Serialize(Scripted.Last("AppRequestsRemoteLoginCode")->Body),
                HasSubstr(R"("RemoteLoginCodeLength":6)"));
    // Made before the first code runs out and good for 90 seconds, so it still has about a minute
    // left when the count is checked and causes no third request.
    Scripted.Standing["AppRequestsRemoteLoginCode"] = CodeReply("P4X8N2", TimeSpan::FromSeconds(90));
    // At 29 of 30 seconds the first code is still valid; two seconds more take it past its expiry.
    StepSeconds(29);
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 1);
    StepSeconds(2);
    EXPECT_EQ(CodeShown(), "P4X8N2");
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 2);
}

TEST_F(SocialConsolesScreen, AFlaggedCodeIsReplacedAtOnceAndNothingShowsBeforeACleanOne) {
    Codes.BadWords = {"BADBAD"};
    // Five flagged replies come before the clean standing one, which makes the six requests
    // expected below.
    for (int i = 0; i < 5; ++i)
        Scripted.Queue("AppRequestsRemoteLoginCode", CodeReply("BADBAD", TimeSpan::FromMinutes(2)));
    // Replies that wait a frame spread the retries over several frames, so the screen can be
    // looked at while flagged codes are still coming in.
    Scripted.IsAnsweringNextFrame = true;
    Open();
    EXPECT_EQ(CodeShown(), "") << "no code yet, and never a flagged one";
    Step(5);
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 6)
        << "each flagged code is asked again at once";
    EXPECT_EQ(CodeShown(), "K7Q2M9");
    // A flagged code must not reach the log either.
    EXPECT_THAT(Logged.Lines, Not(Contains(HasSubstr("BADBAD"))));
}

TEST_F(SocialConsolesScreen, AFailedRequestAfterTheExpiryIsAskedAgainFiveSecondsLaterNotAtOnce) {
    Scripted.Standing["AppRequestsRemoteLoginCode"] = CodeReply("K7Q2M9", TimeSpan::FromSeconds(10));
    Open();
    ASSERT_EQ(CodeShown(), "K7Q2M9");
    // Without the standing reply, each renewal meets one of the queued failures.
    Scripted.Standing.erase("AppRequestsRemoteLoginCode");
    for (int i = 0; i < 3; ++i)
        Scripted.QueueFailure("AppRequestsRemoteLoginCode", std::make_exception_ptr(HubErrorException(
                                                                {HubErrorType::ServerError, "down"})));
    // Request 1 came on opening and request 2 failed at about 10 seconds, so the next is due at
    // about 15. The checks fall at 11, 14.5 and 16.5 seconds and expect 2, 2 and 3 requests.
    StepSeconds(11);
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 2);
    EXPECT_EQ(CodeShown(), "K7Q2M9") << "the last code stays shown";
    StepSeconds(3.5);
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 2) << "no sooner than five seconds";
    StepSeconds(2);
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 3);
    Logged.Errors.clear();
}

TEST_F(SocialConsolesScreen, LeavingTheScreenStopsTheCode) {
    Scripted.Standing["AppRequestsRemoteLoginCode"] = CodeReply("K7Q2M9", TimeSpan::FromSeconds(10));
    Open();
    Hub.CloseHub();
    Step();
    // Three times the code's lifetime passes after closing, so a renewal timer left running would
    // show up as a second request.
    StepSeconds(30);
    EXPECT_EQ(Scripted.CountOf("AppRequestsRemoteLoginCode"), 1);
}

/// The console social screen at the shapes it is shown in, with the longest names.
using SocialConsolesPictures = AtWindowShape<SocialConsolesScreen>;

TEST_P(SocialConsolesPictures, TheCardTheCodeAndTheChatsFit) {
    // The long names go in before Open, which reads Ada's profile for the sign-in and fills the
    // rows.
    People.Names["ada"] = "Wilhelmina Kettleborough-Fairweather";
    People.Names["bo"] = "Bartholomew Featherstonehaugh-Smythe";
    Chat.Script("chat-cy", {Invite(3, "chat-cy", "cy")});
    Open();
    FriendsHubTest::Picture("social-consoles", GetParam());
}

// Each shape runs the test once: wide 16:9, 4:3, and a tall window more than twice as high as it
// is wide.
INSTANTIATE_TEST_SUITE_P(Shapes, SocialConsolesPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
