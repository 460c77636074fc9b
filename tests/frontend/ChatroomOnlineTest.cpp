#include "frontend/lobby/GameLobbyUIMenu.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chat/ChatroomUIBase.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "hub/social/invitations/GameInvitePanel.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyUserData.h"
#include "multiplayer/records/PlayerUtilities.h"
#include "rules/content/DataProvider.h"
#include "support/game/FakeHub.h"
#include "support/game/OnlineAppTest.h"
#include "support/hub/HubUITest.h"
#include "support/hub/ScriptedChatManager.h"
#include "support/server/HubSignIn.h"
#include "support/server/Wire.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// The chat room of the group "Night Trains", which Ada made on the real server with her friend Bo, in the
/// whole game on the real services, with a scripted chat service behind the hub, so that its invitations
/// reach this game's lobbies.
class ChatroomOnline : public OnlineAppTest {
protected:
    void SetUp() override {
        MoreBindings = [this](Container& project) {
            project.Unbind<IHubChatManager>();
            project.BindInstance<IHubChatManager>(Chat);
            // The hub opens here, so only the test's own welcome may answer for its screen.
            project.Unbind<HubViewState>(HubViewStateType::Welcome);
            BindHubScreen<TestWelcome>(project);
        };
        LaunchSignedIn();
        BoAccount = SignInByMail(Server, "bo@example.org", "Bo");
        MakeFriendsWithBo();
        Task<CreateNewGroupResult> made =
            Hub().GroupsManager().CreateNewGroupAsync("Night Trains", "", {MyId(), BoAccount.Id});
        ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
        GroupId = made.Result().NewGroupId;
    }
    // Bo asks and Ada answers, each on the wire with their own token.
    void MakeFriendsWithBo() {
        WireClient wire(Server.Url());
        const auto call = [&](const std::string& function, Json::Object body, const std::string& token) {
            body["Token"] = token;
            return wire.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
        };
        call("PlayerSendsFriendRequestByVellowayId", {{"FriendVellowayId", MyId()}}, BoAccount.Token);
        const Json::Object requests = call("PlayerRequestsFriendRequests", {}, Hub().AccountToken);
        for (const auto& request : requests.at("FriendRequests").as_array())
            if (request.at("FriendId").as_string() == BoAccount.Id)
                call("HandleFriendRequest",
                     {{"RequestId", request.at("id")}, {"FriendRequestAccepted", true}}, Hub().AccountToken);
    }
    // The game unsubscribes from the chat as it goes.
    void TearDown() override { App.reset(); }

    Chatroom& OpenGroupChat() {
        Hub().ShowHub(HubTabType::Profile);
        Step(2);
        auto* room = dynamic_cast<Chatroom*>(Hub().ViewManager()->PushState(HubViewStateType::Chatroom));
        EXPECT_TRUE(room);
        room->SetupChatScreen(true, GroupId, "Night Trains", "");
        Step(2);
        return *room;
    }
    ChatMessage InvitationTo(const std::string& gameId) {
        const CorvantaGameInvite invite(GroupId, gameId, "Lumora/Social/Conversation/GameInvitation/Corvanta",
                                        "Bo", Clock::UtcNow(), false, BoAccount.Id);
        Hub().Invites = {invite};
        return {.MsgId = 0,
                .SenderId = BoAccount.Id,
                .ReceiverId = GroupId,
                .Timestamp = Clock::UtcNow(),
                .MessageType = ChatMessageType::GameInvite,
                .ChannelType = ChatMessageChannelType::Group,
                .MetadataJson = invite.ToJson()};
    }
    GameInvitePanelBase* Row(Chatroom& room) {
        const auto& rows = room.View()->Messages();
        return rows.empty() ? nullptr : dynamic_cast<GameInvitePanelBase*>(rows[0]);
    }
    static UITools::BindingManager& UIOf(const Component& row) {
        return *row.Object().GetComponent<UITools::BindingManager>();
    }

    ScriptedChatManager Chat;
    WirePlayer::HubAccount BoAccount;
    std::string GroupId;
};

