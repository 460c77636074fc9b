#include "app/switches/Edition.h"
#include "core/data/Strings.h"
#include "engine/widgets/Selectable.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/chat/ChatroomConsoles.h"
#include "hub/social/chat/ChatroomConsolesUIBase.h"
#include "hub/social/chatinfo/ChatInfo.h"
#include "hub/social/chatinfo/ChatManagementUI.h"
#include "hub/social/chatinfo/CultureOrder.h"
#include "hub/social/chatinfo/SelectFriendsForChat.h"
#include "hub/social/chatinfo/SelectFriendsForChatUI.h"
#include "hub/social/friends/AddFriendPopup.h"
#include "hub/social/groups/CreateGroupConsoles.h"
#include "hub/social/groups/RemoveGroupMemberPopup.h"
#include "hub/social/invitations/LumoraClientApi.h"
#include "support/hub/FriendsHubTest.h"
#include "support/hub/ScriptedChatManager.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;
using testing::IsEmpty;

/// A controller that says the gamepad is in use.
class GamepadSupport : public RecordingControllerSupport {
public:
    QVTControlScheme GetCurrentControlScheme() const override { return QVTControlScheme::Gamepad; }
};

// The view must sit on an object that carries its own BindingManager, since the pointer is used
// unchecked.
UITools::BindingManager& UIOf(const Component& view) {
    return *view.Object().GetComponent<UITools::BindingManager>();
}
// Reads the text from the bound widget rather than from the model, so a test that uses it checks
// what is on screen. The binding must exist and be a BindText.
std::string TextOf(const Component& view, std::string_view binding) {
    return UIOf(view).GetBinding<UITools::BindText>(binding)->Widget().Value();
}
// Asks about the hierarchy and not just the object's own flag, so an element under a hidden parent
// counts as hidden.
bool Shows(const Component& view, std::string_view binding) {
    return UIOf(view).GetObject(binding).IsActiveInHierarchy();
}

/// A console build: Ada is in the group "Night Trains" with her friend Bo and with Zed and Émile, who are
/// not her friends; Cy is a friend outside the group.
class ConsoleGroup : public FriendsHubTest {
protected:
    explicit ConsoleGroup(EngineOptions options = {}) : FriendsHubTest(options) {
        // Controller, Chat and the other members below are complete before this body runs, so
        // their addresses can be handed out here. The controller is bound before the hub is
        // constructed and before a screen could ask for it.
        Project().BindInstance<ILumoraControllerInputSupport>(Controller);
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &Chat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud);
        BindHubScreen<ChatInfo>(Project());
        BindHubScreen<SelectFriendsForChat>(Project());
        BindHubScreen<ChatroomConsoles>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        // The names on the rows come from here, not from the group's reply, which repeats the id
        // as the display name: member "emile" is shown as "Émile". Bo's name is lower-case on
        // purpose, to give the sorting a mix of cases.
        People.Names = {{"ada", "Ada"}, {"bo", "bo"}, {"cy", "Cy"}, {"zed", "Zed"}, {"emile", "Émile"}};
        Scripted.Standing["GetGroups"] =
            R"({"Status":"OK","Groups":[{"GroupId":"g1","GroupName":"Night Trains","GroupDescription":""}]})";
        // The ids are in neither alphabetical nor displayed order, so a view that kept the
        // server's order would fail the tests that compare names.
        Scripted.Standing["GetGroupMembers"] = MembersReply({"zed", "ada", "emile", "bo"});
    }
    // The views must go while Controller, Chat and Prompts still exist. Members of this class are
    // destroyed before the base destructor runs, so leaving the teardown to the base would let
    // views reach objects that are gone. Root is then emptied so that the base finds nothing left
    // to destroy.
    ~ConsoleGroup() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
        Root = {};
    }

    // Gives each member its id as display name, so a test that expects "Zed" for "zed" also proves
    // that the profile was looked up.
    static std::string MembersReply(const std::vector<std::string>& ids) {
        Json::Array members;
        for (const std::string& id : ids)
            members.push_back(Json::Object{{"VellowayId", id}, {"DisplayName", id}});
        return Json::Serialize(Json::Object{{"Status", "OK"}, {"MemberList", members}});
    }

    // The friends reply is set before anything can ask for it, and the view is attached before the
    // sign-in. The download is requested once the player is signed in, with two steps for its
    // answer, and only then is the hub shown. Leaving child empty signs in an account without
    // child permissions; ChildPermissions{} signs in one that has them at their defaults.
    void SignInWithFriends(std::vector<std::string> friendIds = {"bo", "cy"},
                           std::optional<ChildPermissions> child = std::nullopt) {
        Scripted.Standing["GetFriends"] = FriendsReply(friendIds);
        AttachView();
        HubPlayerProfile ada{.VellowayId = "ada",
                             .PublicProfile =
                                 PublicProfileSummaryData{.VellowayId = "ada", .DisplayName = "Ada"},
                             .ChildPermissions = child};
        SignIn(ada);
        Step();
        Friends().RequestFriendsDownload();
        Step(2);
        Hub.ShowHub(HubTabType::Profile);
        Step();
    }
    /// On the group's chat-info screen, its members fetched from the server.
    ChatInfo& OpenInfo() {
        SignInWithFriends();
        auto* info = dynamic_cast<ChatInfo*>(Hub.ViewManager()->PushState(HubViewStateType::ChatInfo));
        EXPECT_TRUE(info);
        // Hooked up before Init, so that the prompts set while the screen loads are recorded too.
        info->OnOverrideKeyItemVisibility() = [this](LumoraInputAction action, bool isVisible) {
            Prompts[action] = isVisible;
        };
        info->Init("g1", std::nullopt);
        Step(2);
        return *info;
    }
    // Keeps the order of the rows, so callers can check the sorting and the contents in one
    // comparison.
    static std::vector<std::string> Names(const ChatManagementUI& view) {
        std::vector<std::string> names;
        for (const EditChatMemberPanel* row : view.Rows())
            names.push_back(TextOf(*row, "PlayerNameText"));
        return names;
    }
    // Throws for a missing row, so the test stops with the id in its message and callers can use
    // the reference without a check.
    static EditChatMemberPanel& RowOf(const ChatManagementUI& view, const std::string& id) {
        for (EditChatMemberPanel* row : view.Rows())
            if (row->GetVellowayId() == id)
                return *row;
        throw std::logic_error("No row for " + id);
    }
    // Actions travel by name: ToString gives the same kind of key, such as
    // "ChatroomConsoles_Join", that the tests look up in Controller.Callbacks.
    void Perform(LumoraInputAction action) { Controller.Perform(ToString(action)); }

    GamepadSupport Controller;
    ScriptedChatManager Chat;
    // The last visibility reported for an action. Reading with [] an action that was never
    // reported inserts it and gives false, the same as a hidden prompt.
    std::map<LumoraInputAction, bool> Prompts;
    // Being a member, it is in place before the constructor body builds the hub and stays until
    // after the destructor body has taken the views down.
    ConsoleEdition Console;
};

