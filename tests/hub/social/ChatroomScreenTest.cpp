/*
 * Tests the chat room against a scripted chat service: which messages get a row, where the unread
 * banner goes, what is marked as read, who may write, and how game invitations are shown and
 * joined. Open signs Ada in, downloads the friend list with its read mark, pushes the room and
 * tells it which chat to show. The history is scripted and the read mark downloaded before the
 * room is set up, since both decide what it lists. Helpers then read rows, texts and banner back
 * from the view on top. A derived fixture adds invitations and scripted lobbies.
 */
#include "engine/automation/Targets.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/InputField.h"
#include "hub/core/bus/MessageBus.h"
#include "hub/core/bus/Messages.h"
#include "hub/core/deeplinks/CrossAppGameInviteJoiner.h"
#include "hub/core/screens/HubErrorViewState.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chat/ChatroomUIBase.h"
#include "hub/social/friends/FriendInfo.h"
#include "hub/social/invitations/LumoraClientApi.h"
#include "support/LogCapture.h"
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
using testing::HasSubstr;
using testing::Not;

/// Ada's chats over a scripted chat service: Bo is her friend, whose chat "chat-bo" she last read up to
/// message 5.
class ChatroomScreen : public FriendsHubTest {
protected:
    explicit ChatroomScreen(EngineOptions options = {}) : FriendsHubTest(options) {
        Hub.Construct(nullptr, &FriendAnalytics, nullptr, &Logins, &Profiles, &People, nullptr, &Chat,
                      nullptr, nullptr, nullptr, &Popups, &Cloud);
        BindHubScreen<Chatroom>(Project());
        BindHubScreen<FriendInfo>(Project());
        BindHubScreen<HubErrorViewState>(Project());
        People.Names = {{"bo", "Bo"}, {"ada", "Ada"}};
    }
    // The UI unsubscribes from the chat, which goes before the base's members.
    ~ChatroomScreen() override {
        // The frame after Destroy lets the view's teardown finish while the chat stub is still
        // alive; members are destroyed only after this body.
        if (Root) {
            Root.Destroy();
            Step();
        }
        Root = {};
    }

    // The field is called LastUnreadMsgId but works as the last id already read: a value of 5 puts
    // the banner before message 6.
    static std::string FriendReadUpTo(int lastRead) {
        Json::Value record = Json::Parse(Record("f-bo", "Friend", "bo", "Accepted", true));
        record.as_object()["LastUnreadMsgId"] = lastRead;
        return R"({"Status":"OK","FriendList":[)" + Json::Serialize(record) + "]}";
    }

    static ChatMessage Text(int id, const std::string& sender, const std::string& text) {
        return {.MsgId = id,
                .SenderId = sender,
                .ReceiverId = sender == "ada" ? "bo" : "ada",
                .MessageText = text,
                .Timestamp = Clock::UtcNow(),
                .MessageType = ChatMessageType::TextMessage,
                .ChannelType = ChatMessageChannelType::Friend};
    }
    // Ids 1, 4 and 7 are Ada's, from id % 3 == 1, and the others up to 8 are Bo's. The banner
    // cases below rest on this pattern, since only Bo's messages can carry it.
    static std::vector<ChatMessage> Conversation(int count) {
        std::vector<ChatMessage> messages;
        for (int id = 0; id < count; ++id)
            messages.push_back(Text(id, id % 3 == 1 ? "ada" : "bo", "Message " + std::to_string(id)));
        return messages;
    }

