/*
 * Runs the hub's Social screen, its new-chat popup and its list of chats against a scripted
 * friends reply and chat service. Open signs Ada in, downloads her friends and shows the Social
 * tab; NewChat goes on from there by pressing the button that brings up the popup. SocialList
 * skips the screen and fills a SocialUI by hand, so that rows, times and statuses are the test's
 * own. Checks read widgets by their binding names, and what is on top of the hub from its view
 * manager. Engine steps run between an action and its check where the views need frames to follow.
 */
#include "engine/automation/Targets.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/HubUIFactory.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chatinfo/NewChatPopup.h"
#include "hub/social/social/AddToChatPanelBase.h"
#include "hub/social/social/ChatListGroupPanel.h"
#include "hub/social/social/Social.h"
#include "hub/social/social/SocialUI.h"
#include "support/hub/FriendsHubTest.h"
#include "support/hub/ScriptedChatManager.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The real Social screen over a scripted chat service, with Bo and Cy Ada's friends.
class SocialScreen : public FriendsHubTest {
protected:
    // The base fixture's Social state has to be unbound before the real screen is bound in its
    // place. The names given to People are keyed by player id and are what the popup's rows later
    // show.
    explicit SocialScreen(EngineOptions options = {}) : FriendsHubTest(options) {
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &Chat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud);
        Project().Unbind<HubViewState>(HubViewStateType::Social);
        BindHubScreen<Social>(Project());
        BindHubScreen<Chatroom>(Project());
        People.Names = {{"bo", "Bo"}, {"cy", "Cy"}};
    }
    // The scene goes first, with one step to carry the destruction out, while Chat and the base
    // fixture's services still exist. This body runs before the members are destroyed, so views
    // that still hold those services can close down. The base class is then left an empty handle.
    ~SocialScreen() override {
        if (Root) {
            Root.Destroy();
            Step();
        }
        Root = {};
    }

    // The friends reply is put in place before the download asks for it, and the steps let the
    // answer arrive before the tab is shown. The cast relies on Social being the state on top
    // afterwards.
    Social& Open() {
        Scripted.Standing["GetFriends"] = FriendsReply({"bo", "cy"});
        AttachView();
        SignInAsAda();
        Friends().RequestFriendsDownload();
        Step(2);
        Hub.ShowHub(HubTabType::Social);
        Step(2);
        return *dynamic_cast<Social*>(Hub.ViewManager()->PeekState());
    }
    // Asks for the whole hierarchy, so an object that is itself switched on still counts as hidden
    // when a parent is off.
    static bool Shows(const Component& view, std::string_view binding) {
        return view.Object()
            .GetComponent<UITools::BindingManager>()
            ->GetObject(binding)
            .IsActiveInHierarchy();
    }
    // Reads the widget's text whether or not it is in sight, so an empty result says nothing about
    // visibility; pair it with Shows where that matters.
    static std::string TextOf(const Component& view, std::string_view binding) {
        return view.Object()
            .GetComponent<UITools::BindingManager>()
            ->GetBinding<UITools::BindText>(binding)
            ->Widget()
            .Value();
    }

    // A member of this class and not of the base, so it is already built when the constructor's
    // body hands its address to the hub.
    ScriptedChatManager Chat;
};

TEST_F(SocialScreen, WithAChatServiceTheTabStaysShowsTheListsAndOpensTheChatAskedFor) {
    Social& social = Open();
    EXPECT_EQ(TopType(), "Social");
    ASSERT_TRUE(social.View());
    // Friends and groups are both known once signed in, so the lists show rather than the wait.
    EXPECT_FALSE(Shows(*social.View(), "WaitingPanel"));
    EXPECT_TRUE(Shows(*social.View(), "FriendsPanel"));

    // The channel is opened by its id alone, with no row pressed, and the chatroom must land on
    // top of the Social state.
    social.OpenChatChannel("chat-cy");
    EXPECT_EQ(TopType(), "Chatroom");
}

/// The Social screen's new-chat popup, opened by its button.
class NewChat : public SocialScreen {
protected:
    explicit NewChat(EngineOptions options = {}) : SocialScreen(options) {}