// Letters decide first, then accents, then case. "Éa" precedes "Emile" because a comes before m,
// whatever the accent; "Emile" precedes "émile" because the plain E wins although its case alone
// would put it second; "bo" precedes "Bo" because lower case goes first. Comparing bytes would
// instead put Bo, Emile and Zed ahead of bo, and both accented names last.
TEST(CultureOrder, NamesGoByTheirLettersBeforeCaseAndAccents) {
    std::vector<std::string> names = {"Zed", "émile", "bo", "Emile", "Bo", "Éa", "eve"};
    std::ranges::sort(names, PrecedesByCulture);
    EXPECT_THAT(names, ElementsAre("bo", "Bo", "Éa", "Emile", "émile", "eve", "Zed"));
}

// The reply lists zed, ada, emile, bo. Ada is taken out of the sorting and put on top, and the
// rest follow as bo, Émile, Zed.
TEST_F(ConsoleGroup, ThePlayerComesFirstAndTheOthersByNameAsTheLanguageSortsThem) {
    ChatInfo& info = OpenInfo();
    ChatManagementUI& view = *info.View();
    EXPECT_THAT(Names(view), ElementsAre("Ada", "bo", "Émile", "Zed"));
    EXPECT_EQ(TextOf(view, "ChatNameText"), "Night Trains");
    EXPECT_FALSE(Shows(view, "CreateChatButton"));
    EXPECT_TRUE(Shows(view, "LeaveChatButton"));
    EXPECT_FALSE(Shows(*view.Rows()[0], "RemoveFriendImage"));
    EXPECT_TRUE(Shows(*view.Rows()[1], "RemoveFriendImage"));
    // The player's own row holds the selection first; removing there does nothing.
    EXPECT_EQ(view.CurrentRow(), view.Rows()[0]);
    // The gamepad's selection is the row's object, while CurrentRow gives the row itself; the two
    // must agree or the keys would act on another row than the one highlighted.
    EXPECT_EQ(Controller.Selected, view.Rows()[0]->Object());
    EXPECT_FALSE(Prompts[LumoraInputAction::ChatInfo_Select]);
    Perform(LumoraInputAction::ChatInfo_Select);
    EXPECT_FALSE(info.RemovePopup()->IsOpen());
}

