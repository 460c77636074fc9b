#include "app/switches/Edition.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/values/HubError.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chatinfo/ChatManagementUI.h"
#include "hub/social/chatinfo/NewChatPopup.h"
#include "hub/social/friends/AddFriendPopup.h"
#include "hub/social/groups/CreateGroup.h"
#include "hub/social/groups/CreateGroupConsoles.h"
#include "hub/social/groups/GroupInfo.h"
#include "hub/social/groups/GroupInfoUI.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/groups/RemoveGroupMemberPopup.h"
#include "hub/social/social/Social.h"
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
using testing::IsEmpty;
using testing::Not;

/// Ada with her friends Zed and anna, in the group "Railway club" ("club") with Zed and Dee, who is no
/// friend and whom Ada has asked already.
class GroupScreens : public FriendsHubTest {
protected:
    explicit GroupScreens(EngineOptions options = {}) : FriendsHubTest(options) {
        Names.BadWords = {"Scoundrels"};
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &FriendsChat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud, &Names);
        Project().Unbind<HubViewState>(HubViewStateType::Social);
        BindHubScreen<Social>(Project());
        BindHubScreen<GroupInfo>(Project());
        BindHubScreen<CreateGroup>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        People.Names = {{"ada", "Ada"}, {"zed", "Zed"}, {"anna", "anna"}, {"dee", "Dee"}};
        Scripted.Standing["GetFriends"] = FriendsReply({"zed", "anna"});
        Scripted.Standing["PlayerRequestsFriendRequests"] =
            RequestsReply({Record("r-dee", "FriendRequestSent", "dee", "Pending")});
        Scripted.Standing["GetGroups"] =
            R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"Railway club","GroupDescription":"",)"
            R"("LastUnreadMsgId":0}]})";
        Scripted.Standing["GetGroupMembers"] = MembersReply({"ada", "zed", "dee"});
        Scripted.Standing["CreateNewGroup"] = R"({"Status":"OK","NewGroupId":"new-group"})";
    }

    std::string MembersReply(const std::vector<std::string>& ids) {
        Json::Array members;
        for (const std::string& id : ids)
            members.push_back(
                Json::Object{{"VellowayId", id}, {"DisplayName", People.ProfileOf(id).DisplayName}});
        return Json::Serialize(Json::Object{{"Status", "OK"}, {"MemberList", members}});
    }

    void SignInWithFriendsAndGroups(std::optional<ChildPermissions> child = std::nullopt) {
        AttachView();
        HubPlayerProfile ada{.VellowayId = "ada", .ChildPermissions = child};
        ada.PublicProfile = People.ProfileOf("ada");
        SignIn(ada);
        // Opening the hub asks a child's permissions again; the server answers with the same token.
        const ILumoraCloudTokenProvider* tokens = Hub.CloudTokenProvider();
        Scripted.Standing["LoginWithToken"] =
            fmt::format(R"({{"Status":"OK","Token":"{0}"}})", tokens ? tokens->Token() : "");
        Step();
        Friends().RequestFriendsDownload();
        Step(3);
        Hub.ShowHub(HubTabType::Profile);
        Step();
    }

    /// The club's screen, with the member list the opener knows, if any.
    GroupInfo& OpenGroup(std::optional<std::vector<std::string>> members = std::nullopt) {
        if (!Root)
            SignInWithFriendsAndGroups();
        auto* screen = dynamic_cast<GroupInfo*>(Hub.ViewManager()->PushState(HubViewStateType::GroupInfo));
        EXPECT_NE(screen, nullptr);
        screen->SetupGroupInfoUI("club", members);
        Step(2);
        return *screen;
    }

    CreateGroup& OpenCreate(std::vector<std::string> chosen) {
        if (!Root)
            SignInWithFriendsAndGroups();
        auto* screen =
            dynamic_cast<CreateGroup*>(Hub.ViewManager()->PushState(HubViewStateType::CreateGroup));
        EXPECT_NE(screen, nullptr);
        screen->AddMembers(chosen);
        Step(2);
        return *screen;
    }

    GroupInfoUI& View() {
        IHubViewState* top = Hub.ViewManager()->PeekState();
        if (auto* info = dynamic_cast<GroupInfo*>(top))
            return *info->View();
        return *dynamic_cast<CreateGroup*>(top)->View();
    }
    UITools::BindingManager& UI() { return *View().Object().GetComponent<UITools::BindingManager>(); }
    static UITools::BindingManager& UIOf(const Component& row) {
        return *row.Object().GetComponent<UITools::BindingManager>();
    }

    /// Each member row as a person reads it: the name, then "-" for a remove control and "+" for a usable
    /// friend-request button, "(+)" for one that is shown but not usable.
    std::vector<std::string> Members() {
        std::vector<std::pair<int, std::string>> placed;
        for (const AddToChatPanelBase* row : View().Rows().Values()) {
            UITools::BindingManager& ui = UIOf(*row);
            std::string shown = ui.GetBinding<UITools::BindText>("PlayerNameText")->Widget().Value();
            if (ui.GetObject("RemovePlayerButton").IsActive())
                shown += " -";
            if (ui.GetObject("AddFriendButton").IsActive())
                shown += ui.GetBinding<UITools::BindButton>("AddFriendButton")->Widget().IsInteractable()
                             ? " +"
                             : " (+)";
            placed.emplace_back(row->Object().SiblingIndex(), shown);
        }
        std::ranges::sort(placed);
        std::vector<std::string> rows;
        for (const auto& [index, row] : placed)
            rows.push_back(row);
        return rows;
    }
    AddToChatPanelBase& RowOf(const std::string& id) { return **View().Rows().Find(id); }
    bool CanCreate() {
        return UI().GetBinding<UITools::BindButton>("CreateButton")->Widget().IsInteractable();
    }

    RefusedWords Names;
};

