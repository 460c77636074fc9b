#include "frontend/hub/InviteToGame.h"

#include "core/data/Json.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/ScrollList.h"
#include "frontend/MainMenuTest.h"
#include "frontend/hub/FrontEndInviteFriendsUI.h"
#include "frontend/hub/InviteFriendsEntries.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "multiplayer/records/LobbyData.h"
#include "support/game/FakeHub.h"
#include "ui/platforms/Platform.h"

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
    static inline Statuses Online;
    const Statuses& OnlineFriendsStatus() const override { return Online; }
    void SendGameInvite(const std::vector<std::string>& channels, const std::string& gameRoomId,
                        const BaseGameInvite&, const OrderedMap<std::string, std::string>&) override {
        for (const std::string& channel : channels)
            Sent.emplace_back(channel, gameRoomId);
    }
};

class InviteToGameScreen : public MainMenuTest {
protected:
    void SetUp() override { ToMainMenuSignedIn(Edition::Desktop()); }

    void ToMainMenuSignedIn(const Edition& edition) {
        HubWithFriends::Friends = {};
        HubWithFriends::Chats = {};
        HubWithFriends::IsFriendListFailing = false;
        RecordingInvitations::Sent.clear();
        RecordingInvitations::Online = {};
        ToMainMenu(edition, [](Container& project) {
            project.Unbind<HubManager>();
            project.Bind<HubManager, HubWithFriends>();
            project.Unbind<IHubChatManager>();
            project.Bind<IHubChatManager, RecordingInvitations>();
        });
        dynamic_cast<FakeHub&>(Get<HubManager>()).Account.emplace().VellowayId = "me";
    }

    void Open(const std::string& gameId, const std::string& tableCode = "") {
        auto lobby = std::make_shared<LobbyData>();
        lobby->GameId = gameId;
        lobby->LobbyRoomCode = tableCode;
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
        const std::string invited = Localisation::Translate("Lumora/Social/GameInvites/Invited");
        std::vector<std::string> rows;
        bool isInList = false;
        for (const Json::Value& value : look.at("texts").as_array()) {
            const std::string text(value.as_string());
            if (text == "Copy") {
                isInList = true;
            } else if (isInList && (text == "Invite" || text == invited)) {
                rows.back() += text == invited ? " (invited)" : "";
            } else if (isInList) {
                rows.push_back(text);
            }
        }
        return rows;
    }
};

// Friends reach a table by its six-digit code; a table without one offers the friend code instead.
TEST_F(InviteToGameScreen, ATablesCodeIsOfferedToCopyInPlaceOfTheFriendCode) {
    Open("game-1", "312345");
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), "Table code: 312345"))
        << testing::PrintToString(VisibleTexts());
    EXPECT_FALSE(User.FindTarget("ShareFriendCodeButton").has_value());
    User.Press("CopyFriendCodeButton");
    EXPECT_EQ(HubClipboardManager::GetClipboardContents(), "312345");
    Close();

    Open("game-2");
    const std::string friendCode = Get<HubManager>().GetMyFriendCode();
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), "Your friend code: " + friendCode))
        << testing::PrintToString(VisibleTexts());
    EXPECT_TRUE(User.FindTarget("ShareFriendCodeButton").has_value());
}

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

/// A console's own friends, some online, and the invitations it is asked to send.
class ConsoleFriends : public Platform {
public:
    static inline Friends Known;
    static inline std::vector<std::pair<std::string, std::string>> Invited; ///< Platform id, extra.
    void GetPlatformFriends(Callback<Friends> onSuccess, Action /*onError*/) override { onSuccess(Known); }
    void InviteFriend(const std::string& id, const std::string& extra) override {
        Invited.emplace_back(id, extra);
    }
};

