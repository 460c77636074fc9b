#include "frontend/hub/InviteToGame.h"

#include "core/data/Json.h"
#include "frontend/MainMenuTest.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/social/chat/IHubChatManager.h"
#include "multiplayer/records/LobbyData.h"
#include "support/game/FakeHub.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// Friends and chats as the test sets them; a friend's chat is "chat-" and the friend's id.
class HubWithFriends : public FakeHub {
public:
    static inline std::vector<std::string> Friends;
    static inline std::vector<ChatSummary> Chats;
    static inline bool IsFriendListFailing = false;

    Task<OrderedMap<std::string, PublicProfileSummaryData>> GetFriendProfilesAsync() override {
        if (IsFriendListFailing)
            return FailedTask<OrderedMap<std::string, PublicProfileSummaryData>>(
                std::runtime_error("offline"));
        OrderedMap<std::string, PublicProfileSummaryData> profiles;
        for (const std::string& id : Friends)
            profiles[id] = {.VellowayId = id, .Avatar = "", .DisplayName = "Friend " + id};
        return CompletedTask(std::move(profiles));
    }
    std::optional<std::string> GetChatChannelFromFriendId(const std::string& friendId) const override {
        return "chat-" + friendId;
    }
    Task<std::vector<ChatSummary>> GetChatSummariesOrderedNewestToOldestAsync() override {
        return CompletedTask(Chats);
    }
};

/// Remembers what it is asked to send.
class RecordingInvitations : public NullChatManager {
public:
    static inline std::vector<std::pair<std::string, std::string>> Sent; ///< Channel, game.
    void SendGameInvite(const std::vector<std::string>& channels, const std::string& gameRoomId,
                        const BaseGameInvite&, const OrderedMap<std::string, std::string>&) override {
        for (const std::string& channel : channels)
            Sent.emplace_back(channel, gameRoomId);
    }
};

class InviteToGameScreen : public MainMenuTest {
protected:
    void SetUp() override {
        HubWithFriends::Friends = {};
        HubWithFriends::Chats = {};
        HubWithFriends::IsFriendListFailing = false;
        RecordingInvitations::Sent.clear();
        ToMainMenu(Edition::Desktop(), [](Container& project) {
            project.Unbind<HubManager>();
            project.Bind<HubManager, HubWithFriends>();
            project.Unbind<IHubChatManager>();
            project.Bind<IHubChatManager, RecordingInvitations>();
        });
        dynamic_cast<FakeHub&>(Get<HubManager>()).Account.emplace().VellowayId = "me";
    }

    void Open(const std::string& gameId) {
        auto lobby = std::make_shared<LobbyData>();
        lobby->GameId = gameId;
        lobby->LobbyOwnerId = "me";
        auto& controller = Get<FrontEndController>();
        dynamic_cast<InviteToGame&>(*controller.PushState(FrontEndViewStateType::InviteToGamePopup))
            .SetLobby(lobby);
        ASSERT_TRUE(Reaches("InviteToGamePopup"));
        Step(2);
    }
    void Close() {
        User.Press("ExitButton");
        ASSERT_TRUE(Reaches("MainMenu"));
    }

    /// The rows' names and whether each is invited, in the order they show.
    std::vector<std::string> Rows() {
        const Json::Value look = Json::Parse(User.Answer(R"({"do":"look"})"));
        std::vector<std::string> rows;
        bool isInList = false;
        for (const Json::Value& value : look.at("texts").as_array()) {
            const std::string text(value.as_string());
            if (text == "Copy") {
                isInList = true;
            } else if (isInList && (text == "Invite" || text == "Invited")) {
                rows.back() += text == "Invited" ? " (invited)" : "";
            } else if (isInList) {
                rows.push_back(text);
            }
        }
        return rows;
    }
};

TEST_F(InviteToGameScreen, ChatsComeFirstNewestFirstThenTheOtherFriendsAndNeverTheOwner) {
    HubWithFriends::Friends = {"me", "bo", "cy"};
    HubWithFriends::Chats = {
        {.Id = "cy", .ChatChannelId = "chat-cy", .LumoraChatType = LumoraChatType::Friend},
        {.Id = "g1",
         .ChatChannelId = "g1",
         .ChatName = "Night Trains",
         .LumoraChatType = LumoraChatType::Group}};
    Open("game-1");
    EXPECT_THAT(Rows(), testing::ElementsAre("Friend cy", "Night Trains", "Friend bo"));
    EXPECT_EQ(User.FindTarget("LoadingPopup"), std::nullopt);
}

TEST_F(InviteToGameScreen, InvitedRowsStayMarkedForTheSameLobbyOnly) {
    HubWithFriends::Friends = {"bo", "cy"};
    Open("game-1");
    User.Press("InviteButton#2");
    Step();
    EXPECT_THAT(RecordingInvitations::Sent,
                testing::ElementsAre(std::pair<std::string, std::string>("chat-cy", "game-1")));
    EXPECT_THAT(Rows(), testing::ElementsAre("Friend bo", "Friend cy (invited)"));

    Close();
    Open("game-1");
    EXPECT_THAT(Rows(), testing::ElementsAre("Friend bo", "Friend cy (invited)"));
    Close();
    Open("game-2");
    EXPECT_THAT(Rows(), testing::ElementsAre("Friend bo", "Friend cy"));
}

TEST_F(InviteToGameScreen, AFailedFetchStillListsWhatCameAndSaysWhenThereIsNobody) {
    HubWithFriends::IsFriendListFailing = true;
    HubWithFriends::Chats = {{.Id = "g1",
                              .ChatChannelId = "g1",
                              .ChatName = "Night Trains",
                              .LumoraChatType = LumoraChatType::Group}};
    Open("game-1");
    EXPECT_THAT(Rows(), testing::ElementsAre("Night Trains"));
    EXPECT_THAT(Logged.Warnings, testing::Contains(testing::HasSubstr("Could not get the friends: offline")));

    HubWithFriends::Chats = {};
    Close();
    Open("game-1");
    EXPECT_THAT(Rows(), testing::Contains(testing::HasSubstr("No friends to invite yet.")));
}

} // namespace
} // namespace Corvanta