// Showing a group.

TEST_F(GroupScreens, AGroupShowsThePlayerFirstThenWhoIsNoFriendCanBeAskedUnlessAskedAlready) {
    People.Names["anna"] = "anna";
    Scripted.Standing["PlayerRequestsFriendRequests"] =
        RequestsReply({Record("r-dee", "FriendRequestSent", "dee", "Pending"),
                       Record("r-eve", "FriendRequestSent", "eve", "Ignored")});
    People.Unknown = {"gone"};
    OpenGroup(std::vector<std::string>{"ada", "zed", "dee", "eve", "cy", "gone"});
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), 1)
        << "only the download at sign-in: the list given is used";
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "Dee - (+)", "Player eve - (+)", "Player cy - +"));
    EXPECT_THAT(VisibleTexts(), Contains("Railway club"));
    EXPECT_FALSE(UI().GetObject("CreateButton").IsActive());
    EXPECT_TRUE(UI().GetObject("LeaveButton").IsActive());
    EXPECT_FALSE(UI().GetObject("GroupNameEditParent").IsActive()) << "a group is not renamed";
}

TEST_F(GroupScreens, WithoutAListTheMembersComeFromTheGroupsManager) {
    SignInWithFriendsAndGroups();
    Scripted.Standing["GetGroupMembers"] = MembersReply({"ada", "zed"});
    OpenGroup();
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), 1) << "the manager's list from sign-in";
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "Dee - (+)"));
}

// The hub may close while the picker still waits for the friends' profiles, and the screens' popups go with
// it: their answer then lists nobody on either screen's picker.
TEST_F(GroupScreens, TheHubClosedWhileThePickerWaitsForProfilesListsNobody) {
    for (const bool isCreating : {false, true}) {
        SCOPED_TRACE(isCreating ? "CreateGroup" : "GroupInfo");
        if (isCreating)
            OpenCreate({"zed"});
        else
            OpenGroup();
        People.Hold = Promise<>();
        User.Press("AddMemberButton");
        Step(2);
        Root.Destroy();
        Step();
        Root = {};
        People.Hold->SetResult();
        People.Hold.reset();
        Step(2);
        EXPECT_THAT(VisibleTexts(), IsEmpty());
    }
}