TEST_F(ConsoleGroup, OnlyAMemberWhoIsNotAFriendCanBeAskedForFriendship) {
    ChatInfo& info = OpenInfo();
    ChatManagementUI& view = *info.View();
    // Bo is already a friend. Both the hidden prompt and the key are checked, because hiding a
    // prompt does not by itself stop its action.
    RowOf(view, "bo").OnSelect();
    Step();
    EXPECT_FALSE(Prompts[LumoraInputAction::ChatInfo_AddFriend]);
    EXPECT_TRUE(Prompts[LumoraInputAction::ChatInfo_Select]);
    Perform(LumoraInputAction::ChatInfo_AddFriend);
    EXPECT_FALSE(info.FriendPopup()->IsOpen());

    RowOf(view, "zed").OnSelect();
    Step();
    EXPECT_TRUE(Prompts[LumoraInputAction::ChatInfo_AddFriend]);
    // Not on this console's platform, so no page of theirs is offered.
    EXPECT_FALSE(Controller.Callbacks.contains("ChatInfo_Profile"));
    Perform(LumoraInputAction::ChatInfo_AddFriend);
    Step();
    ASSERT_TRUE(info.FriendPopup()->IsOpen());
    EXPECT_EQ(info.FriendPopup()->FriendVellowayId(), "zed");
    // Raises the popup's accept event directly, with the friend's id and the message, in place of
    // typing and pressing the button.
    info.FriendPopup()->OnAcceptButtonPressed().Invoke("zed", "Hello");
    Step(2);
    ASSERT_EQ(Scripted.CountOf("PlayerSendsFriendRequestByVellowayId"), 1);
    EXPECT_EQ(Scripted.Last("PlayerSendsFriendRequestByVellowayId")->Body.at("FriendVellowayId"), "zed");
}

TEST_F(ConsoleGroup, ChildrenWithoutFriendsAllowedAskNobody) {
    // Signs in by itself because OpenInfo takes no child permissions. A ChildPermissions that is
    // present but left at its defaults does not allow friends.
    SignInWithFriends({"bo", "cy"}, ChildPermissions{});
    auto* info = dynamic_cast<ChatInfo*>(Hub.ViewManager()->PushState(HubViewStateType::ChatInfo));
    ASSERT_TRUE(info);
    info->Init("g1", std::nullopt);
    Step(2);
    RowOf(*info->View(), "zed").OnSelect();
    Perform(LumoraInputAction::ChatInfo_AddFriend);
    Step();
    // The accept event is raised without first asserting that the popup opened, so the sending
    // itself is held to the permission and not just the way to the popup.
    info->FriendPopup()->OnAcceptButtonPressed().Invoke("zed", "Hello");
    Step(2);
    EXPECT_EQ(Scripted.CountOf("PlayerSendsFriendRequestByVellowayId"), 0);
    EXPECT_FALSE(info->FriendPopup()->IsOpen());
}

TEST_F(ConsoleGroup, RemovingAMemberAsksFirstThenShowsTheMembersTheServerHasNow) {
    ChatInfo& info = OpenInfo();
    // Sign-in and opening the screen have already fetched members, so later fetches are counted
    // from this baseline.
    const int fetches = Scripted.CountOf("GetGroupMembers");
    RowOf(*info.View(), "zed").OnSelect();
    Perform(LumoraInputAction::ChatInfo_Select);
    Step();
    ASSERT_TRUE(info.RemovePopup()->IsOpen());
    EXPECT_EQ(info.RemovePopup()->Profile().VellowayId, "zed");
    info.RemovePopup()->m_OnCancelButtonPressed();
    Step();
    EXPECT_FALSE(info.RemovePopup()->IsOpen());
    EXPECT_EQ(Scripted.CountOf("DeleteGroupMember"), 0);

    RowOf(*info.View(), "zed").OnSelect();
    Perform(LumoraInputAction::ChatInfo_Select);
    Step();
    // Changed before the confirmation, so the fetch that follows the deletion finds zed gone.
    Scripted.Standing["GetGroupMembers"] = MembersReply({"ada", "emile", "bo"});
    // A second confirmation while the first is out is not another.
    Scripted.IsAnsweringNextFrame = true;
    // A copy, so both confirmations carry the same profile whatever the first one does to the
    // popup.
    const PublicProfileSummaryData zed = info.RemovePopup()->Profile();
    info.RemovePopup()->m_OnRemoveButtonPressed(zed);
    info.RemovePopup()->m_OnRemoveButtonPressed(zed);
    Step(4);
    ASSERT_EQ(Scripted.CountOf("DeleteGroupMember"), 1);
    EXPECT_EQ(Scripted.Last("DeleteGroupMember")->Body.at("MemberId"), "zed");
    // One fetch in total since the baseline: cancelling caused none, and the doubled confirmation
    // caused a single deletion with a single reload after it.
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), fetches + 1);
    EXPECT_THAT(Names(*info.View()), ElementsAre("Ada", "bo", "Émile"));
    // The lock taken while the request was out must be released, or the list would stay unusable
    // after a removal.
    EXPECT_FALSE(info.View()->IsUILocked());
}

