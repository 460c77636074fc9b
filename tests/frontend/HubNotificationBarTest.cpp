/*
 * Drives the notification bar over the main menu by feeding friend requests, chat messages and
 * game invitations straight into HubManager and then stepping frames. The fixture swaps the hub,
 * the profiles, the avatars and the platform for fakes that answer at once from static settings or
 * from the sender's id, so a test can predict each text. The bar is read back as on-screen text,
 * which makes timing a matter of counting frames. Later tests use the hub's own invitation bar and
 * its client calls for joining games.
 */
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Assets.h"
#include "frontend/MainMenuTest.h"
#include "frontend/hub/LumoraInviteOverlayUI.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIRecords.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/chat/ChatRecords.h"
#include "hub/social/invitations/InGameInviteOverlay.h"
#include "hub/social/invitations/LumoraClientApi.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using VLW::Platforms::Platform;

/// Every sender signs in on this device's platform, so that the platform's block list applies.
class SendersOnThisPlatform : public IPublicProfileProvider {
public:
    // Everything follows from the id: bo gives "Player bo" as the name, which BlockingPlatform
    // matches and BarText() looks for, and "avatar-bo" as the picture, which ScriptedAvatars can
    // fail.
    static PublicProfileSummaryData ProfileOf(const std::string& id) {
        return {.VellowayId = id,
                .Avatar = "avatar-" + id,
                .DisplayName = "Player " + id,
                .PlatformLoginInfo = {{DeviceInfo::GetDevicePlatform(), "native-" + id}}};
    }
    Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string id, bool) override {
        return CompletedTask(std::optional(ProfileOf(id)));
    }
    Task<OrderedMap<std::string, PublicProfileSummaryData>>
    GetPublicProfilesAsync(std::vector<std::string> ids, bool) override {
        OrderedMap<std::string, PublicProfileSummaryData> profiles;
        for (const std::string& id : ids)
            profiles[id] = ProfileOf(id);
        return CompletedTask(std::move(profiles));
    }
    void ClearCache() override {}
};

/// Pictures for every avatar but those the test has fail.
class ScriptedAvatars : public IHubAvatarManager {
public:
    // Static because the container creates the instance: a test can set it without reaching the
    // object. It outlives the test, so SetUp() clears it.
    static inline std::set<std::string> Failing;

    const std::vector<HubAvatarData>& AvatarList() const override { return m_List; }
    IEvent<>& OnAvatarMetadataDownloadComplete() override { return m_Loaded; }
    void Initialise() override {}
    void ClearCache() override {}
    void GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action onError) override {
        // One callback or the other is invoked, not both.
        if (Failing.contains(avatarId))
            return Invoke(onError);
        Invoke(onComplete, avatarId, Sprite::FromPixels(1, 1, {Colour{1, 0, 0, 1}}));
    }
    void GetAvatarSprite(std::string avatarId, OnAvatar onComplete, Action onError) override {
        GetAvatarImage(std::move(avatarId), std::move(onComplete), std::move(onError));
    }

private:
    std::vector<HubAvatarData> m_List;
    VLW::Hub::Event<> m_Loaded{"ScriptedAvatars.OnAvatarMetadataDownloadComplete"};
};

/// A hub with one group, "Night Trains".
class HubWithAGroup : public HubManager {
public:
    // The group and its chat channel share one id, so messages on "group-1" belong to a known
    // group and those on another channel do not.
    std::vector<GroupSummaryData> GetGroupsList() const override {
        return {{.GroupId = "group-1", .GroupName = "Night Trains", .ChatChannelId = "group-1"}};
    }
};

/// Blocks the users it is told to, by name.
class BlockingPlatform : public Platform {
public:
    static inline std::set<std::string> Blocked;

    // Answers with the blocked ones among the users asked about, compared by display name and not
    // by id.
    void CheckUsersForBlock(const Users& users, Callback<Users> blockedUsers) override {
        Invoke(blockedUsers, Filter(users, [](const UserPlatformIdentifier& user) {
                   return Blocked.contains(user.username);
               }));
    }
};

/// The bar as a template might dress it: clips that fade the strip in and out with its slides.
constexpr std::string_view kBarWithClips = R"(import QtQuick
import Corvanta
Item {
    anchors.fill: parent
    Script { type: "LumoraInviteOverlayUI" }
    Script {
        type: "Animator"
        property var clips: [
            { name: "Arriving", trigger: "Show", length: 0.5,
              tracks: [{ target: strip, property: "opacity", keys: [[0, 0], [0.5, 1]] }] },
            { name: "Leaving", trigger: "Hide", length: 0.5,
              tracks: [{ target: strip, property: "opacity", keys: [[0, 1], [0.5, 0]] }] }
        ]
    }
    BindingManager { absent: ["IgnoreAllButton", "PlatformIconImage"] }
    Panel {
        id: strip
        width: 880
        height: 112
        BindSceneObject { name: "Container" }
        Picture { width: 72; height: 72; sprite: "Icon_Person"; BindSprite { name: "AvatarImage" } }
        Label { x: 96; width: 400; BindLocalisedText { name: "BodyText" } }
        PrimaryButton { x: 520; term: "Lumora/Button/Open"; BindButton { name: "AcceptButton" } }
        IconButton { x: 800; width: 56; icon: "Close"; BindButton { name: "DeclineButton" } }
    }
})";