TEST_F(GroupScreens, AddingSendsOnlyTheNewlyTickedAndShowsThemAmongTheMembers) {
    OpenGroup();
    User.Press("AddMemberButton");
    Step(2);
    EXPECT_THAT(VisibleTexts(), Contains("Already in the group")) << "Zed";
    User.Press("DoneButton");
    Step(2);
    EXPECT_EQ(Scripted.CountOf("AddGroupMember"), 0) << "only members ticked: nothing to send";
    EXPECT_THAT(Stack(), ElementsAre("Profile", "GroupInfo"));

    User.Press("AddMemberButton");
    Step(2);
    User.Press("PlusPlayerToggle");
    User.Press("DoneButton");
    Step(3);
    ASSERT_EQ(Scripted.CountOf("AddGroupMember"), 1);
    EXPECT_EQ(Json::Serialize(Scripted.Last("AddGroupMember")->Body.at("MemberList")), R"(["anna"])");
    EXPECT_THAT(Stack(), ElementsAre("Profile", "GroupInfo"));
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "Dee - (+)", "anna -"));
}

// Taking a member out.

TEST_F(GroupScreens, RemovingAsksFirstAndThenShowsTheMembersLeft) {
    GroupInfo& screen = OpenGroup();
    RowOf("zed").OnPlayerToggledCB(false);
    Step(2);
    ASSERT_TRUE(screen.RemovePopup()->IsOpen());
    EXPECT_THAT(VisibleTexts(), Contains("Zed"));
    User.Press("CancelButton");
    Step();
    EXPECT_FALSE(screen.RemovePopup()->IsOpen());
    EXPECT_EQ(Scripted.CountOf("DeleteGroupMember"), 0);

    RowOf("zed").OnPlayerToggledCB(false);
    Step(2);
    User.Press("RemoveButton");
    Step(3);
    ASSERT_EQ(Scripted.CountOf("DeleteGroupMember"), 1);
    EXPECT_EQ(Scripted.Last("DeleteGroupMember")->Body.at("MemberId"), "zed");
    EXPECT_EQ(Scripted.Last("DeleteGroupMember")->Body.at("GroupId"), "club");
    EXPECT_THAT(Members(), ElementsAre("Ada", "Dee - (+)")) << "the current members, without a download";
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), 1);
    EXPECT_THAT(Stack(), ElementsAre("Profile", "GroupInfo"));
}

TEST_F(GroupScreens, AFailedRemovalShowsTheErrorScreenAndThenTheGroupAgain) {
    GroupInfo& screen = OpenGroup();
    Scripted.QueueFailure("DeleteGroupMember",
                          std::make_exception_ptr(HubErrorException({HubErrorType::GroupNotFound, "gone"})));
    RowOf("zed").OnPlayerToggledCB(false);
    Step(2);
    User.Press("RemoveButton");
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile", "GroupInfo", "HubError"));
    EXPECT_THAT(Logged.Errors, Contains("Hub Error: GroupNotFound gone"));
    Logged.Errors.clear();
    Hub.ViewManager()->PopState();
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile", "GroupInfo"));
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "Dee - (+)"));
    EXPECT_FALSE(screen.RemovePopup()->IsOpen());
}

// Asking a member for friendship.

TEST_F(GroupScreens, AFriendRequestLeavesOnlyWithTheParentsLeave) {
    const struct {
        const char* what;
        std::optional<ChildPermissions> child;
        int sent;
    } cases[] = {{"adult", std::nullopt, 1},
                 {"child without friends", ChildPermissions{.Permissions = {{"Lumora.Friends", false}}}, 0},
                 {"child with friends", ChildPermissions{.Permissions = {{"Lumora.Friends", true}}}, 1}};
    for (const auto& each : cases) {
        SignInWithFriendsAndGroups(each.child);
        Scripted.Standing["PlayerRequestsFriendRequests"] = R"({"Status":"OK","FriendRequests":[]})";
        Friends().RequestFriendsDownload();
        Step(2);
        GroupInfo& screen = OpenGroup();
        Scripted.Calls.clear();
        RowOf("dee").OnAddFriendButtonCB();
        Step(2);
        ASSERT_TRUE(screen.FriendPopup()->IsOpen()) << each.what;
        EXPECT_THAT(VisibleTexts(), Contains("Dee"));
        User.Press("AddFriendButton");
        Step(3);
        EXPECT_EQ(Scripted.CountOf("PlayerSendsFriendRequestByVellowayId"), each.sent) << each.what;
        EXPECT_EQ(screen.FriendPopup()->IsOpen(), each.sent == 0) << each.what;
        Hub.CloseHub();
        Step();
        Root.Destroy();
        Step();
        Root = {};
    }
}