TEST_F(ConsoleGroup, LeavingAsksFirstAndThenGoesToTheSocialTab) {
    OpenInfo();
    User.Press("LeaveChatButton");
    Step();
    User.Press("CancelButton");
    Step();
    EXPECT_EQ(TopType(), "ChatInfo");
    EXPECT_EQ(Scripted.CountOf("DeleteGroupMember"), 0);

    User.Press("LeaveChatButton");
    Step();
    User.Press("ConfirmButton");
    Step(3);
    ASSERT_EQ(Scripted.CountOf("DeleteGroupMember"), 1);
    // Leaving is the same request as removing a member, with the player's own id as MemberId.
    EXPECT_EQ(Scripted.Last("DeleteGroupMember")->Body.at("MemberId"), "ada");
    EXPECT_NE(TopType(), "ChatInfo");
}

TEST_F(ConsoleGroup, AFailedMemberFetchShowsTheErrorScreenAndClosingItLoadsAgain) {
    // Nothing is known of the group's members, not even from the download at sign-in.
    Scripted.Standing["GetGroupMembers"] = R"({"Status":"Error","HubErrorCode":14,"ErrorMessage":"gone"})";
    // Does not go through OpenInfo, since the failing reply has to be in place before the sign-in.
    SignInWithFriends();
    auto* info = dynamic_cast<ChatInfo*>(Hub.ViewManager()->PushState(HubViewStateType::ChatInfo));
    ASSERT_TRUE(info);
    info->Init("g1", std::nullopt);
    Step(2);
    ASSERT_EQ(TopType(), "HubError");
    // The chat-info screen is still there beneath the error screen. With no members known it shows
    // just the player, whose row does not depend on the reply.
    EXPECT_THAT(Names(*info->View()), ElementsAre("Ada"));

    // The server recovers before the error screen is closed, because closing it is what starts the
    // new fetch.
    Scripted.Standing["GetGroupMembers"] = MembersReply({"zed", "ada", "emile", "bo"});
    Hub.ViewManager()->PeekState()->OnBackButtonPressed();
    Step(3);
    ASSERT_EQ(TopType(), "ChatInfo");
    EXPECT_THAT(Names(*info->View()), ElementsAre("Ada", "bo", "Émile", "Zed"));
    // The failure was scripted, so the messages it logged are dropped rather than left for the end
    // of the test.
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The friend picker, from the chat-info screen.

TEST_F(ConsoleGroup, ThePickerTicksTheMembersAndAddsOnlyThoseNewToTheGroup) {
    // Di is not among the fixture's names and needs one before the sign-in downloads the friends.
    People.Names["di"] = "Di";
    Scripted.Standing["GetGroupMembers"] = MembersReply({"zed", "ada", "emile", "bo", "cy"});
    SignInWithFriends({"bo", "cy", "di"});
    auto* info = dynamic_cast<ChatInfo*>(Hub.ViewManager()->PushState(HubViewStateType::ChatInfo));
    ASSERT_TRUE(info);
    info->Init("g1", std::nullopt);
    Step(2);
    User.Press("AddUserToChatButton");
    Step(2);
    ASSERT_EQ(TopType(), "SelectFriendsForChat");
    auto& select = *dynamic_cast<SelectFriendsForChat*>(Hub.ViewManager()->PeekState());
    // One row for each friend, in the order bo, cy, di. Zed and Émile are members but not friends,
    // so they have no row; the row numbers used below rest on this.
    ASSERT_EQ(select.View()->Rows().size(), 3u);
    EXPECT_THAT(select.View()->GetSelectedFriendVellowayIds(), ElementsAre("bo", "cy"));

    // With only members ticked, and a second press while the first is still out, nothing is sent.
    const int fetches = Scripted.CountOf("GetGroupMembers");
    // Replies now wait for a later frame, which leaves the first press unanswered when the second
    // arrives. It stays set for the rest of the test, so the second pair of presses meets the same
    // conditions.
    Scripted.IsAnsweringNextFrame = true;
    select.OnFriendsSelectedButtonPressed();
    select.OnFriendsSelectedButtonPressed();
    Step(4);
    EXPECT_EQ(Scripted.CountOf("AddGroupMember"), 0);
    ASSERT_EQ(TopType(), "ChatInfo");
    // The chat-info screen asked the server again.
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), fetches + 2);

    User.Press("AddUserToChatButton");
    Step(2);
    auto& again = *dynamic_cast<SelectFriendsForChat*>(Hub.ViewManager()->PeekState());
    again.View()->Rows()[0]->SetPlayerIncludedInChat(false); // Bo stays in the group all the same.
    again.View()->Rows()[2]->SetPlayerIncludedInChat(true);
    // The picker's own look at the members, then the server's list once Di is in.
    Scripted.Queue("GetGroupMembers", MembersReply({"zed", "ada", "emile", "bo", "cy"}));
    // The queued reply is used up by the first fetch, and later ones get this standing reply. The
    // order matters: if the picker's look already listed di, she would not be new and no request
    // would go out.
    Scripted.Standing["GetGroupMembers"] = MembersReply({"zed", "ada", "emile", "bo", "cy", "di"});
    again.OnFriendsSelectedButtonPressed();
    again.OnFriendsSelectedButtonPressed();
    Step(6);
    ASSERT_EQ(Scripted.CountOf("AddGroupMember"), 1);
    // Ticked are cy and di, since bo was unticked. Cy is already a member and drops out, which
    // leaves di alone.
    EXPECT_EQ(Json::Serialize(Scripted.Last("AddGroupMember")->Body.at("MemberList")), R"(["di"])");
    EXPECT_EQ(Scripted.CountOf("DeleteGroupMember"), 0);
    ASSERT_EQ(TopType(), "ChatInfo");
    EXPECT_THAT(Names(*info->View()), ElementsAre("Ada", "bo", "Cy", "Di", "Émile", "Zed"));
}