    /// Signed in (as a child without text chat when asked), on Bo's chat room above the Profile tab.
    Chatroom& Open(int lastRead = 5, std::optional<ChildPermissions> child = std::nullopt,
                   const std::string& name = "Bo") {
        Scripted.Standing["GetFriends"] = FriendReadUpTo(lastRead);
        // Only the first Open in a test attaches a view and signs in. A later one keeps the player
        // as she is and ignores the child argument, so a test that changes her profile signs in
        // again itself.
        if (!Root) {
            AttachView();
            HubPlayerProfile ada{.VellowayId = "ada", .ChildPermissions = child};
            ada.SetPublicDisplayName("Ada");
            SignIn(ada);
            Step();
        }
        // The list is fetched again on each call, since the room takes the read mark from the
        // friend's record when it is set up.
        Friends().RequestFriendsDownload();
        Step(2);
        Hub.ShowHub(HubTabType::Profile);
        Step();
        auto* screen = dynamic_cast<Chatroom*>(Hub.ViewManager()->PushState(HubViewStateType::Chatroom));
        EXPECT_NE(screen, nullptr);
        // A pushed room does not know its chat yet; this names the channel, its title and the
        // friend, and the frames after it let the messages arrive.
        screen->SetupChatScreen(false, "chat-bo", name, "bo");
        Step(2);
        return *screen;
    }

    // Valid only while the chat room is on top: with another screen there the cast gives null.
    ChatroomUIBase& View() { return *dynamic_cast<Chatroom*>(Hub.ViewManager()->PeekState())->View(); }
    UITools::BindingManager& UI() { return *View().Object().GetComponent<UITools::BindingManager>(); }
    // Each row has its own bindings, so a name such as "MessageText" is looked up within that row
    // and not in the whole room.
    static UITools::BindingManager& UIOf(const Component& row) {
        return *row.Object().GetComponent<UITools::BindingManager>();
    }
    static std::string TextOf(const Component& row, std::string_view binding) {
        return UIOf(row).GetBinding<UITools::BindText>(binding)->Widget().Value();
    }

    /// The list from the top as a person reads it: each message's id, and "*" for the banner.
    std::vector<std::string> Rows() {
        std::vector<std::pair<int, std::string>> placed;
        // Messages() says which rows the view holds, the sibling index where they stand. Sorting
        // by the index makes a row or banner in the wrong place show up in the comparison.
        for (const ChatRowBase* row : View().Messages())
            placed.emplace_back(row->Object().SiblingIndex(), std::to_string(row->GetChatMessage().MsgId));
        if (const ChatMessageStatusPanel* banner = View().UnreadBanner())
            placed.emplace_back(banner->Object().SiblingIndex(), "*");
        std::ranges::sort(placed);
        std::vector<std::string> rows;
        for (const auto& [index, row] : placed)
            rows.push_back(row);
        return rows;
    }
    // Counts what is really active in the list, the banner included, so a leftover row that the
    // view no longer holds makes this larger than Rows().
    int ActiveRows() {
        int count = 0;
        for (SceneObject child : UI().GetObject("ScrollContent").Children())
            count += child.IsActive();
        return count;
    }

    ScriptedChatManager Chat;
};

TEST_F(ChatroomScreen, TheBannerGoesJustBeforeTheFriendsFirstUnreadMessage) {
    Chat.Script("chat-bo", Conversation(9));
    Open(5);
    // Message 6 is the first above the mark of 5 and is Bo's, so the banner stands before it; nine
    // messages and the banner make ten active rows.
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2", "3", "4", "5", "*", "6", "7", "8"));
    EXPECT_EQ(ActiveRows(), 10);
    EXPECT_EQ(UI().GetBinding<UITools::BindText>("ChatName")->Widget().Value(), "Bo");

    // Ada's own messages never get it, and neither does a later candidate.
    const struct {
        // A mark of 0 counts as nothing read, so the banner goes above message 0 even though 0 is
        // a real id. With 2 the next one is 3, from Bo, and gets it.
        int LastRead;
        std::vector<std::string> Rows;
    } cases[] = {
        {0, {"*", "0", "1", "2", "3", "4"}},
        {3, {"0", "1", "2", "3", "4"}}, // 4 is Ada's own.
        {2, {"0", "1", "2", "*", "3", "4"}},
    };
    for (const auto& each : cases) {
        Hub.ViewManager()->PopState();
        // The nine earlier messages are dropped first, so each case lists just 0 to 4.
        Chat.Forget("chat-bo");
        Chat.Script("chat-bo", Conversation(5));
        Open(each.LastRead);
        EXPECT_EQ(Rows(), each.Rows) << "last read " << each.LastRead;
    }
}

