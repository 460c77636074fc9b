#include "frontend/lobby/GameLobbyUIMenu.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/social/chat/Chatroom.h"
#include "hub/social/chat/ChatroomUIBase.h"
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
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// The chat room of the group "Night Trains" in the whole game on the real services, with a scripted chat
/// service behind the hub, so that its invitations reach this game's lobbies.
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
    }
    // The game unsubscribes from the chat as it goes.
    void TearDown() override { App.reset(); }

    Chatroom& OpenGroupChat() {
        Hub().ShowHub(HubTabType::Profile);
        Step(2);
        auto* room = dynamic_cast<Chatroom*>(Hub().ViewManager()->PushState(HubViewStateType::Chatroom));
        EXPECT_TRUE(room);
        room->SetupChatScreen(true, "group-1", "Night Trains", "");
        Step(2);
        return *room;
    }
    ChatMessage InvitationTo(const std::string& gameId) {
        const CorvantaGameInvite invite("group-1", gameId,
                                        "Lumora/Social/Conversation/GameInvitation/Corvanta", "Bo",
                                        Clock::UtcNow(), false, "bo");
        Hub().Invites = {invite};
        return {.MsgId = 0,
                .SenderId = "bo",
                .ReceiverId = "group-1",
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
};

// Off until the fixture's group is one that the account holds: with the groups kept, a room for a group
// that the player is not in closes itself, as it should, before its invitation row fills.
TEST_F(ChatroomOnline, DISABLED_AnInvitationShowsWhoIsInTheLobbyAndJoinOpensIt) {
    WirePlayer bo = Stranger("bo@example.org", "Bo");
    const CustomisationData looks = Get<DataProvider>().m_CosmeticData.GetDefault();
    const GameSetupInformation setup{.MapName = "Kettrim",
                                     .GameMode = GameModeType::Multiplayer,
                                     .NumberOfPlayers = 5,
                                     .TimerMode = GameSpeed::TwoDays};
    const std::string gameId = bo.Create(
        {{"LobbyData", Json::ToValue(setup, Plexor::Client::kRequestJson)},
         {"UserData", Json::ToValue(LobbyUserData::CreatePlayer(bo.Id, "Bo", looks, "", "", {}, true),
                                    Plexor::Client::kRequestJson)}});
    Chat.Script("group-1", {InvitationTo(gameId)});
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

// Off for the same reason as the one above.
TEST_F(ChatroomOnline, DISABLED_CreateGameMakesAnInviteOnlyLobbyAndPostsOneInvitation) {
    OpenGroupChat();
    User.Press("CreateGameButton");
    ASSERT_TRUE(
        StepUntil([&] { return !Chat.PostedInvites.empty() && User.CurrentScreen() == "GameLobbyUIMenu"; }));
    ASSERT_EQ(Chat.PostedInvites.size(), 1u);
    const ScriptedChatManager::PostedInvite& posted = Chat.PostedInvites[0];
    EXPECT_THAT(posted.ChannelIds, testing::ElementsAre("group-1"));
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

} // namespace
} // namespace Corvanta