TEST_F(ConsoleGroup, OneTickedFriendOpensTheChatWithThem) {
    OpenInfo();
    User.Press("AddUserToChatButton");
    Step(2);
    auto& select = *dynamic_cast<SelectFriendsForChat*>(Hub.ViewManager()->PeekState());
    // Bo starts ticked as a member. Unticking him first leaves nobody ticked, so the Select key,
    // which toggles the row holding the selection, ends with just bo.
    select.View()->Rows()[0]->SetPlayerIncludedInChat(false);
    Perform(LumoraInputAction::SelectFriendsForChat_Select);
    EXPECT_THAT(select.View()->GetSelectedFriendVellowayIds(), ElementsAre("bo"));
    select.OnFriendsSelectedButtonPressed();
    Step(2);
    // A single ticked friend leads to the chat with him, unlike the two ticked members in the test
    // above, which led back to the group. Nothing is sent to the group.
    ASSERT_EQ(TopType(), "ChatroomConsoles");
    EXPECT_EQ(TextOf(*dynamic_cast<ChatroomConsoles*>(Hub.ViewManager()->PeekState())->View(), "ChatName"),
              "bo");
    EXPECT_EQ(Scripted.CountOf("AddGroupMember"), 0);
}

TEST_F(ConsoleGroup, GoingBackFromThePickerShowsTheMembersHeldBefore) {
    OpenInfo();
    // Taken before the picker opens, so the equality below covers both opening the picker and
    // going back from it.
    const int fetches = Scripted.CountOf("GetGroupMembers");
    User.Press("AddUserToChatButton");
    Step(2);
    Perform(LumoraInputAction::SelectFriendsForChat_Back);
    Step(2);
    ASSERT_EQ(TopType(), "ChatInfo");
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), fetches);
    EXPECT_THAT(Names(*dynamic_cast<ChatInfo*>(Hub.ViewManager()->PeekState())->View()),
                ElementsAre("Ada", "bo", "Émile", "Zed"));
}

TEST_F(ConsoleGroup, WithASingleFriendTheGamepadGoesFromTheRowToTheConfirmationAndTheListStaysAtTheTop) {
    SignInWithFriends({"bo"});
    auto* select = dynamic_cast<SelectFriendsForChat*>(
        Hub.ViewManager()->PushState(HubViewStateType::SelectFriendsForChat));
    ASSERT_TRUE(select);
    // The picker is pushed directly, without a chat-info screen beneath it.
    select->Init(true, std::nullopt, "");
    Step(2);
    SelectFriendsForChatUI& view = *select->View();
    ASSERT_EQ(view.Rows().size(), 1u);
    Selectable* row = view.Rows()[0]->MemberPanelNavButton();
    Selectable* done = UIOf(view).GetObject("DoneButton").GetComponent<Selectable>();
    ASSERT_TRUE(row && done);
    // With one row, that row is both first and last: nothing lies above it, and below it comes the
    // confirmation button, which links back up. Without these links the gamepad could not reach
    // the button or return from it.
    EXPECT_EQ(row->Links.Down.Get(), done);
    EXPECT_EQ(row->Links.Up.Get(), nullptr);
    EXPECT_EQ(done->Links.Up.Get(), row);
    EXPECT_EQ(view.CurrentRow(), view.Rows()[0]);
    // A target of 1 is the top of the list and 0 the foot. The lone row would fit either, and the
    // top must win.
    EXPECT_EQ(view.ScrollTarget(), 1.f);
}