class HubNotificationBar : public MainMenuTest {
protected:
    void SetUp() override {
        ScriptedAvatars::Failing.clear();
        BlockingPlatform::Blocked.clear();
        // The callback gets the project container; each type is unbound first so that the fake is
        // its one binding.
        ToMainMenu(Edition::Desktop(), [this](Container& project) {
            if (IsBarWithClips)
                Assets::DefineTemplate("LumoraInviteOverlay", kBarWithClips);
            project.Unbind<HubManager>();
            project.Bind<HubManager, HubWithAGroup>();
            project.Unbind<IPublicProfileProvider>();
            project.Bind<IPublicProfileProvider, SendersOnThisPlatform>();
            project.Unbind<IHubAvatarManager>();
            project.Bind<IHubAvatarManager, ScriptedAvatars>();
        });
        // Needs the launched app, whose StoredSettings it takes, so it comes after ToMainMenu().
        Platform::Init<BlockingPlatform>({Get<StoredSettings>(), DataFolder.Path.string()});
    }

    HubManager& Hub() { return Get<HubManager>(); }

    // Read during SetUp(), so a test body would set it too late; a derived fixture sets it before
    // calling this SetUp().
    bool IsBarWithClips = false;

    static FriendRequest RequestFrom(const std::string& id) {
        FriendRequest request;
        request.FriendId = id;
        request.DocumentId = "request-" + id;
        return request;
    }
    void FriendRequestsArrive(const std::vector<std::string>& senders) {
        Hub().OnFriendRequestsUpdated({}, Transform(senders, &RequestFrom));
    }
    void MessagesArrive(const std::string& channel, const std::vector<std::string>& senders) {
        std::vector<ChatMessage> messages;
        for (const std::string& sender : senders)
            messages.push_back({.SenderId = sender, .MessageText = "Hello"});
        Hub().OnReceiveChatMessage(channel, messages);
    }

    /// The bar's text as a person reads it; empty while no bar shows.
    std::string BarText() {
        // Picks the first visible text that begins with "Player ", the prefix that ProfileOf()
        // gives to names.
        const Json::Value look = Json::Parse(User.Answer(R"({"do":"look"})"));
        for (const Json::Value& text : look.at("texts").as_array())
            if (text.as_string().starts_with("Player "))
                return std::string(text.as_string());
        return "";
    }
    /// Frames until a bar with that text shows, or -1.
    int FramesUntilBar(const std::string& text, int maxFrames = 1200) {
        // Looks before it steps, so a bar already showing gives 0 and the clock stands still on
        // the frame where it is found. The text must match in full. The default of 1200 frames is
        // 20 seconds at 60 frames a second.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (BarText() == text)
                return frame;
            Step();
        }
        return -1;
    }
};

TEST_F(HubNotificationBar, TwoRequestsShowOneAfterTheOtherOnTheirOwnTime) {
    FriendRequestsArrive({"bo", "cy"});
    ASSERT_GE(FramesUntilBar("Player bo would like to be your friend."), 0);
    // Dismissed as soon as it has slid in, the first bar still holds the second back for its whole time.
    constexpr int kSlideIn = 45;
    Step(kSlideIn);
    User.Press("DeclineButton");
    // Counts from the first bar's appearance. 6.65 seconds are 399 frames, so with 45 already gone
    // the second bar is due about 354 frames after the press. A bar that does not come gives -1
    // and a gap of 44 frames, which fails the check below as well.
    const int gap = kSlideIn + FramesUntilBar("Player cy would like to be your friend.");
    EXPECT_NEAR(gap / 60.0, 6.65, 0.05);
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
    // The game's own bar has no clips, and asks for none.
    EXPECT_THAT(Logged.Lines, testing::Not(testing::Contains("QVT: ShowBar: AnimationTrigger [Show]")));
}

class HubNotificationBarWithClips : public HubNotificationBar {
protected:
    void SetUp() override {
        IsBarWithClips = true;
        HubNotificationBar::SetUp();
    }
};