TEST_F(ChatroomOnline, AnInvitationShowsWhoIsInTheLobbyAndJoinOpensIt) {
    WirePlayer bo(Server.Url(), BoAccount);
    const CustomisationData looks = Get<DataProvider>().m_CosmeticData.GetDefault();
    const GameSetupInformation setup{.MapName = "Kettrim",
                                     .GameMode = GameModeType::Multiplayer,
                                     .NumberOfPlayers = 5,
                                     .TimerMode = GameSpeed::TwoDays};
    const std::string gameId = bo.Create(
        {{"LobbyData", Json::ToValue(setup, Plexor::Client::kRequestJson)},
         {"UserData", Json::ToValue(LobbyUserData::CreatePlayer(bo.Id, "Bo", looks, "", "", {}, true),
                                    Plexor::Client::kRequestJson)}});
    Chat.Script(GroupId, {InvitationTo(gameId)});
    Chatroom& room = OpenGroupChat();
    ASSERT_TRUE(StepUntil([&] {
        GameInvitePanelBase* row = Row(room);
        return row && !UIOf(*row).GetBinding<UITools::BindText>("PlayersList")->Widget().Value().empty();
    }));
    GameInvitePanelBase& row = *Row(room);
    EXPECT_EQ(UIOf(row).GetBinding<UITools::BindText>("PlayersList")->Widget().Value(),
              PlayerUtilities::GetCharacterDisplayName(looks.CharacterId));
    EXPECT_EQ(UIOf(row).GetBinding<UITools::BindSprite>("PlayerCounterSprite")->Widget().CurrentSprite(),
              Assets::LoadSprite(GameInvitePanelBase::PlayerCounterSpriteName(1)));
    EXPECT_TRUE(row.CanJoinGame());
    Picture("chatroom-online-invitation");

    User.Press("JoinGameButton");
    ASSERT_TRUE(StepUntil([&] {
        return User.CurrentScreen() == "GameLobbyUIMenu" && Get<GameLobbyUIMenu>().Lobby() &&
               Get<GameLobbyUIMenu>().Lobby()->GameId == gameId;
    }));
    EXPECT_FALSE(Hub().IsHubOpen());
}

TEST_F(ChatroomOnline, CreateGameMakesAnInviteOnlyLobbyAndPostsOneInvitation) {
    OpenGroupChat();
    User.Press("CreateGameButton");
    ASSERT_TRUE(
        StepUntil([&] { return !Chat.PostedInvites.empty() && User.CurrentScreen() == "GameLobbyUIMenu"; }));
    ASSERT_EQ(Chat.PostedInvites.size(), 1u);
    const ScriptedChatManager::PostedInvite& posted = Chat.PostedInvites[0];
    EXPECT_THAT(posted.ChannelIds, testing::ElementsAre(GroupId));
    EXPECT_EQ(posted.Invite.GameInviteIsFor, VellowayHubGame::Corvanta);

    const LobbyPtr lobby = Get<GameLobbyUIMenu>().Lobby();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->GameId, posted.GameRoomId);
    EXPECT_TRUE(lobby->IsOnlineWithFriends());
    EXPECT_EQ(lobby->LobbyRoomData.MapName, "Kettrim");
    EXPECT_EQ(lobby->LobbyRoomData.NumberOfPlayers, 5);
    EXPECT_EQ(lobby->LobbyRoomData.TimerMode, GameSpeed::TwoDays);
    EXPECT_FALSE(Hub().IsHubOpen());
}

// The invite screen's list of chats: the friends, then the groups, newest message first.
TEST_F(ChatroomOnline, TheChatSummariesListFriendsThenGroupsWithTheNewestMessageFirst) {
    Task<HubGroupsManager::Groups> groups = Hub().GroupsManager().GetGroupSummariesAsync();
    ASSERT_TRUE(StepUntil([&] { return groups.IsDone(); }));
    Task<HubFriendsManager::Friends> friends = Hub().FriendsManager().GetFriendDataAsync();
    ASSERT_TRUE(StepUntil([&] { return friends.IsDone(); }));
    const auto summaries = [&] {
        Task<std::vector<ChatSummary>> task = Hub().GetChatSummariesOrderedNewestToOldestAsync();
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return Transform(task.Result(), [](const ChatSummary& chat) {
            // A group shows the groups' one picture.
            return chat.ChatName +
                   (chat.LumoraChatType == LumoraChatType::Group ? " (group " + chat.AvatarId + ")" : "");
        });
    };
    EXPECT_THAT(summaries(), testing::ElementsAre("Bo", "Night Trains (group DEFAULT_GROUP)"));

    Chat.Script(GroupId, {{.MsgId = 1,
                           .SenderId = BoAccount.Id,
                           .MessageText = "Kettrim tonight?",
                           .Timestamp = Clock::UtcNow(),
                           .ChannelType = ChatMessageChannelType::Group}});
    EXPECT_THAT(summaries(), testing::ElementsAre("Night Trains (group DEFAULT_GROUP)", "Bo"));
}

} // namespace
} // namespace Corvanta