TEST_F(ConsoleGroup, SeveralFriendsPickedForANewGroupReplaceTheCreateScreensMembers) {
    // The fixture does not bind this screen, so it has to be bound before it is pushed.
    BindHubScreen<CreateGroupConsoles>(Project());
    SignInWithFriends({"bo", "cy"});
    auto* create = dynamic_cast<CreateGroupConsoles*>(
        Hub.ViewManager()->PushState(HubViewStateType::CreateGroupConsoles));
    ASSERT_TRUE(create);
    // The new group begins with the player alone.
    create->Init(std::vector<std::string>{"ada"});
    Step(2);
    User.Press("AddUserToChatButton");
    Step(2);
    ASSERT_EQ(TopType(), "SelectFriendsForChat");
    auto& select = *dynamic_cast<SelectFriendsForChat*>(Hub.ViewManager()->PeekState());
    for (CreateChatMemberPanel* row : select.View()->Rows())
        row->SetPlayerIncludedInChat(true);
    select.OnFriendsSelectedButtonPressed();
    Step(3);
    ASSERT_EQ(TopType(), "CreateGroupConsoles");
    std::vector<std::string> ids;
    for (const PublicProfileSummaryData& profile : create->Profiles())
        ids.push_back(profile.VellowayId);
    // The picked friends join the player in the create screen's list, and the player appears once,
    // not again for having been there before the picker opened.
    EXPECT_THAT(ids, ElementsAre("ada", "bo", "cy"));
}

// The console chat room.

/// Bo's chat on a console, whose history the test scripts.
class ConsoleChatroom : public ConsoleGroup {
protected:
    explicit ConsoleChatroom(EngineOptions options = {}) : ConsoleGroup(options) {}

    // Text and channel are the same in each message, so tests tell messages apart by MsgId, sender
    // and type.
    static ChatMessage Message(int id, const std::string& sender, ChatMessageType type) {
        return {.MsgId = id,
                .SenderId = sender,
                .MessageText = "Hello",
                .Timestamp = Clock::UtcNow(),
                .MessageType = type,
                .ChannelType = ChatMessageChannelType::Friend};
    }
    // The id also names the game room: Invite(1, "bo") belongs to "room-1". A lobby reply must use
    // that GameId for the invitation to match an active game.
    static ChatMessage Invite(int id, const std::string& sender,
                              VellowayHubGame game = VellowayHubGame::Corvanta) {
        ChatMessage message = Message(id, sender, ChatMessageType::GameInvite);
        const BaseGameInvite invite{.GameInviteIsFor = game,
                                    .PlatformSentFrom = DeviceInfo::GetDevicePlatform(),
                                    .ChatChannelId = "chat-bo",
                                    .GameRoomId = "room-" + std::to_string(id),
                                    .MessageLocTag =
                                        "Lumora/Social/Conversation/GameInvitation/" + ToString(game),
                                    .InviterName = sender,
                                    .SenderVellowayId = sender};
        // The invitation travels as JSON inside an ordinary chat message, which is also what lets
        // a test alter it as text.
        message.MetadataJson = invite.ToJson();
        return message;
    }
    // Opens Bo's private chat. A history meant to be there from the start has to be scripted
    // before this call; what comes later is pushed.
    ChatroomConsoles& OpenRoom() {
        SignInWithFriends();
        auto* room =
            dynamic_cast<ChatroomConsoles*>(Hub.ViewManager()->PushState(HubViewStateType::ChatroomConsoles));
        EXPECT_TRUE(room);
        room->OnOverrideKeyItemVisibility() = [this](LumoraInputAction action, bool isVisible) {
            Prompts[action] = isVisible;
        };
        room->SetupChatScreen(false, "chat-bo", "bo", "bo");
        Step(3);
        return *room;
    }
    static std::vector<int> Ids(const ChatroomConsoles& room) {
        std::vector<int> ids;
        for (const ChatRowBase* row : room.View()->Messages())
            ids.push_back(row->GetChatMessage().MsgId);
        return ids;
    }
    // The gamepad's links run between the rows' join buttons, not between the rows themselves.
    static Selectable* ButtonOf(const ChatRowBase& row) {
        return UIOf(row).GetObject("JoinGameButton").GetComponent<Selectable>();
    }
};