TEST_F(GroupScreens, AnAnswerThatTheRequestIsThereAlreadyKeepsThePopupAndShowsNoError) {
    GroupInfo& screen = OpenGroup();
    Scripted.QueueFailure(
        "PlayerSendsFriendRequestByVellowayId",
        std::make_exception_ptr(HubErrorException({HubErrorType::FriendRequestAlreadySent, "sent"})));
    RowOf("dee").OnAddFriendButtonCB();
    Step(2);
    User.Press("AddFriendButton");
    Step(2);
    EXPECT_TRUE(screen.FriendPopup()->IsOpen());
    EXPECT_THAT(Stack(), Not(Contains("HubError")));
}

// Leaving.

TEST_F(GroupScreens, LeavingAsksFirstThenEndsOnTheSocialTabWithTheGroupGone) {
    OpenGroup();
    User.Press("LeaveButton");
    Step();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().PopupName(), "LeaveGroupConfirmationPopup");
    User.Press("ConfirmButton");
    Step(3);
    ASSERT_EQ(Scripted.CountOf("DeleteGroupMember"), 1);
    EXPECT_EQ(Scripted.Last("DeleteGroupMember")->Body.at("MemberId"), "ada");
    EXPECT_EQ(Hub.GroupsManager().GetGroup("club"), nullptr);
    EXPECT_THAT(Stack(), ElementsAre("Profile")) << "the Social tab, which gives way without a chat";
    Logged.Warnings.clear();
}

// Founding a group.

TEST_F(GroupScreens, TheNewGroupListsThePlayerThenTheChosenByNameByteByByte) {
    People.Unknown = {"gone"};
    OpenCreate({"zed", "anna", "gone", "ada"});
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "anna -")) << "ordinal: capitals first";
    EXPECT_FALSE(CanCreate()) << "no name yet";
    EXPECT_TRUE(UI().GetObject("GroupNameEditParent").IsActive());
    EXPECT_FALSE(UI().GetObject("LeaveButton").IsActive());
    User.Press("GroupDescriptionText");
    User.Type("   ");
    Step();
    EXPECT_TRUE(CanCreate()) << "spaces are a name: the server judges them";

    RowOf("zed").OnPlayerToggledCB(false);
    Step();
    RowOf("anna").OnPlayerToggledCB(false);
    Step();
    EXPECT_THAT(Members(), ElementsAre("Ada"));
    EXPECT_FALSE(CanCreate()) << "a group needs someone besides the player";
}

TEST_F(GroupScreens, ThePickersChoiceReplacesTheMembersAndBringsBackOneDropped) {
    OpenCreate({"zed", "anna"});
    RowOf("zed").OnPlayerToggledCB(false);
    Step();
    User.Press("AddMemberButton");
    Step(2);
    EXPECT_THAT(VisibleTexts(), Contains("Already in the group")) << "anna";
    User.Press("PlusPlayerToggle");
    User.Press("DoneButton");
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile", "CreateGroup"));
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "anna -"));
}

TEST_F(GroupScreens, ABadNameOpensTheNamePopupAndSendsNothing) {
    OpenCreate({"zed"});
    User.Press("GroupDescriptionText");
    User.Type("Scoundrels");
    Step();
    User.Press("CreateButton");
    Step(2);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().PopupName(), "NameInvalidPopup");
    EXPECT_EQ(Scripted.CountOf("CreateNewGroup"), 0);
    ASSERT_FALSE(Names.Asked.empty());
    EXPECT_EQ(Names.Asked.back().second, ProfanityFilteringContext::Chat);
}

TEST_F(GroupScreens, CreatingSendsTheNameAndEveryRowAndLeavesTheScreen) {
    OpenCreate({"zed", "anna"});
    User.Press("GroupDescriptionText");
    User.Type("Railway club");
    Step();
    User.Press("CreateButton");
    Step(3);
    ASSERT_EQ(Scripted.CountOf("CreateNewGroup"), 1);
    const Json::Value& body = Scripted.Last("CreateNewGroup")->Body;
    EXPECT_EQ(body.at("GroupName"), "Railway club");
    EXPECT_EQ(body.at("GroupDescription"), "");
    EXPECT_EQ(Json::Serialize(body.at("MemberList")), R"(["ada","zed","anna"])");
    EXPECT_THAT(Stack(), ElementsAre("Profile"));
    ASSERT_NE(Hub.GroupsManager().GetGroup("new-group"), nullptr);
    EXPECT_EQ(Hub.GroupsManager().GetGroup("new-group")->GroupName, "Railway club");
}