// A group's chat finds where the player stopped reading in the group's record.
TEST_F(ChatroomScreen, AGroupsBannerGoesAfterTheGroupsReadMark) {
    Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"Club",)"
                                     R"("GroupDescription":"","LastUnreadMsgId":2}]})";
    Scripted.Standing["GetGroupMembers"] = R"({"Status":"OK","MemberList":[]})";
    std::vector<ChatMessage> messages = Conversation(5);
    // Conversation marks its messages as a friend's chat; a group's history has to carry the group
    // channel type.
    for (ChatMessage& message : messages)
        message.ChannelType = ChatMessageChannelType::Group;
    Chat.Script("club", messages);
    // This opens Bo's chat only to attach the view and sign in. Its mark of 0 would put the banner
    // at the very top, so finding it after 2 proves that the group's own record was read.
    Open(0);
    Hub.ViewManager()->PopState();
    auto* screen = dynamic_cast<Chatroom*>(Hub.ViewManager()->PushState(HubViewStateType::Chatroom));
    ASSERT_NE(screen, nullptr);
    screen->SetupChatScreen(true, "club", "Club", "");
    Step(2);
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2", "*", "3", "4"));
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
        User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/chatroom-group-banner.png"}})", folder));
}

TEST_F(ChatroomScreen, BlockedSendersRepeatsAndOtherChannelsMakeNoRow) {
    Chat.Script("chat-bo", Conversation(3));
    Open(5);
    // Id 2 is already listed and so gets no second row, whatever its text; id 3 is new. What comes
    // in on "chat-cy" stays out because of its channel.
    Chat.Push("chat-bo", {Text(2, "bo", "Message 2 again"), Text(3, "bo", "New")});
    Chat.Push("chat-cy", {Text(4, "cy", "For another chat")});
    Step(2);
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2", "3"));
    EXPECT_EQ(TextOf(*View().Messages().back(), "MessageText"), "New");

    // Ada blocks Bo: reopened, the chat shows only her own messages.
    Hub.ViewManager()->PopState();
    HubPlayerProfile ada{.VellowayId = "ada", .BlockedUserIds = {"bo"}};
    ada.SetPublicDisplayName("Ada");
    // Open will not sign in again while the view exists, so the profile with the blocked id is put
    // in place here, before the room is set up anew.
    SignIn(ada);
    Step();
    Open(5);
    EXPECT_THAT(Rows(), ElementsAre("1"));
}

TEST_F(ChatroomScreen, ASystemNoticeReadsInTheReadersLanguage) {
    // The text is in the sender's language, while the metadata carries a term and its parameters.
    // The row has to be built from the metadata: the English sentence must show and the German one
    // must not.
    ChatMessage notice{.MsgId = 0,
                       .SenderId = "bo",
                       .MessageText = "Bo heißt jetzt Bodhi",
                       .MessageType = ChatMessageType::SystemMessage,
                       .ChannelType = ChatMessageChannelType::Friend};
    notice.MetadataJson = ChatSystemMessageMetadata(
                              ChatSystemMessageType::TranslateFromParams,
                              "Lumora/Social/Conversation/StatusMessages/ChangedName",
                              ChatSystemMessageMetadata::Parameters{{"OldName", "Bo"}, {"NewName", "Bodhi"}})
                              .ToJson();
    Chat.Script("chat-bo", {notice});
    Open(5);
    ASSERT_EQ(View().Messages().size(), 1u);
    EXPECT_THAT(VisibleTexts(), Contains("Bo is now called Bodhi."));
    EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("heißt"))));
}