TEST_F(ConsoleChatroom, OnlyInvitationsToThisGameMakeRowsLinkedForTheGamepad) {
    Chat.Script("chat-bo", {Message(0, "bo", ChatMessageType::TextMessage), Invite(1, "bo"),
                            Message(2, "bo", ChatMessageType::SystemMessage),
                            Invite(3, "bo", VellowayHubGame::Vossel), Invite(4, "ada"), Invite(5, "bo")});
    ChatroomConsoles& room = OpenRoom();
    // Message 0 is plain text, 2 a system message and 3 an invitation to another game, so none of
    // them makes a row. The player's own invitation, 4, does. The check is an ASSERT because the
    // lines below index three rows.
    ASSERT_THAT(Ids(room), ElementsAre(1, 4, 5));
    const auto& rows = room.View()->Messages();
    // The links form a chain with open ends: up from the first row and down from the last lead
    // nowhere, rather than wrapping round.
    EXPECT_EQ(ButtonOf(*rows[0])->Links.Up.Get(), nullptr);
    EXPECT_EQ(ButtonOf(*rows[0])->Links.Down.Get(), ButtonOf(*rows[1]));
    EXPECT_EQ(ButtonOf(*rows[1])->Links.Up.Get(), ButtonOf(*rows[0]));
    EXPECT_EQ(ButtonOf(*rows[2])->Links.Down.Get(), nullptr);
    // The latest holds the selection, and the Join key shows as it can be used.
    EXPECT_EQ(dynamic_cast<const ChatRowBase*>(room.CurrentGameInvite()), rows[2]);
    EXPECT_EQ(Controller.Selected, rows[2]->Object());
    // Compared with CanJoinGame instead of a fixed value, since this test scripts no lobby state;
    // the prompt has to agree with the row either way.
    EXPECT_EQ(Prompts[LumoraInputAction::ChatroomConsoles_Join], room.CurrentGameInvite()->CanJoinGame());
    // Selected by the gamepad, the list glides to the foot, where the latest is.
    EXPECT_EQ(room.ConsoleView()->ScrollTarget(), 0.f);

    // Pushed text makes no row either.
    Chat.Push("chat-bo", {Message(6, "bo", ChatMessageType::TextMessage), Invite(7, "bo")});
    Step(2);
    // Message 6 is passed over and 7 is added at the end, with the existing rows kept in place.
    EXPECT_THAT(Ids(room), ElementsAre(1, 4, 5, 7));
}

TEST_F(ConsoleChatroom, JoinAcceptsTheSelectedInvitationAndDoesNothingWithoutOne) {
    std::vector<std::string> accepted;
    Hub.LumoraClientApi()->Corvanta()->OnAcceptGameInvitation = [&](const BaseGameInvite& invite) {
        accepted.push_back(invite.GameRoomId);
    };
    // Answers within the call itself. The lobby's GameId matches the room of Invite(0), and the
    // game is active, which makes that invitation joinable.
    Hub.LumoraClientApi()->Corvanta()->GetStateOfLobbies = [](const std::string&, auto onSuccess, auto) {
        onSuccess(std::vector<CorvantaLobby>{
            {.GameId = "room-0", .UserDisplayNames = {"bo"}, .IsGameActive = true}});
    };
    ChatroomConsoles& room = OpenRoom();
    // The room is still empty, so there is no current invitation for the key to accept.
    Perform(LumoraInputAction::ChatroomConsoles_Join);
    EXPECT_THAT(accepted, IsEmpty());

    Chat.Push("chat-bo", {Invite(0, "bo")});
    Step(2);
    ASSERT_TRUE(room.CurrentGameInvite());
    ASSERT_TRUE(room.CurrentGameInvite()->CanJoinGame());
    EXPECT_EQ(room.ConsoleView()->ScrollTarget(), 1.f); // A single row is the top.
    Perform(LumoraInputAction::ChatroomConsoles_Join);
    EXPECT_THAT(accepted, ElementsAre("room-0"));

    // One from a platform that this device cannot play with without cross-play is refused with a word.
    ChatMessage elsewhere = Invite(1, "bo");
    // Swaps the platform's name in the JSON text, leaving the rest of the invitation as Invite
    // built it.
    elsewhere.MetadataJson =
        Strings::Replace(*elsewhere.MetadataJson, ToString(DeviceInfo::GetDevicePlatform()), "Unknown");
    // Replaced before the push, so the new row finds "room-1" active when it asks.
    Hub.LumoraClientApi()->Corvanta()->GetStateOfLobbies = [](const std::string&, auto onSuccess, auto) {
        onSuccess(std::vector<CorvantaLobby>{
            {.GameId = "room-1", .UserDisplayNames = {"bo"}, .IsGameActive = true}});
    };
    Chat.Push("chat-bo", {elsewhere});
    Step(2);
    // The invitation still counts as joinable and the key stays usable. The refusal comes when the
    // key is pressed, with a popup, and the accepted list keeps its single entry.
    ASSERT_TRUE(room.CurrentGameInvite() && room.CurrentGameInvite()->CanJoinGame());
    Perform(LumoraInputAction::ChatroomConsoles_Join);
    EXPECT_THAT(accepted, ElementsAre("room-0"));
    ASSERT_TRUE(Hub.ViewManager()->LumoraPopup().IsOpen());
    EXPECT_EQ(Hub.ViewManager()->LumoraPopup().PopupName(), "CrossPlay Error Popup");
}