    // The popup is itself a state on the view manager's stack, hence the look at the top. The
    // check is an EXPECT since an ASSERT cannot be used in a function that returns a value. The
    // tests go on using the returned reference after the popup closes and when it opens again.
    NewChatPopup& OpenPopup() {
        Open();
        User.Press("NewGroupButton");
        Step(2);
        auto* popup = dynamic_cast<NewChatPopup*>(Hub.ViewManager()->PeekState());
        EXPECT_TRUE(popup);
        return *popup;
    }
    static UITools::BindingManager& UIOf(const Component& view) {
        return *view.Object().GetComponent<UITools::BindingManager>();
    }
    // Gives the names in the order of Rows(), which lets a test check both who is offered and in
    // which order.
    static std::vector<std::string> Names(const NewChatPopup& popup) {
        std::vector<std::string> names;
        for (const AddToChatPanelBase* row : popup.Rows())
            names.push_back(TextOf(*row, "PlayerNameText"));
        return names;
    }
    // Sets the toggle's widget directly instead of clicking it, so the row need not be within
    // reach of the pointer.
    static void Tick(AddToChatPanelBase& row, bool isOn) {
        UIOf(row).GetBinding<UITools::BindToggle>("AddPlayerToggle")->Widget().SetOn(isOn);
    }
    // Differs from Shows: with nobody picked the chat button is in sight but cannot be pressed,
    // and the tests tell the two apart.
    static bool IsInteractable(const Component& view, std::string_view button) {
        return UIOf(view).GetBinding<UITools::BindButton>(button)->Widget().IsInteractable();
    }
};

// The popup offers what the picks allow: one friend opens that friend's chat, two make a group.
TEST_F(NewChat, OneTickedFriendOpensTheirChatAndTwoOfferAGroup) {
    // Traces the picks 0, 1, 2 and back to 1. With none the chat button shows disabled, with Bo it
    // is enabled, and with Bo and Cy the group button takes its place.
    NewChatPopup& popup = OpenPopup();
    ASSERT_THAT(Names(popup), ElementsAre("Bo", "Cy"));
    EXPECT_TRUE(Shows(popup, "CreateChatButton"));
    EXPECT_FALSE(IsInteractable(popup, "CreateChatButton"));
    EXPECT_FALSE(Shows(popup, "CreateGroupButton"));
    EXPECT_FALSE(Shows(popup, "DoneButton"));

    Tick(*popup.Rows()[0], true);
    EXPECT_TRUE(IsInteractable(popup, "CreateChatButton"));
    Tick(*popup.Rows()[1], true);
    EXPECT_FALSE(Shows(popup, "CreateChatButton"));
    EXPECT_TRUE(Shows(popup, "CreateGroupButton"));
    EXPECT_THAT(popup.GetSelectedFriends(), ElementsAre("bo", "cy"));
    // Back to Bo alone, because with two picks the chat button pressed next would not be shown.
    Tick(*popup.Rows()[1], false);

    User.Press("CreateChatButton");
    Step(2);
    EXPECT_EQ(TopType(), "Chatroom");
    // Moving on to the chat must also close the popup and drop its rows, or old rows would still
    // be there at the next opening.
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_THAT(popup.Rows(), IsEmpty());
}

TEST_F(NewChat, ClosingEmptiesThePopupSoThatItOpensAfresh) {
    // Cy is ticked before closing so that there is something to forget. The second opening must
    // list both friends once each, with no pick carried over.
    NewChatPopup& popup = OpenPopup();
    Tick(*popup.Rows()[1], true);
    User.Press("CloseButton");
    Step(2);
    EXPECT_EQ(TopType(), "Social");
    EXPECT_THAT(popup.Rows(), IsEmpty());

    User.Press("NewGroupButton");
    Step(2);
    EXPECT_THAT(Names(popup), ElementsAre("Bo", "Cy"));
    EXPECT_THAT(popup.GetSelectedFriends(), IsEmpty());
}