TEST_F(ChatroomScreen, ReadingIsReportedOnceForTheHighestMessage) {
    Chat.Script("chat-bo", Conversation(4));
    Chatroom& room = Open(5);
    ASSERT_EQ(Chat.ReadMarks.size(), 1u);
    // In a private chat the mark goes under the friend's id, not under the channel "chat-bo".
    EXPECT_EQ(Chat.ReadMarks[0].ChannelId, "bo");
    EXPECT_TRUE(Chat.ReadMarks[0].IsPrivate);
    // Ids 0 to 3 were shown, so 3 is reported, whatever the friend's record said (here 5).
    EXPECT_EQ(Chat.ReadMarks[0].MessageId, 3);

    // Back reports the same highest id again, which the screen keeps to itself.
    View().OnBackButtonPressedCB();
    Step();
    EXPECT_EQ(Chat.ReadMarks.size(), 1u);
    EXPECT_EQ(TopType(), "Profile");
    (void)room;
}

TEST_F(ChatroomScreen, ResumingPlacesNoMessageTwiceAndLeavingEmptiesTheList) {
    Chat.Script("chat-bo", Conversation(3));
    Chatroom& room = Open(5);
    room.SetupChatScreen(false, "chat-bo", "Bo", "bo");
    Step(2);
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2"));

    Hub.ViewManager()->PushState(HubViewStateType::FriendInfo);
    Step();
    Hub.ViewManager()->PopState();
    Step(2);
    EXPECT_THAT(Rows(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(ActiveRows(), 3);

    // Kept from before the pop, since View() can no longer reach the room once Profile is on top.
    ChatroomUIBase& view = View();
    Hub.ViewManager()->PopState();
    Step();
    EXPECT_TRUE(view.Messages().empty());
    EXPECT_FALSE(view.UnreadBanner());
}

TEST_F(ChatroomScreen, SendingPostsTheMessageAndMarksItsExpectedIdRead) {
    // Ids 0 and 1 are taken, which makes 2 the id expected for the message sent below.
    Chat.Script("chat-bo", Conversation(2));
    Open(5);
    User.Press("MessageInput");
    User.Type("See you at the junction");
    User.Press("SendChatMessageButton");
    Step(2);
    ASSERT_EQ(Chat.Sent.size(), 1u);
    const auto& [channel, message] = Chat.Sent[0];
    EXPECT_EQ(channel, "chat-bo");
    EXPECT_EQ(message.MessageText, "See you at the junction");
    EXPECT_EQ(message.SenderId, "ada");
    EXPECT_EQ(message.ReceiverId, "bo");
    EXPECT_EQ(message.ChannelType, ChatMessageChannelType::Friend);
    EXPECT_EQ(Chat.ReadMarks.back().MessageId, 2); // The id the service will give it.
    EXPECT_EQ(UI().GetInputField("MessageInput"), "");
    EXPECT_EQ(Scripted.CountOf("SendPushNotification"), 1);

    // An empty line sends nothing.
    User.Press("SendChatMessageButton");
    Step();
    EXPECT_EQ(Chat.Sent.size(), 1u);
}

TEST_F(ChatroomScreen, AChildWithoutTextChatReadsButCannotWrite) {
    ChildPermissions child{.ChildId = 7};
    child.Permissions["Lumora.TextChat"] = false;
    Chat.Script("chat-bo", Conversation(2));
    Chatroom& room = Open(5, child);
    // Only writing is barred: the history still gets its rows.
    EXPECT_THAT(Rows(), ElementsAre("0", "1"));
    EXPECT_FALSE(UI().GetObject("SendChatMessageInputField").IsActiveInHierarchy());
    EXPECT_TRUE(UI().GetObject("ChatRestrictedText").IsActiveInHierarchy());
    EXPECT_THAT(VisibleTexts(), Contains("Chat needs a yes from your parent or guardian."));

    // Whatever raises the send, nothing leaves.
    View().OnChatMessageSent().Invoke("hello");
    Step();
    // The event was raised directly, past the hidden input, so the sending itself has to check the
    // permission.
    EXPECT_TRUE(Chat.Sent.empty());
    EXPECT_EQ(Scripted.CountOf("SendPushNotification"), 0);
    (void)room;
}

TEST_F(ChatroomScreen, AChildWithTextChatWrites) {
    ChildPermissions child{.ChildId = 7};
    child.Permissions["Lumora.TextChat"] = true;
    Open(5, child);
    EXPECT_TRUE(UI().GetObject("SendChatMessageInputField").IsActiveInHierarchy());
    EXPECT_FALSE(UI().GetObject("ChatRestrictedText").IsActiveInHierarchy());
}

TEST_F(ChatroomScreen, TheChatClosesWhenTheFriendIsGone) {
    Open(5);
    // A friend list without Bo is what closes the room; the screen beneath it, Profile, is then on
    // top.
    Scripted.Standing["GetFriends"] = FriendsReply({});
    Friends().RequestFriendsDownload();
    Step(3);
    EXPECT_EQ(TopType(), "Profile");
}

TEST_F(ChatroomScreen, GoingToTheBackgroundClosesTheKeyboard) {
    Lumora::Core::MessageBus::MessageBus bus;
    // Bound before the room is made, so that it listens on this bus and the broadcast below
    // reaches it.
    Project().BindInstance<Lumora::Core::MessageBus::IMessageBus>(bus);
    Open(5);
    std::vector<float> closed;
    View().OnKeyboardClosed().Add([&](float height) { closed.push_back(height); });
    LogCapture log;
    bus.Broadcast(Lumora::Core::Message::ApplicationPausedMessage{});
    // No frame is stepped in between: the broadcast has to close the keyboard within the call, and
    // a height of 0 means closed.
    EXPECT_THAT(closed, ElementsAre(0.0f));
    EXPECT_THAT(log.Lines, Contains(HasSubstr("ChatroomUI: KeyboardClosed")));
}

TEST_F(ChatroomScreen, AnInputThatStopsEditingIsLeftAndItsKeyboardClosed) {
    Open(5);
    std::vector<float> closed;
    View().OnKeyboardClosed().Add([&](float height) { closed.push_back(height); });
    const SceneObject inputObject = UI().GetObject("MessageInput");
    auto& input = *inputObject.GetComponent<InputField>();
    Selection::Set(inputObject);
    Step();
    ASSERT_TRUE(input.IsEditing());
    closed.clear(); // The keyboard's watch has seen its area once.
    // Cancelling must drop the selection as well as the keyboard, and report the closing once.
    input.OnCancel();
    EXPECT_NE(Selection::Current(), inputObject);
    EXPECT_THAT(closed, ElementsAre(0.0f));

    // Leaving it for another control closes it once.
    Selection::Set(inputObject);
    Step();
    // Selecting the field may report a height of its own, so the list is emptied to leave only
    // what the change of control causes.
    closed.clear();
    Selection::Set(UI().GetObject("BackButton"));
    EXPECT_EQ(Selection::Current(), UI().GetObject("BackButton"));
    EXPECT_THAT(closed, ElementsAre(0.0f));
}

/// Invitations of this game posted in Bo's chat, with the game's lobby states as the test scripts them.
class ChatroomInvitations : public ChatroomScreen {
protected:
    explicit ChatroomInvitations(EngineOptions options = {}) : ChatroomScreen(options) {}

    static ChatMessage Invite(int id, const std::string& sender, const std::string& gameId,
                              VellowayHubGame game = VellowayHubGame::Corvanta) {
        // The invitation itself travels as JSON in the message's metadata; the room reads the game
        // from it and chooses the row's type by it.
        BaseGameInvite invite{.GameInviteIsFor = game,
                              .ChatChannelId = "chat-bo",
                              .GameRoomId = gameId,
                              .MessageLocTag = "Lumora/Social/Conversation/GameInvitation/" + ToString(game),
                              .InviterName = sender == "ada" ? "Ada" : "Bo",
                              .SenderVellowayId = sender};
        return {.MsgId = id,
                .SenderId = sender,
                .Timestamp = Clock::UtcNow(),
                .MessageType = ChatMessageType::GameInvite,
                .ChannelType = ChatMessageChannelType::Friend,
                .MetadataJson = invite.ToJson()};
    }
    void ScriptLobbies(std::vector<CorvantaLobby> lobbies) {
        // Answers within the call and notes the channel that was asked. The lobbies are captured
        // by value because the handler runs long after this function has returned; it has to be
        // set before Open, which triggers the query.
        Hub.LumoraClientApi()->Corvanta()->GetStateOfLobbies = [this, lobbies](const std::string& channel,
                                                                               auto onSuccess, auto) {
            LobbyQueries.push_back(channel);
            onSuccess(lobbies);
        };
    }
    // The index counts in the order of Messages() and has to name an invitation: at() throws past
    // the end, and the cast gives null for another kind of row.
    GameInvitePanelBase& Row(int index) {
        return *dynamic_cast<GameInvitePanelBase*>(View().Messages().at(index));
    }
    static bool Shows(const Component& row, std::string_view binding) {
        return UIOf(row).GetObject(binding).IsActiveInHierarchy();
    }

    std::vector<std::string> LobbyQueries;
};

TEST_F(ChatroomInvitations, AGameOfFiveIsFullAndAnOpenOneShowsWhoIsIn) {
    // Three states of a game: five names fill it, two leave room to join, and an inactive one is
    // over however few are in it.
    ScriptLobbies(
        {{.GameId = "full", .UserDisplayNames = {"Ada", "Bo", "Cy", "Dee", "Eli"}, .IsGameActive = true},
         {.GameId = "open", .UserDisplayNames = {"Bo", "Cy"}, .IsGameActive = true},
         {.GameId = "over", .UserDisplayNames = {"Bo"}, .IsGameActive = false}});
    Chat.Script("chat-bo", {Invite(0, "bo", "full"), Invite(1, "bo", "open"), Invite(2, "ada", "over")});
    Open(5);
    ASSERT_EQ(View().Messages().size(), 3u);
    EXPECT_THAT(LobbyQueries, ElementsAre("chat-bo"));

    const GameInvitePanelBase& full = Row(0);
    EXPECT_FALSE(Shows(full, "JoinGameButton"));
    EXPECT_TRUE(Shows(full, "GameFullLabel"));
    EXPECT_EQ(TextOf(full, "PlayersList"), "Ada , Bo , Cy , Dee , Eli");

    const GameInvitePanelBase& open = Row(1);
    EXPECT_TRUE(Shows(open, "JoinGameButton"));
    EXPECT_TRUE(open.CanJoinGame());
    EXPECT_FALSE(Shows(open, "GameFullLabel"));
    EXPECT_EQ(TextOf(open, "PlayersList"), "Bo , Cy");
    EXPECT_EQ(UIOf(open).GetBinding<UITools::BindSprite>("PlayerCounterSprite")->Widget().CurrentSprite(),
              Assets::LoadSprite(GameInvitePanelBase::PlayerCounterSpriteName(2)));

    const GameInvitePanelBase& over = Row(2);
    EXPECT_FALSE(Shows(over, "JoinGameButton"));
    EXPECT_TRUE(Shows(over, "CompletedGameParent"));
    EXPECT_FALSE(Shows(over, "PlayersInfoParent"));
}

TEST_F(ChatroomInvitations, JoinRunsTheGamesAcceptWithThatInvitation) {
    ScriptLobbies({{.GameId = "open", .UserDisplayNames = {"Bo"}, .IsGameActive = true}});
    std::vector<std::string> accepted;
    Hub.LumoraClientApi()->Corvanta()->OnAcceptGameInvitation = [&](const BaseGameInvite& invite) {
        accepted.push_back(invite.GameRoomId);
    };
    Chat.Script("chat-bo", {Invite(0, "bo", "open")});
    Open(5);
    User.Press("JoinGameButton");
    Step();
    EXPECT_THAT(accepted, ElementsAre("open"));
}

TEST_F(ChatroomInvitations, UnreadableAndOtherGamesInvitations) {
    ChatMessage unreadable = Invite(0, "bo", "x");
    // Metadata that cannot be turned into an invitation gives a warning and no row; the second
    // message must still get its own.
    unreadable.MetadataJson = R"({"GameInviteIsFor":"LumoraApp"})";
    Chat.Script("chat-bo", {unreadable, Invite(1, "bo", "vossel-room", VellowayHubGame::Vossel)});
    LogCapture logged;
    Open(5);
    EXPECT_THAT(logged.Warnings,
                Contains(HasSubstr("Cannot convert MetadataJson to an invite for [LumoraApp]")));
    ASSERT_EQ(View().Messages().size(), 1u);
    const auto* other = dynamic_cast<GenericGameInvitePanel*>(View().Messages()[0]);
    ASSERT_TRUE(other);
    EXPECT_EQ(TextOf(*other, "MessageText"), "Come and play Vossel with me!");
}

TEST_F(ChatroomInvitations, CreateGameHandsTheGameTheChatsMembers) {
    std::vector<LumoraGameInviteBuilder> asked;
    Hub.LumoraClientApi()->Corvanta()->OnCreateGame = [&](const LumoraGameInviteBuilder& builder) {
        asked.push_back(builder);
    };
    Open(5);
    User.Press("CreateGameButton");
    Step(2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ChatChannelId, "chat-bo");
    EXPECT_THAT(asked[0].InvitedVellowayIds, ElementsAre("ada", "bo"));
}

TEST_F(ChatroomInvitations, CreateGameInAGroupNamesTheGroupAndItsMembers) {
    Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"Night club",)"
                                     R"("GroupDescription":"","LastUnreadMsgId":0}]})";
    Scripted.Standing["GetGroupMembers"] =
        R"({"Status":"OK","MemberList":[{"VellowayId":"bo","DisplayName":"Bo"},)"
        R"({"VellowayId":"ada","DisplayName":"Ada"}]})";
    std::vector<LumoraGameInviteBuilder> asked;
    Hub.LumoraClientApi()->Corvanta()->OnCreateGame = [&](const LumoraGameInviteBuilder& builder) {
        asked.push_back(builder);
    };
    Open(5);
    Hub.ViewManager()->PopState();
    auto* screen = dynamic_cast<Chatroom*>(Hub.ViewManager()->PushState(HubViewStateType::Chatroom));
    ASSERT_NE(screen, nullptr);
    screen->SetupChatScreen(true, "club", "Night club", "");
    Step(2);
    User.Press("CreateGameButton");
    Step(2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ChatChannelId, "club");
    EXPECT_EQ(asked[0].InviteeName, "Night club");
    // The order is that of the server's member list, where Bo comes first.
    EXPECT_THAT(asked[0].InvitedVellowayIds, ElementsAre("bo", "ada"));
}

TEST_F(ChatroomInvitations, AGameRowShowsWhatItIsTold) {
    Chat.Script("chat-bo", {Invite(0, "bo", "room")});
    Open(5);
    GameInvitePanelBase& row = Row(0);
    const auto players = [&] { return TextOf(row, "PlayersList"); };
    const auto counter = [&] {
        return UIOf(row).GetBinding<UITools::BindSprite>("PlayerCounterSprite")->Widget().CurrentSprite();
    };
    // Six names are over the five the game takes: the row counts as full and the picture stops at
    // 5, yet the text lists all six.
    row.SetGameDetails(true, std::vector<std::string>{"A", "B", "C", "D", "E", "F"});
    EXPECT_FALSE(Shows(row, "JoinGameButton"));
    EXPECT_TRUE(Shows(row, "GameFullLabel"));
    EXPECT_EQ(counter(), Assets::LoadSprite(GameInvitePanelBase::PlayerCounterSpriteName(5)));
    EXPECT_EQ(players(), "A , B , C , D , E , F");

    // Active without names means the players are not known: the row can be joined again, while the
    // text keeps the earlier names.
    row.SetGameDetails(true, std::nullopt);
    EXPECT_TRUE(Shows(row, "JoinGameButton"));
    EXPECT_TRUE(row.CanJoinGame());
    EXPECT_EQ(players(), "A , B , C , D , E , F");

    // For a finished game the names are not taken over: the list is hidden and still holds the
    // six, not "Z".
    row.SetGameDetails(false, std::vector<std::string>{"Z"});
    EXPECT_TRUE(Shows(row, "CompletedGameParent"));
    EXPECT_FALSE(Shows(row, "PlayersInfoParent"));
    EXPECT_FALSE(Shows(row, "JoinGameButton"));
    EXPECT_EQ(players(), "A , B , C , D , E , F");
}

/// Remembers the invitations it was asked to open in their own apps.
struct RecordingJoiner : ICrossAppGameInviteJoiner {
    std::vector<BaseGameInvite> Joined;
    Task<bool> JoinGameInviteAsync(BaseGameInvite invite) override {
        Joined.push_back(std::move(invite));
        return CompletedTask(true);
    }
};

TEST_F(ChatroomInvitations, AReusedOtherGameRowJoinsOnlyItsNewInvitationInItsOwnApp) {
    RecordingJoiner joiner;
    Project().BindInstance<ICrossAppGameInviteJoiner>(joiner);
    Chat.Script("chat-bo", {Invite(0, "bo", "first", VellowayHubGame::Vossel)});
    Open(5);
    // Leaving the room gives the first row back, and the next Open may use it again for the second
    // invitation. A listener left from the first would show as two joins or as the wrong room id.
    Hub.ViewManager()->PopState();
    Chat.Forget("chat-bo");
    Chat.Script("chat-bo", {Invite(0, "bo", "second", VellowayHubGame::Vossel)});
    Open(5);
    auto* row = dynamic_cast<GenericGameInvitePanel*>(View().Messages().at(0));
    ASSERT_TRUE(row);
    int joins = 0;
    row->OnJoinButtonPressed().Add([&] { ++joins; });
    LogCapture logged;
    User.Press("JoinGameButton");
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(std::ranges::count_if(logged.Lines,
                                    [](const std::string& line) {
                                        return line.find("is joined in its own app") != std::string::npos;
                                    }),
              1);
    ASSERT_EQ(joiner.Joined.size(), 1u);
    EXPECT_EQ(joiner.Joined[0].GameRoomId, "second");
    EXPECT_EQ(joiner.Joined[0].GameInviteIsFor, VellowayHubGame::Vossel);
}

/// The chat room at the shapes it is shown in, with messages, the banner and invitations.
using ChatroomPictures = AtWindowShape<ChatroomInvitations>;

TEST_P(ChatroomPictures, MessagesTheBannerAndInvitationsFit) {
    People.Names["bo"] = "Wilhelmina Kettleborough-Fairweather";
    ScriptLobbies({{.GameId = "full",
                    .UserDisplayNames = {"Ada", "Wilhelmina", "Cy", "Dee", "Eli"},
                    .IsGameActive = true},
                   {.GameId = "open", .UserDisplayNames = {"Wilhelmina", "Cy"}, .IsGameActive = true}});
    std::vector<ChatMessage> history = Conversation(7);
    history[3].MessageText = "Shall we try the long route over the mountains this time? The ferry took ages.";
    history.push_back(Invite(7, "bo", "open"));
    history.push_back(Invite(8, "ada", "full"));
    history.push_back(Invite(9, "bo", "vossel-room", VellowayHubGame::Vossel));
    Chat.Script("chat-bo", history);
    // With ids 0 to 6 as texts and 7 to 9 as invitations, a mark of 5 puts the banner before 6,
    // which is Bo's.
    Open(5, std::nullopt, People.Names["bo"]);
    View().OnScrollToBottomButtonPressedCB();
    FriendsHubTest::Picture("chatroom-bottom", GetParam());
    Hub.ViewManager()->PopState();
    // Opened afresh, since the first picture scrolled to the end and the second is to show the
    // room as it opens, with the banner.
    Open(5, std::nullopt, People.Names["bo"]);
    FriendsHubTest::Picture("chatroom-banner", GetParam());
}

// At 720 pixels wide the long name, the long text and the invitation rows have the least room.
INSTANTIATE_TEST_SUITE_P(Shapes, ChatroomPictures,
                         testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080},
                                         glm::ivec2{720, 1560}));

} // namespace
} // namespace Corvanta