TEST_F(HubNotificationBarWithClips, ATemplatesClipsPlayWithTheSlides) {
    FriendRequestsArrive({"bo"});
    ASSERT_GE(FramesUntilBar("Player bo would like to be your friend."), 0);
    // The template puts the Animator on the same root item as the bar's script, so it is found on
    // the script's own object.
    const Animator& clips = *Get<LumoraInviteOverlayUI>().Object().GetComponent<Animator>();
    EXPECT_EQ(clips.CurrentState(), "Arriving");
    EXPECT_THAT(Logged.Lines, testing::Contains("QVT: ShowBar: AnimationTrigger [Show]"));
    // 45 frames are 0.75 seconds, longer than the half-second clip, so the arrival is over before
    // the bar is dismissed.
    Step(45);
    User.Press("DeclineButton");
    EXPECT_EQ(clips.CurrentState(), "Leaving");
    EXPECT_THAT(Logged.Lines, testing::Contains("QVT: HideBar: AnimationTrigger [Hide]"));
}

TEST_F(HubNotificationBar, EachBarOpensWhatItAnnounces) {
    MessagesArrive("group-1", {"bo", "bo", "bo"}); // One sender, one bar.
    FriendRequestsArrive({"cy"});
    ASSERT_GE(FramesUntilBar("Player bo wrote in Night Trains."), 0);
    User.Press("AcceptButton");
    Step();
    // The group's chat waits for a signed-in player; the friend requests would have opened the hub.
    EXPECT_THAT(Logged.Lines, testing::Contains("HubManager: OnOpenChatChannelRequested: Caching call"));
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");

    ASSERT_GE(FramesUntilBar("Player cy would like to be your friend."), 0);
    User.Press("AcceptButton");
    EXPECT_TRUE(Reaches("FriendRequests"));
}

TEST_F(HubNotificationBar, OpeningTheHubDropsWhatWaits) {
    FriendRequestsArrive({"bo", "cy", "di"});
    ASSERT_GE(FramesUntilBar("Player bo would like to be your friend."), 0);
    User.Press("LumoraButton");
    ASSERT_TRUE(StepUntil([&] { return Hub().IsHubOpen(); }));
    Step(30);
    Hub().CloseHub();
    // 900 frames are 15 seconds, more than two turns of 6.65 seconds, so both cy and di would have
    // had time to appear. The empty text after that covers di, whose wording the search does not
    // look for.
    EXPECT_EQ(FramesUntilBar("Player cy would like to be your friend.", 900), -1);
    EXPECT_EQ(BarText(), "");
    // And nothing arrives while it is open.
    Hub().ShowHub(HubTabType::Profile);
    // Sent while the hub is open, the request is dropped and not kept for later: ten seconds after
    // closing there is still no bar.
    FriendRequestsArrive({"ed"});
    Hub().CloseHub();
    EXPECT_EQ(FramesUntilBar("Player ed would like to be your friend.", 600), -1);
}

TEST_F(HubNotificationBar, BlockedSendersShowOnlyWhenSomeoneIsNot) {
    // A batch is held back when all its senders are blocked: here bo and cy, and then bo alone in
    // the chat.
    BlockingPlatform::Blocked = {"Player bo", "Player cy"};
    FriendRequestsArrive({"bo", "cy"});
    MessagesArrive("group-1", {"bo"});
    EXPECT_EQ(FramesUntilBar("Player bo would like to be your friend.", 600), -1);
    EXPECT_EQ(BarText(), "");

    // One sender who is not blocked lets the whole batch through: di is free, so bo's bar shows
    // too although bo is still blocked.
    BlockingPlatform::Blocked = {"Player bo"};
    FriendRequestsArrive({"bo", "di"});
    EXPECT_GE(FramesUntilBar("Player bo would like to be your friend."), 0);
    EXPECT_GE(FramesUntilBar("Player di would like to be your friend."), 0);
}

TEST_F(HubNotificationBar, ASenderWhoseAvatarFailsStillShows) {
    // The id is the one ProfileOf("bo") gives. Only the picture is lost; the text must not depend
    // on it.
    ScriptedAvatars::Failing = {"avatar-bo"};
    FriendRequestsArrive({"bo"});
    EXPECT_GE(FramesUntilBar("Player bo would like to be your friend."), 0);
}

TEST_F(HubNotificationBar, AMessageOfAGroupThePlayerIsNotInShowsNothing) {
    // GetGroupsList() knows just "group-1", so this channel has no group to name, and the message
    // ends in a warning.
    MessagesArrive("group-9", {"bo"});
    EXPECT_EQ(FramesUntilBar("Player bo wrote in Night Trains.", 600), -1);
    EXPECT_THAT(Logged.Warnings,
                testing::Contains("Received message from group user isn't subscribed to: channelID:group-9"));
}