// Adding to a group, members show as such and count as picked, and only "done" is offered.
TEST_F(NewChat, OutsideANewChatMembersAreMarkedAndOnlyDoneIsOffered) {
    NewChatPopup& popup = OpenPopup();
    // The popup opened in new-chat mode, so it is hidden, switched to the other mode and shown
    // again before rows are added. Rows added earlier would belong to the first mode.
    popup.ShowPopup(false);
    Step();
    popup.SetIsCreatingChat(false);
    popup.ShowPopup(true);
    // The last argument marks someone already in the group: true for Bo, false for Cy. This is why
    // Bo counts as selected below without any toggle being touched.
    popup.AddFriendPanel({.VellowayId = "bo", .DisplayName = "Bo"}, true);
    popup.AddFriendPanel({.VellowayId = "cy", .DisplayName = "Cy"}, false);
    Step(2);
    EXPECT_TRUE(Shows(popup, "DoneButton"));
    EXPECT_FALSE(Shows(popup, "CreateChatButton"));
    EXPECT_FALSE(Shows(popup, "CreateGroupButton"));
    EXPECT_TRUE(Shows(*popup.Rows()[0], "AlreadyInGroupText"));
    EXPECT_FALSE(Shows(*popup.Rows()[1], "AlreadyInGroupText"));
    EXPECT_TRUE(Shows(*popup.Rows()[1], "PlusPlayerToggle"));
    EXPECT_THAT(popup.GetSelectedFriends(), ElementsAre("bo"));

    std::vector<bool> toggled;
    // ElementsAre(true) wants exactly one call, so a toggle that reported twice would fail. The
    // listener writes to a local vector and must not be called once the test has returned.
    popup.OnPlayerToggled().Add([&](const std::string&, bool isOn) { toggled.push_back(isOn); });
    // Outside a new chat the row offers PlusPlayerToggle, not the AddPlayerToggle that Tick sets,
    // so the widget is reached here by hand.
    UIOf(*popup.Rows()[1]).GetBinding<UITools::BindToggle>("PlusPlayerToggle")->Widget().SetOn(true);
    EXPECT_THAT(toggled, ElementsAre(true));
    EXPECT_FALSE(Shows(*popup.Rows()[1], "PlusIconForToggleButton"));
    EXPECT_THAT(popup.GetSelectedFriends(), ElementsAre("bo", "cy"));
}

using NewChatPictures = AtWindowShape<NewChat>;

TEST_P(NewChatPictures, TheFriendsFit) {
    // The long name goes in before the popup opens, so that the rows are built with it. Ticking
    // the first row puts a picked and an unpicked friend in the same picture.
    People.Names["cy"] = "Wilhelmina Kettleborough-Fairweather";
    NewChatPopup& popup = OpenPopup();
    Tick(*popup.Rows()[0], true);
    Picture("newchat-popup", GetParam());
}