TEST_F(ConsoleChatroom, ANewGameIsOfferedOnceAVisitAndAGameWithoutOneLeavesTheKeyUsable) {
    std::vector<std::vector<std::string>> asked;
    ChatroomConsoles& room = OpenRoom();
    // No OnCreateGame handler is set yet, so this press reaches nobody. It must not use up the
    // visit's one offer, or the presses below would do nothing.
    Perform(LumoraInputAction::ChatroomConsoles_Invite);
    Step();
    EXPECT_THAT(asked, IsEmpty());

    Hub.LumoraClientApi()->Corvanta()->OnCreateGame = [&](const LumoraGameInviteBuilder& builder) {
        asked.push_back(builder.InvitedVellowayIds);
    };
    // Two presses in the same visit give one offer. Its invited ids include the player as well as
    // the friend.
    Perform(LumoraInputAction::ChatroomConsoles_Invite);
    Perform(LumoraInputAction::ChatroomConsoles_Invite);
    Step(2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], ElementsAre("ada", "bo"));

    // A visit to the friend's info and back is a new visit.
    Perform(LumoraInputAction::ChatroomConsoles_Back);
    Step();
    auto* again =
        dynamic_cast<ChatroomConsoles*>(Hub.ViewManager()->PushState(HubViewStateType::ChatroomConsoles));
    // Pushing the screen again gives back the same object, so room stays valid and whatever it
    // remembers of the earlier visit must be reset. SetupChatScreen runs again before the key is
    // tried.
    ASSERT_EQ(again, &room);
    room.SetupChatScreen(false, "chat-bo", "bo", "bo");
    Step(2);
    Perform(LumoraInputAction::ChatroomConsoles_Invite);
    Step(2);
    EXPECT_EQ(asked.size(), 2u);
    Logged.Warnings.clear();
}

TEST_F(ConsoleChatroom, InAGroupThePlayerInfoKeyOpensTheChatInfoScreen) {
    SignInWithFriends();
    auto* room =
        dynamic_cast<ChatroomConsoles*>(Hub.ViewManager()->PushState(HubViewStateType::ChatroomConsoles));
    ASSERT_TRUE(room);
    // Opened by hand because OpenRoom always opens Bo's chat; here the first argument is true and
    // the id is the group's.
    room->SetupChatScreen(true, "g1", "Night Trains", "");
    Step(3);
    Perform(LumoraInputAction::ChatroomConsoles_PlayerInfo);
    Step(3);
    ASSERT_EQ(TopType(), "ChatInfo");
    EXPECT_THAT(Names(*dynamic_cast<ChatInfo*>(Hub.ViewManager()->PeekState())->View()),
                ElementsAre("Ada", "bo", "Émile", "Zed"));
    // Back in the room, its keys are its own again.
    Perform(LumoraInputAction::ChatInfo_Back);
    Step(2);
    EXPECT_EQ(TopType(), "ChatroomConsoles");
    EXPECT_TRUE(Controller.Callbacks.contains("ChatroomConsoles_Join"));
}

class ConsolePictures : public ConsoleChatroom, public testing::WithParamInterface<glm::ivec2> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already
    // choose the window size here.
    ConsolePictures() : ConsoleChatroom({.WindowSize = GetParam(), .IsHeadless = true}) {
        // A long name in place of "Zed", to strain the width of a member row. It is set after the
        // base constructor has filled the names and before the sign-in.
        People.Names["zed"] = "Wilhelmina Kettleborough-Fairweather";
    }
};

TEST_P(ConsolePictures, TheChatInfoScreenThePickerAndTheChatRoomFit) {
    // Set before the room opens. Invite(1) and Invite(2) belong to "room-1" and "room-2", so both
    // rows have an active lobby, one with two players and one with a single player.
    Hub.LumoraClientApi()->Corvanta()->GetStateOfLobbies = [](const std::string&, auto onSuccess, auto) {
        onSuccess(std::vector<CorvantaLobby>{
            {.GameId = "room-1", .UserDisplayNames = {"bo", "Cy"}, .IsGameActive = true},
            {.GameId = "room-2", .UserDisplayNames = {"Ada"}, .IsGameActive = true}});
    };
    Chat.Script("chat-bo",
                {Message(0, "bo", ChatMessageType::TextMessage), Invite(1, "bo"), Invite(2, "ada")});
    OpenRoom();
    Picture("console-chatroom", GetParam());

    // Pushed on top of the open chat room, and the picker is then opened from it by its button, so
    // one run passes through the three screens.
    auto* info = dynamic_cast<ChatInfo*>(Hub.ViewManager()->PushState(HubViewStateType::ChatInfo));
    ASSERT_TRUE(info);
    info->Init("g1", std::nullopt);
    Step(2);
    Picture("console-chatinfo", GetParam());

    User.Press("AddUserToChatButton");
    Step(2);
    Picture("console-selectfriends", GetParam());
}

// A wide 16:9 window, a narrower 4:3 one and a tall portrait one, so that layouts are tried both
// wider than high and higher than wide.
INSTANTIATE_TEST_SUITE_P(Shapes, ConsolePictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