// The hub's own bar, for the other games, over the game's bar template.
TEST_F(HubNotificationBar, TheOtherGamesInvitationsShowOnTheHubsBarEachOnce) {
    InGameInviteOverlay overlay;
    overlay.Construct(Hub(), "LumoraInviteOverlay");
    overlay.Initialize();
    // Counts over the whole log, which is not cleared in between, so the total covers all four
    // deliveries.
    const auto shows = [&] {
        return std::ranges::count(Logged.Lines, "InGameInviteOverlayUIBase: ShowOverlayBar");
    };
    const std::string vossel = VosselGameInvite("chan", "room", "", "Bo", {}, "bo").ToJson();
    const auto sender = SendersOnThisPlatform::ProfileOf("bo");
    Hub().OnGameInviteReceived(vossel, sender, {});
    Hub().OnGameInviteReceived(vossel, sender, {});
    Hub().OnGameInviteReceived(CorvantaGameInvite("chan", "ours", "", "Bo", {}, false, "bo").ToJson(), sender,
                               {});
    // Text that is no invitation becomes a logged error, not an exception that would end the test.
    Hub().OnGameInviteReceived("not json", sender, {});
    // One showing, of the first: this game's own invitation is left to the game's bar.
    EXPECT_EQ(shows(), 1);
    Step(10);
    EXPECT_THAT(Logged.Errors,
                testing::Contains(testing::HasSubstr("Cannot read the invitation [not json]")));
    overlay.CleanUp();
}

// Left alone, the hub's bar declines by itself once its time is up, and a declined invitation stays seen.
TEST_F(HubNotificationBar, TheHubsBarDeclinesByItselfWhenItsTimeIsUp) {
    InGameInviteOverlay overlay;
    overlay.Construct(Hub(), "LumoraInviteOverlay");
    overlay.Initialize();
    const std::string vossel = VosselGameInvite("chan", "room", "", "Bo", {}, "bo").ToJson();
    const auto sender = SendersOnThisPlatform::ProfileOf("bo");
    Hub().OnGameInviteReceived(vossel, sender, {});
    const SceneObject barObject = SceneObject::FindInScenes(InGameInviteOverlay::kUIInstanceName);
    ASSERT_TRUE(barObject);
    const auto* bar = barObject.GetComponent<InGameInviteOverlayUIBase>();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->IsShowing());
    Step(336); // 5.6 seconds.
    EXPECT_TRUE(bar->IsShowing());
    // 348 frames in all are 5.8 seconds, so the bar's time runs out between 5.6 and 5.8 seconds.
    Step(12);
    EXPECT_FALSE(bar->IsShowing());
    Hub().OnGameInviteReceived(vossel, sender, {});
    EXPECT_FALSE(bar->IsShowing());
    // A different invitation still shows, which proves that the silence before came from the
    // remembered one and not from a bar that had stopped working.
    Hub().OnGameInviteReceived(OrlaneGameInvite("chan", "other", "", "Bo", {}, "bo").ToJson(), sender, {});
    EXPECT_TRUE(bar->IsShowing());
    overlay.CleanUp();
}

// What the hub's chat asks of the game through its client; no edition has a chat to ask it.
TEST_F(HubNotificationBar, AChatWithoutThisGamesInvitationsHasNoGamesToShow) {
    CorvantaClientApi& client = *Hub().LumoraClientApi()->Corvanta();
    // An unset handler could give no answer, so the test stops here if one of the three is
    // missing.
    ASSERT_TRUE(client.GetStateOfLobbies && client.OnCreateGame && client.OnAcceptGameInvitation);
    for (const std::string channel : {"", "chat-bo"}) {
        // Optional, so that an answer with no lobbies differs from no answer yet; it is new for
        // each channel.
        std::optional<std::vector<CorvantaLobby>> answer;
        client.GetStateOfLobbies(channel,
                                 [&](const std::vector<CorvantaLobby>& lobbies) { answer = lobbies; }, {});
        ASSERT_TRUE(StepUntil([&] { return answer.has_value(); })) << channel;
        EXPECT_TRUE(answer->empty()) << channel;
    }
}

// Signed out, the lookup finds nothing: the hub closes and the player stays where they were.
TEST_F(HubNotificationBar, AcceptingAGameThatCannotBeLookedUpLeavesThePlayerWhereTheyWere) {
    // Opened first so that the check at the end shows the hub closing rather than never having
    // been open.
    Hub().ShowHub(HubTabType::Profile);
    Hub().LumoraClientApi()->JoinGameByInvite(
        CorvantaGameInvite("chat-bo", "no-such-game", "", "Bo", {}, false, "bo"));
    Step(60);
    EXPECT_THAT(Logged.Warnings,
                testing::Contains("CorvantaLumoraBridge: OnAcceptGameInvitation: Cannot find the "
                                  "lobby details for the gameId on the server: [no-such-game]"));
    EXPECT_FALSE(Hub().IsHubOpen());
    EXPECT_EQ(User.CurrentScreen(), "MainMenu");
}

} // namespace
} // namespace Corvanta