// One picture for each shape: wide 16:9, squarer 4:3 and a tall upright screen, where a long name
// has the least width.
INSTANTIATE_TEST_SUITE_P(Shapes, NewChatPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

/// The view of the Social screen on its own, filled as the screen fills it.
class SocialList : public SocialScreen {
protected:
    explicit SocialList(EngineOptions options = {}) : SocialScreen(options) {}

    // Shows the Profile tab and makes a second view of its own in the hub's content panel, so rows
    // come only from the test's calls. Unlike Open it scripts no friends reply. The view is shown
    // before the friends panel within it, and a step follows before it is used.
    SocialUI& MakeView() {
        AttachView();
        SignInAsAda();
        Hub.ShowHub(HubTabType::Profile);
        Step();
        SocialUI* view =
            HubUIFactory::InstantiateUIAndInject<SocialUI>(Hub.ViewManager()->GetContentPanel(false));
        EXPECT_TRUE(view);
        view->ShowUI(true);
        view->ShowFriendsPanel(true);
        Step();
        return *view;
    }
    // Counts from a fixed moment, so results do not hang on the day the test runs. Only
    // differences matter: At(5) is four minutes after At(1).
    static DateTime At(int minutes) {
        return DateTime::UnixEpoch() + TimeSpan::FromMinutes(29'000'000 + minutes);
    }
    // Sorts by sibling index, the order in which the rows stand in the scene, instead of trusting
    // the order of Rows(). A list whose records were sorted but whose objects were not moved would
    // be caught here.
    static std::vector<std::string> Order(const SocialUI& view) {
        std::vector<std::pair<int, std::string>> rows;
        for (const ChatListGroupPanel* row : view.Rows())
            rows.emplace_back(row->Object().SiblingIndex(), row->GroupId());
        std::ranges::sort(rows);
        std::vector<std::string> ids;
        for (const auto& [index, id] : rows)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(SocialList, ChatsGoNewestFirstAndAChatWithoutMessagesLast) {
    SocialUI& view = MakeView();
    // Quiet gets no SetPanelFields call below, so it keeps the empty time it was added with. It is
    // added first, so it reaches the end only if the ordering moves it there.
    view.AddChatGroupPanel("quiet", "Quiet", "a", "", "", -1, {});
    view.AddChatGroupPanel("older", "Older", "a", "", "", -1, {});
    view.AddChatGroupPanel("newer", "Newer", "a", "", "", -1, {});
    view.AddChatGroupPanel("same", "Same", "a", "", "", -1, {});
    // Rows() is still in the order of adding here, so index 1 is "older". It and "same" share
    // At(1), and the expected result keeps those two in the order they were added, behind "newer"
    // at At(5).
    view.Rows()[1]->SetPanelFields("older", "", "Bo", "Hi", 2, At(1), {});
    view.Rows()[2]->SetPanelFields("newer", "", "", "Later", 0, At(5), {});
    view.Rows()[3]->SetPanelFields("same", "", "", "Too", 0, At(1), {});
    view.OrderChatByNewestFirst();
    EXPECT_THAT(Order(view), ElementsAre("newer", "older", "same", "quiet"));

    // Rows() follows the new order as well: "quiet" was added at the front and is now at the back.
    const ChatListGroupPanel& quiet = *view.Rows().back();
    EXPECT_EQ(TextOf(quiet, "MessageTimeStampText"), "");
    EXPECT_FALSE(Shows(quiet, "UnreadMessageCount"));
    const ChatListGroupPanel& older = *view.Rows()[1];
    EXPECT_EQ(TextOf(older, "GroupNameText"), "Older"); // An empty name keeps the one shown.
    EXPECT_EQ(TextOf(older, "MessageText"), "Bo: Hi");
    EXPECT_TRUE(Shows(older, "UnreadMessageCount"));
    EXPECT_EQ(TextOf(older, "UnreadMessageCountText"), "2");
}

TEST_F(SocialList, OnlyAFriendOnlineNamesTheGame) {
    SocialUI& view = MakeView();
    ChatListGroupPanel& row = view.AddChatGroupPanel("chat-bo", "Bo", "a", "", "", -1, {});
    EXPECT_FALSE(Shows(row, "OnlineStatusImage"));
    // The same status is sent twice with only its state changed. Game stays Vossel throughout, so
    // the empty text at the end shows that the state decides whether a game is named.
    FriendOnlineStatus status{
        .VellowayId = "bo", .OnlineState = FriendOnlineState::Online, .Game = VellowayHubGame::Vossel};
    row.UpdateOnlineStatus(status);
    EXPECT_TRUE(Shows(row, "OnlineStatusImage"));
    EXPECT_EQ(TextOf(row, "PlayingGameText"),
              VellowayHubGameExtensions::GetDisplayName(VellowayHubGame::Vossel));
    status.OnlineState = FriendOnlineState::LookingForGame;
    row.UpdateOnlineStatus(status);
    EXPECT_EQ(TextOf(row, "PlayingGameText"), "");
}

TEST_F(SocialList, PressingARowNamesItsChat) {
    SocialUI& view = MakeView();
    std::vector<std::string> pressed;
    // The view reports a press by the chat's id and not by its shown name, which is why the row is
    // given two different strings.
    view.m_OnChatGroupPressed = [&](const std::string& id) { pressed.push_back(id); };
    view.AddChatGroupPanel("chat-bo", "Bo", "a", "", "", -1, {});
    Step();
    User.Press("GroupButton");
    EXPECT_THAT(pressed, ElementsAre("chat-bo"));
}

using SocialPictures = AtWindowShape<SocialList>;

TEST_P(SocialPictures, TheListOfChatsFits) {
    SocialUI& view = MakeView();
    view.ShowRequestsButton(true);
    view.SetUnseenRequestsCount(3);
    // The longest case gets a long name, a long message and a two-digit unread count together, as
    // these compete for one row's width.
    ChatListGroupPanel& longest =
        view.AddChatGroupPanel("chat-wk", "Wilhelmina Kettleborough-Fairweather", "a", "", "", -1, {});
    longest.SetPanelFields("chat-wk", "", "Wilhelmina Kettleborough-Fairweather",
                           "Shall we try the long route over the mountains this time?", 12, At(3), {});
    longest.UpdateOnlineStatus(
        {.VellowayId = "wk", .OnlineState = FriendOnlineState::Online, .Game = VellowayHubGame::Corvanta});
    // Here the sender, message and time come with the row itself instead of through
    // SetPanelFields. At(2) puts it after the long row at At(3), and Cy's row, which has no time,
    // goes last.
    view.AddChatGroupPanel("night", "Night Trains", "DEFAULT_GROUP", "Bo", "Ready when you are", 0, At(2));
    view.AddChatGroupPanel("chat-cy", "Cy", "a", "", "", -1, {});
    view.OrderChatByNewestFirst();
    Picture("social-list", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, SocialPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