TEST_F(GroupScreens, AFailedCreationShowsTheErrorThenTheChosenAgainWithTheNameGone) {
    CreateGroup& screen = OpenCreate({"zed", "anna"});
    Scripted.QueueFailure("CreateNewGroup",
                          std::make_exception_ptr(HubErrorException({HubErrorType::ServerError, "down"})));
    RowOf("anna").OnPlayerToggledCB(false);
    User.Press("GroupDescriptionText");
    User.Type("Railway club");
    Step();
    User.Press("CreateButton");
    Step(2);
    EXPECT_THAT(Stack(), ElementsAre("Profile", "CreateGroup", "HubError"));
    EXPECT_THAT(Logged.Lines, Contains("OnCreateGroupError: down"));
    Hub.ViewManager()->PopState();
    Step(2);
    EXPECT_EQ(&View(), screen.View());
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "anna -")) << "a dropped member comes back";
    EXPECT_EQ(View().GetGroupDescription(), "");
    EXPECT_EQ(Hub.GroupsManager().GetGroup("new-group"), nullptr);
}

/// The same over a chat service, where the Social screen and the chat room lead to the group screens.
class GroupScreensFromChat : public GroupScreens {
protected:
    GroupScreensFromChat() {
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &Chat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud, &Names);
        BindHubScreen<Chatroom>(Project());
    }
    ~GroupScreensFromChat() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
        Root = {};
    }

    ScriptedChatManager Chat;
};

TEST_F(GroupScreensFromChat, TwoFriendsPickedForANewChatOpenTheNewGroupWithThem) {
    SignInWithFriendsAndGroups();
    Hub.ViewManager()->SwitchToTab(HubTabType::Social);
    Step(2);
    User.Press("NewGroupButton");
    Step(2);
    auto* popup = dynamic_cast<NewChatPopup*>(Hub.ViewManager()->PeekState());
    ASSERT_TRUE(popup);
    for (AddToChatPanelBase* row : popup->Rows())
        UIOf(*row).GetBinding<UITools::BindToggle>("AddPlayerToggle")->Widget().SetOn(true);
    User.Press("CreateGroupButton");
    Step(2);
    ASSERT_EQ(TopType(), "CreateGroup");
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "anna -"));
}

TEST_F(GroupScreensFromChat, TheGroupsChatRoomOpensItsInfoWithTheMembersItKnows) {
    SignInWithFriendsAndGroups();
    auto* room = dynamic_cast<Chatroom*>(Hub.ViewManager()->PushState(HubViewStateType::Chatroom));
    ASSERT_TRUE(room);
    room->SetupChatScreen(true, "club", "Railway club", "");
    Step(3);
    const int downloads = Scripted.CountOf("GetGroupMembers");
    User.Press("GroupInfoButton");
    Step(2);
    ASSERT_EQ(TopType(), "GroupInfo");
    EXPECT_THAT(VisibleTexts(), Contains("Railway club"));
    EXPECT_THAT(Members(), ElementsAre("Ada", "Zed -", "Dee - (+)"));
    EXPECT_EQ(Scripted.CountOf("GetGroupMembers"), downloads) << "the room's list is used";
}