/// On a console, with a gamepad and the platform's own friends beside the hub's.
class InviteToGameOnConsole : public InviteToGameScreen {
protected:
    void SetUp() override {
        ConsoleFriends::Known = {};
        ConsoleFriends::Invited.clear();
        ToMainMenuSignedIn(Edition::Controller());
        // The console's own start-up screens are not what this is about: it becomes one at the main menu.
        Edition console = Edition::Controller();
        console.IsConsole = true;
        console.IsTargetingConsolePlatform = true;
        Edition::SetCurrent(console);
        Platform::Init<ConsoleFriends>({Get<StoredSettings>(), DataFolder.Path.string()});
    }
    /// A picture of the window, for a person to look at: only when CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

TEST_F(InviteToGameOnConsole, OnlinePlatformFriendsComeFirstOfflineLastAndTheirInvitationIsTheConsoles) {
    HubWithFriends::Friends = {"bo"};
    ConsoleFriends::Known = {{.Id = "ps-off", .DisplayName = "Sleeper", .IsOnline = false},
                             {.Id = "ps-on", .DisplayName = "Waker", .IsOnline = true}};
    Open("game-1");
    EXPECT_THAT(Rows(), testing::ElementsAre("Waker", "Friend bo", "Sleeper"));
    Picture("invite-console-platform-friends");

    User.Press("InviteButton");
    Step();
    EXPECT_THAT(ConsoleFriends::Invited,
                testing::ElementsAre(std::pair<std::string, std::string>("ps-on", "+lobby game-1")));
    EXPECT_TRUE(RecordingInvitations::Sent.empty()) << "a console friend is invited by the console alone";
    EXPECT_THAT(Rows(), testing::ElementsAre("Waker (invited)", "Friend bo", "Sleeper"));
}

// A list longer than the panel follows the gamepad's selection down to the last row and back round to the
// first, so the chosen row can always be seen and pressed.
TEST_F(InviteToGameOnConsole, TheListScrollsToKeepTheGamepadsRowInView) {
    for (int i = 0; i < 14; ++i)
        HubWithFriends::Friends.push_back(fmt::format("f{:02}", i));
    Open("game-1");
    // The friend whose row has the gamepad's selection, when a person can see and press it.
    const auto visibleFocus = [&]() -> std::string {
        const std::optional<Target> focus = User.FindTarget(User.Focus());
        const auto* row = focus ? focus->Object.GetComponentInParent<InviteFriendsPlayerEntry>() : nullptr;
        return row ? row->VellowayId() : "(not in view)";
    };
    EXPECT_EQ(visibleFocus(), "f00");
    for (int row = 1; row < 14; ++row) {
        User.Pad(GamepadButton::DpadDown);
        Step(40);
        EXPECT_EQ(visibleFocus(), fmt::format("f{:02}", row));
        // Half a second on, the list stands where the row's place in it says: the first at the top.
        const ScrollList* list = User.FindTarget(User.Focus())->Object.GetComponentInParent<ScrollList>();
        ASSERT_NE(list, nullptr);
        EXPECT_NEAR(list->NormalisedPosition().y, 1 - row / 13.0F, 0.01F) << "row " << row;
    }
    Picture("invite-console-scrolled-to-the-end");
    User.Pad(GamepadButton::DpadDown);
    Step(40);
    EXPECT_EQ(visibleFocus(), "f00") << "the last row leads round to the first";
}

// The row the gamepad is on names its friend, for the profile shortcut; a group's row names nobody.
TEST_F(InviteToGameOnConsole, TheGamepadsRowNamesItsFriendAndAGroupsRowNamesNobody) {
    HubWithFriends::Friends = {"bo"};
    HubWithFriends::Chats = {{.Id = "g1",
                              .ChatChannelId = "g1",
                              .ChatName = "Night Trains",
                              .LumoraChatType = LumoraChatType::Group}};
    Open("game-1");
    ASSERT_THAT(Rows(), testing::ElementsAre("Night Trains", "Friend bo"));
    const auto& panel =
        *User.FindTarget(User.Focus())->Object.GetComponentInParent<FrontEndInviteFriendsUI>();
    EXPECT_EQ(panel.CurrentFriendId(), "");
    User.Pad(GamepadButton::DpadDown);
    Step(40);
    EXPECT_EQ(panel.CurrentFriendId(), "bo");
    User.Pad(GamepadButton::DpadDown);
    Step(40);
    EXPECT_EQ(panel.CurrentFriendId(), "") << "round to the group again";

    // A friend playing on another platform has no profile here to show.
    RecordingInvitations::Online["bo"] = {
        .VellowayId = "bo", .OnlineState = FriendOnlineState::Online, .Platform = DevicePlatform::Switch};
    ASSERT_NE(DeviceInfo::GetDevicePlatform(), DevicePlatform::Switch);
    User.Pad(GamepadButton::DpadDown);
    Step(40);
    EXPECT_EQ(panel.CurrentFriendId(), "");
    Picture("invite-console-friend-elsewhere");
    RecordingInvitations::Online["bo"].Platform = DeviceInfo::GetDevicePlatform();
    User.Pad(GamepadButton::DpadUp);
    Step(40);
    User.Pad(GamepadButton::DpadDown);
    Step(40);
    EXPECT_EQ(panel.CurrentFriendId(), "bo");
    Picture("invite-console-friend-here");
}

// A friend who is no longer one leaves the list; filled again with nobody, it has no friend for the profile
// shortcut to show.
TEST_F(InviteToGameOnConsole, AListRefilledEmptyNamesNobody) {
    HubWithFriends::Friends = {"bo"};
    Open("game-1");
    const auto& panel =
        *User.FindTarget(User.Focus())->Object.GetComponentInParent<FrontEndInviteFriendsUI>();
    ASSERT_EQ(panel.CurrentFriendId(), "bo");
    HubWithFriends::Friends = {};
    Get<HubManager>().OnFriendsListUpdate();
    Step(2);
    EXPECT_THAT(Rows(), testing::ElementsAre(testing::HasSubstr("No friends to invite yet")));
    EXPECT_EQ(panel.CurrentFriendId(), "");
}

} // namespace
} // namespace Corvanta