/// A console build's create-group screen, as the friend selection opens it.
class CreateGroupOnConsole : public GroupScreens {
protected:
    explicit CreateGroupOnConsole(EngineOptions options = {}) : GroupScreens(options) {
        Project().BindInstance<ILumoraControllerInputSupport>(Controller);
        BindHubScreen<CreateGroupConsoles>(Project());
    }
    ~CreateGroupOnConsole() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
        Root = {};
    }

    CreateGroupConsoles& Open(std::vector<std::string> chosen) {
        SignInWithFriendsAndGroups();
        auto* screen = dynamic_cast<CreateGroupConsoles*>(
            Hub.ViewManager()->PushState(HubViewStateType::CreateGroupConsoles));
        EXPECT_NE(screen, nullptr);
        screen->OnOverrideKeyItemLabel() = [this](LumoraInputAction, const std::string& term) {
            Label = term;
        };
        screen->OnOverrideKeyItemVisibility() = [this](LumoraInputAction, bool isShown) {
            IsHintShown = isShown;
        };
        screen->Init(chosen);
        Step(3);
        return *screen;
    }
    static std::vector<std::string> Ids(const CreateGroupConsoles& screen) {
        std::vector<std::string> ids;
        for (const PublicProfileSummaryData& profile : screen.Profiles())
            ids.push_back(profile.VellowayId);
        return ids;
    }
    static std::vector<std::string> RowIds(const CreateGroupConsoles& screen) {
        std::vector<std::string> ids;
        for (const EditChatMemberPanel* row : screen.View()->Rows())
            ids.push_back(row->GetVellowayId());
        return ids;
    }
    // Typed as the controller's keyboard would; the whole-screen view takes no pointer here.
    void NameAndCreate(CreateGroupConsoles& screen, std::string_view name) {
        screen.View()->Object().GetComponent<UITools::BindingManager>()->SetInputField("ChatNameInputField",
                                                                                       name);
        screen.View()->OnChatNameInputValueChangedCB();
        screen.View()->OnCreateChatButtonPressedCB();
        Step(3);
    }

    RecordingControllerSupport Controller;
    std::string Label;
    bool IsHintShown = false;
    ConsoleEdition Console;
};

TEST_F(CreateGroupOnConsole, ThePlayerIsListedOnceAndFirstAndUnknownAccountsAreDropped) {
    People.Unknown = {"gone"};
    CreateGroupConsoles& screen = Open({"zed", "ada", "gone", "anna"});
    EXPECT_THAT(Ids(screen), ElementsAre("ada", "zed", "anna"));
    EXPECT_THAT(RowIds(screen), ElementsAre("ada", "zed", "anna"));
    EXPECT_TRUE(Controller.Selected) << "the first row has the focus";
}

TEST_F(CreateGroupOnConsole, TheSelectHintSaysRemoveOnlyOnSomeoneElse) {
    CreateGroupConsoles& screen = Open({"zed"});
    screen.View()->Rows()[1]->OnSelect();
    EXPECT_EQ(Label, "Lumora/Inputs/Remove");
    EXPECT_TRUE(IsHintShown);
    screen.View()->Rows()[0]->OnSelect();
    EXPECT_FALSE(IsHintShown) << "the player's own row";
}

TEST_F(CreateGroupOnConsole, RemovingAsksFirstAndDropsTheMemberConfirmed) {
    CreateGroupConsoles& screen = Open({"zed", "anna"});
    screen.View()->Rows()[2]->OnSelect();
    Controller.Perform("CreateGroupConsoles_Select");
    Step(2);
    ASSERT_TRUE(screen.RemovePopup()->IsOpen());
    EXPECT_EQ(screen.RemovePopup()->Profile().VellowayId, "anna");
    Controller.Perform("RemoveFromChatPopup_Back");
    Step(2);
    EXPECT_FALSE(screen.RemovePopup()->IsOpen());
    EXPECT_THAT(Ids(screen), ElementsAre("ada", "zed", "anna")) << "cancel keeps everyone";

    // The view may ask for a row other than the focused one: the one asked for goes.
    screen.View()->Rows()[1]->OnSelect();
    screen.View()->OnRemoveUserFromChatButtonPressed().Invoke("anna");
    Step(2);
    Controller.Perform("RemoveFromChatPopup_Select");
    Step(3);
    EXPECT_THAT(Ids(screen), ElementsAre("ada", "zed"));
    EXPECT_THAT(RowIds(screen), ElementsAre("ada", "zed"));
}

TEST_F(CreateGroupOnConsole, ABadNameOpensTheNamePopupAndSendsNothing) {
    NameAndCreate(Open({"zed", "anna"}), "Scoundrels");
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Popup().PopupName(), "NameInvalidPopup");
    EXPECT_EQ(Scripted.CountOf("CreateNewGroup"), 0);
}

TEST_F(CreateGroupOnConsole, AGoodNameFoundsTheGroupWithEveryMember) {
    NameAndCreate(Open({"zed", "anna"}), "Railway club");
    ASSERT_EQ(Scripted.CountOf("CreateNewGroup"), 1);
    EXPECT_EQ(Scripted.Last("CreateNewGroup")->Body.at("GroupName"), "Railway club");
    EXPECT_EQ(Json::Serialize(Scripted.Last("CreateNewGroup")->Body.at("MemberList")),
              R"(["ada","zed","anna"])");
    EXPECT_THAT(Stack(), Not(Contains("CreateGroupConsoles"))) << "the screen left";
}

TEST_F(CreateGroupOnConsole, AFailedCreationShowsTheErrorThenTheMembersAgain) {
    CreateGroupConsoles& screen = Open({"zed"});
    Scripted.QueueFailure("CreateNewGroup",
                          std::make_exception_ptr(HubErrorException({HubErrorType::ServerError, "down"})));
    NameAndCreate(screen, "Railway club");
    EXPECT_EQ(TopType(), "HubError");
    EXPECT_THAT(Logged.Lines, Contains("CreateGroupConsole::OnCreateGroupError: down"));
    Hub.ViewManager()->PopState();
    Step(3);
    EXPECT_EQ(TopType(), "CreateGroupConsoles");
    EXPECT_THAT(RowIds(screen), ElementsAre("ada", "zed"));
    EXPECT_TRUE(
        screen.View()->Object().GetComponent<UITools::BindingManager>()->GetObject("Panel").IsActive());
}

using CreateGroupOnConsolePictures = AtWindowShape<CreateGroupOnConsole>;

TEST_P(CreateGroupOnConsolePictures, TheNewGroupFits) {
    People.Names["zed"] = "Wilhelmina Kettleborough-Fairweather";
    CreateGroupConsoles& screen = Open({"zed", "anna"});
    screen.View()->Object().GetComponent<UITools::BindingManager>()->SetInputField(
        "ChatNameInputField", "The Grand Northern Railway Soc");
    Picture("create-group-console", GetParam());
    EXPECT_THAT(RowIds(screen), ElementsAre("ada", "zed", "anna"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CreateGroupOnConsolePictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{720, 1560}));

/// The group's screens at the shapes they are shown in, with the longest names.
using GroupPictures = AtWindowShape<GroupScreens>;

TEST_P(GroupPictures, TheGroupAndTheNewGroupFit) {
    People.Names["zed"] = "Wilhelmina Kettleborough-Fairweather";
    Scripted.Standing["GetGroups"] =
        R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"The Grand Northern Railway Society",)"
        R"("GroupDescription":"","LastUnreadMsgId":0}]})";
    Scripted.Standing["GetGroupMembers"] = MembersReply({"ada", "zed", "dee", "anna", "b", "c", "d", "e"});
    OpenGroup();
    Picture("group-info", GetParam());
    Hub.ViewManager()->PopState();
    Step();
    OpenCreate({"zed", "anna"});
    User.Press("GroupDescriptionText");
    User.Type("The Grand Northern Railway Soc");
    Picture("create-group", GetParam());
    RowOf("zed").OnPlayerToggledCB(false);
    Step();
    Hub.ViewManager()->PopState();
    Step();
    GroupInfo& screen = OpenGroup();
    RowOf("zed").OnPlayerToggledCB(false);
    Picture("remove-member", GetParam());
    ASSERT_TRUE(screen.RemovePopup()->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Shapes, GroupPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// The group screen's popups at the shapes of a desktop's window, where the sheet covers two fifths of it,
/// and of a phone held upright, where it covers the whole.
using GroupPopupPlaces = AtWindowShape<GroupScreens>;

TEST_P(GroupPopupPlaces, EachPopupLiesOverTheSheet) {
    const struct {
        const char* what;
        std::function<void()> open;
    } cases[] = {
        {"add friend", [&] { RowOf("dee").OnAddFriendButtonCB(); }},
        {"remove member", [&] { RowOf("zed").OnPlayerToggledCB(false); }},
        {"add members", [&] { User.Press("AddMemberButton"); }},
        {"leave group", [&] { User.Press("LeaveButton"); }},
    };
    for (const auto& each : cases) {
        OpenGroup();
        each.open();
        Step(2);
        ExpectTheTopPopupOverTheSheet(each.what);
        Picture(fmt::format("group-popup-{0}", each.what), GetParam());
        Hub.ViewManager()->PopState();
        Step(2);
        Hub.ViewManager()->PopState();
        Step(2);
    }
    Logged.Warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(Shapes, GroupPopupPlaces, kWindowShapes);

} // namespace
} // namespace Corvanta
