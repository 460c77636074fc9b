/*
 * Drives HubManager, the facade between the game and the hub, with scripted services around it,
 * and checks what the caller hears and which screen is on top. Some tests use a fixture whose hub
 * UI can be attached, destroyed and attached again; others construct a bare HubManager and pass
 * null for services they do not use. Screen requests from outside are held in a queue until the
 * initial login has ended and a view manager exists, so the order of login, attaching and request
 * matters. Most fakes answer inside the call, which lets the results be checked straight after it.
 */
#include "hub/accounts/age/KwsPermissions.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/social/avatars/IHubAvatarManager.h"
#include "hub/social/games/HubAllGamesManager.h"
#include "hub/social/images/LumoraGameIconProvider.h"
#include "support/hub/FriendsHubTest.h"
#include "support/hub/HubUITest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

using HubFacade = HubUITest;

// A quit during a game leaves the hub without its UI: then it is closed, closing only saves, and the
// requests from outside wait for the next UI.
TEST_F(HubFacade, RequestsFromOutsideWaitForAViewManager) {
    SignIn();
    ASSERT_TRUE(Hub.IsHubLoggedIn());
    EXPECT_FALSE(Hub.IsHubOpen());
    Hub.CloseHub();
    Hub.OnProfileScreenRequested();
    // One held call, from the profile request: closing a hub that has no UI adds nothing to the
    // queue.
    EXPECT_EQ(Hub.DeepLinkQueueCount(), 1);
    EXPECT_THAT(Logged.Lines, testing::Contains("HubManager: OnProfileScreenRequested: Caching call"));

    // Attaching the view is enough to run the held call. No second request is made, yet the hub
    // opens on the profile.
    AttachView();
    EXPECT_EQ(Hub.DeepLinkQueueCount(), 0);
    EXPECT_TRUE(Hub.IsHubOpen());
    EXPECT_EQ(TopType(), "Profile");
}

TEST_F(HubFacade, RequestsHeldBeforeTheSilentLoginRunInOrderAfterIt) {
    AttachView();
    // What the fake login finds when asked silently. Until then the requests are held although a
    // view is already attached.
    Logins.SilentLogin = HubPlayerProfile{.VellowayId = "ada", .IsEmailVerified = true};
    Hub.OnSocialScreenRequested();
    Hub.OnProfileScreenRequested();
    ASSERT_EQ(Hub.DeepLinkQueueCount(), 2);
    bool isComplete = false;
    // The fake answers within this call, so the completion and the emptied queue can be checked
    // without stepping the engine.
    Hub.RequestInitialLogin([&] { isComplete = true; });
    EXPECT_TRUE(isComplete);
    EXPECT_EQ(Hub.DeepLinkQueueCount(), 0);
    EXPECT_THAT(Logged.Lines, testing::Contains("HubManager: RequestInitialLogin: OnComplete: Processing [2] "
                                                "cached deep linking calls"));
    EXPECT_EQ(TopType(), "Profile"); // The later request wins.
}

TEST_F(HubFacade, TheSilentLoginsOutcomeDecidesWhatTheCallerHears) {
    // The profile that carries this is verified, so the refused permission alone is what turns its
    // login into a failure.
    const ChildPermissions mayNotCreate{.Permissions = {{"Lumora.AccountCreation", false}}};
    // A verified account completes and stays signed in. An unverified one also completes, but is
    // logged out. A child who may not have an account is logged out and reported as an error.
    // Having no last login method is the normal state of a new player and counts as a completion,
    // while another error is passed on with its own code.
    const struct {
        std::optional<HubPlayerProfile> Profile;
        std::optional<HubError> Error;
        std::optional<HubErrorType> Heard; ///< None for a completion.
        int Logouts;
        int Held; ///< The request from outside: still waiting for a UI after a success, dropped after a
                  ///< failure.
    } cases[] = {
        {HubPlayerProfile{.VellowayId = "a", .IsEmailVerified = true}, {}, {}, 0, 1},
        {HubPlayerProfile{.VellowayId = "a", .IsEmailVerified = false}, {}, {}, 1, 0},
        {HubPlayerProfile{.VellowayId = "a", .IsEmailVerified = true, .ChildPermissions = mayNotCreate},
         {},
         HubErrorType::AutoLoginForbiddenKws,
         1,
         0},
        {{}, HubError{HubErrorType::LastLoginMethodNotDefined, "none"}, {}, 0, 0},
        {{}, HubError{HubErrorType::HttpError, "down"}, HubErrorType::HttpError, 0, 0},
    };
    // Each case gets a new hub and a new login, because the queue, the count of logouts and the
    // mark of an attempted login would otherwise carry over.
    for (const auto& [profile, error, heard, logouts, held] : cases) {
        FakeLoginProviderManager logins;
        logins.SilentLogin = profile;
        logins.SilentError = error;
        HubManager hub;
        // Services are handed over by position; only the login manager, the fourth, is given here.
        // With no view manager, a request can at best stay held after a successful login.
        hub.Construct(nullptr, nullptr, nullptr, &logins, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr);
        hub.Initialise();
        hub.OnProfileScreenRequested();
        std::optional<HubErrorType> outcome;
        bool isComplete = false;
        hub.RequestInitialLogin([&] { isComplete = true; }, [&](HubError e) { outcome = e.HubErrorCode; });
        EXPECT_EQ(outcome, heard) << (profile ? "profile" : error->ErrorMessage);
        // Exactly one of the two callbacks is heard: a completion when no error is expected, and
        // none when there is one.
        EXPECT_EQ(isComplete, !heard);
        EXPECT_EQ(logins.Logouts, logouts);
        // A failed attempt counts as an attempt too.
        EXPECT_TRUE(hub.HasAttemptedInitialLogin());
        EXPECT_EQ(hub.DeepLinkQueueCount(), held);
    }
}

// A child whose parent has not allowed text chat loses the Social tab and every way into Social from
// outside; the chat still hears of the login, for the game invitations it brings.
TEST_F(HubFacade, AChildWithoutTextChatStaysOutOfSocial) {
    AttachView();
    // A profile without child permissions is not restricted. In the other two rows the account is
    // allowed, so that only the text chat permission differs.
    const struct {
        std::optional<ChildPermissions> Child;
        bool MayChat;
    } cases[] = {
        {std::nullopt, true},
        {ChildPermissions{.Permissions = {{"Lumora.AccountCreation", true}, {"Lumora.TextChat", true}}},
         true},
        {ChildPermissions{.Permissions = {{"Lumora.AccountCreation", true}, {"Lumora.TextChat", false}}},
         false},
    };
    for (const auto& [child, mayChat] : cases) {
        // Forgets the login of the case before, so that the count below is that of this login
        // alone. It must be one even for the child who may not chat.
        Chat.Logins.clear();
        SignIn({.VellowayId = "kid", .ChildPermissions = child});
        EXPECT_EQ(Hub.CanTextChat(), mayChat);
        EXPECT_EQ(Chat.Logins.size(), 1u);
        // Each request has to start from a closed hub, or the check for an open one would prove
        // nothing.
        Hub.CloseHub();
        // Both requests have the same signature, so pointers to them can share the loop and the
        // same expectations.
        for (const auto request :
             {&HubManager::OnSocialScreenRequested, &HubManager::OnFriendRequestScreenRequested}) {
            (Hub.*request)();
            EXPECT_EQ(Hub.IsHubOpen(), mayChat);
            // With the request refused there is no screen at all, and the top type is empty.
            EXPECT_EQ(TopType(), mayChat ? "Social" : "");
            Hub.CloseHub();
        }
        // Opens nothing in any of the three cases, the two in which the player may chat included.
        Hub.OnOpenChatChannelRequested("channel");
        EXPECT_FALSE(Hub.IsHubOpen());
    }
}

// The front end's menus, and the hub's UI with them, are built again after every game: the new UI offers the
// Social tab as the login did. It is offered only where it leads somewhere: to a chat service, for a player
// who may chat.
TEST_F(HubFacade, TheSocialTabIsOfferedWithAChatAndAgainByARebuiltHubUI) {
    // The account itself is allowed, so the login succeeds and a missing tab can only come from
    // the chat permission.
    const ChildPermissions noChat{
        .Permissions = {{"Lumora.AccountCreation", true}, {"Lumora.TextChat", false}}};
    const struct {
        std::optional<ChildPermissions> Child;
        bool IsChatThere, IsOffered;
    } cases[] = {
        {std::nullopt, true, true},
        {noChat, true, false},
        {std::nullopt, false, false},
    };
    for (const auto& [child, isChatThere, isOffered] : cases) {
        // Settled before the view is attached and the player signs in, so the login and the
        // rebuilt UI decide from the same state.
        Chat.Available = isChatThere;
        AttachView();
        SignIn({.VellowayId = "kid", .ChildPermissions = child});
        Hub.ShowHub(HubTabType::Profile);
        Step();
        // Counting finds a tab that was added twice as well as one that is missing.
        EXPECT_EQ(std::ranges::count(TargetIds(), "SocialTab"), isOffered ? 1 : 0) << "at the login";
        Hub.CloseHub();
        // Plays the part of a game that takes the menus away; the step lets the destruction take
        // effect before a new view is attached. The player is not signed in again, so the new UI
        // has to offer the tab from the login the hub still holds.
        Root.Destroy();
        Step();
        AttachView();
        Hub.ShowHub(HubTabType::Profile);
        Step();
        EXPECT_EQ(std::ranges::count(TargetIds(), "SocialTab"), isOffered ? 1 : 0) << "after a game";
        // The profile tab does not depend on the chat and must appear once in every case.
        EXPECT_EQ(std::ranges::count(TargetIds(), "ProfileTab"), 1);
        Hub.CloseHub();
        // Leaves no UI behind, so the next case builds its own from nothing.
        Root.Destroy();
        Step();
    }
}

/// The game's cross-play setting.
struct CrossPlaySetting : ILumoraCrossPlayProvider {
    bool IsOn = false;
    bool GetCrossPlayStatus() const override { return IsOn; }
};

// The chat hears this device's status, with the game's cross-play setting, only while someone is signed in.
TEST_F(HubFacade, TheOwnStatusIsToldWhileSignedInAndTheFriendCodeCopied) {
    CrossPlaySetting crossPlay;
    // The provider is bound while nobody is signed in, so the missing status below is due to the
    // login and not to a missing setting.
    Project().BindInstance<ILumoraCrossPlayProvider>(crossPlay);
    Hub.UpdateCrossPlayStatus();
    EXPECT_TRUE(Chat.OwnStatuses.empty());

    SignIn({.VellowayId = "ada", .FriendCode = "TRAIN-7710"});
    for (const bool isOn : {false, true}) {
        // Changed behind a provider that is already bound: the hub has to read the setting again
        // at each update to tell first false and then true.
        crossPlay.IsOn = isOn;
        Hub.UpdateCrossPlayStatus();
        // Stops the test if nothing was told, since back() on an empty vector is undefined. The
        // latest entry is the one to look at, as earlier ones may remain from the previous pass.
        ASSERT_FALSE(Chat.OwnStatuses.empty());
        const FriendOnlineStatus& told = Chat.OwnStatuses.back();
        EXPECT_EQ(told.VellowayId, "ada");
        EXPECT_EQ(told.OnlineState, FriendOnlineState::Online);
        EXPECT_EQ(told.Game, HubManager::HubGame());
        EXPECT_EQ(told.CrossPlayEnabled, isOn);
    }
    // The code comes from the profile signed in above and is read back through the hub's own
    // clipboard.
    Hub.CopyFriendCodeToClipboard();
    EXPECT_EQ(HubClipboardManager::GetClipboardContents(), "TRAIN-7710");
}

// The friends and groups are asked for after every login, though nothing shows them yet.
TEST_F(HubFacade, EveryLoginAsksForTheFriendsAndGroups) {
    SignIn();
    Step(2);
    // The order of the three requests is free, but each must be sent exactly once: an extra one
    // fails the match as well.
    EXPECT_THAT(Client.Functions,
                testing::UnorderedElementsAre("PlayerRequestsFriendRequests", "GetFriends", "GetGroups"));
}

// A new account that waits for its name to be accepted must not be moved on before it has chosen one.
TEST_F(HubFacade, ALateLoginLeavesANewAccountOnItsNameScreen) {
    BindHubScreen<TestScreen<HubViewStateType::CreateProfile>>(Project());
    AttachView();
    Hub.ShowHub(HubTabType::Profile);
    // The name screen stays on top after a login, whereas a login over Social moves the player on
    // to Profile.
    for (const auto& [first, after] : {std::pair(HubViewStateType::CreateProfile, "CreateProfile"),
                                       std::pair(HubViewStateType::Social, "Profile")}) {
        // Leaves the pushed state as the only one, so the result does not depend on the screen
        // ShowHub opened or on the pass before.
        Hub.ViewManager()->ClearStack();
        Hub.ViewManager()->PushState(first);
        SignIn();
        EXPECT_EQ(TopType(), after);
    }
}

// Logging out this way ends the login only. A caller that wants the hub closed, or that relies on
// OnLogout to update itself, has to see to that separately.
TEST_F(HubFacade, LogoutHubLeavesTheHubOpenAndRaisesNothing) {
    AttachView();
    SignIn();
    Hub.ShowHub(HubTabType::Profile);
    int logouts = 0;
    Hub.OnLogout.Add(&Hub, [&] { ++logouts; });
    Hub.LogoutHub();
    EXPECT_FALSE(Hub.IsHubLoggedIn());
    EXPECT_TRUE(Hub.IsHubOpen());
    EXPECT_EQ(logouts, 0);
}

} // namespace
} // namespace Corvanta

namespace Corvanta {
namespace {

using namespace VLW::Hub;

/// Public profiles that never arrive: the lookup fails as the test says.
struct FailingProfiles : IPublicProfileProvider {
    // Used by the lookup of several profiles, and read at each call, so the test can change it
    // between cases. The lookup of a single profile has a fixed failure of its own.
    std::exception_ptr Failure;
    Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string, bool) override {
        return FailedTask<std::optional<PublicProfileSummaryData>>(std::runtime_error("down"));
    }
    Task<OrderedMap<std::string, PublicProfileSummaryData>> GetPublicProfilesAsync(std::vector<std::string>,
                                                                                   bool) override {
        // The promise fails before its task is handed out, so the caller receives a task that has
        // already ended.
        const Promise<OrderedMap<std::string, PublicProfileSummaryData>> promise;
        promise.SetException(Failure);
        return promise.GetTask();
    }
    void ClearCache() override {}
};

// A lost network must reach the caller as a failure too, or its screen waits for ever.
// The groups' members come from the scripted cloud; their profiles fail.
struct HubFacadeMembers : FriendsHubTest {};

TEST_F(HubFacadeMembers, MemberListsReportEveryFailure) {
    // The member list itself arrives, which leaves the profile lookup after it as the only source
    // of a failure.
    Scripted.Standing["GetGroupMembers"] =
        R"({"Status":"OK","MemberList":[{"VellowayId":"ada","DisplayName":"Ada"}]})";
    FailingProfiles profiles;
    HubManager hub;
    hub.Construct(nullptr, nullptr, nullptr, nullptr, nullptr, &profiles, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    hub.Initialise();
    // An exception the hub does not know becomes NetworkError, while a HubErrorException keeps the
    // code it carries.
    const struct {
        std::exception_ptr Failure;
        HubErrorType Heard;
    } cases[] = {
        {std::make_exception_ptr(std::runtime_error("timed out")), HubErrorType::NetworkError},
        {std::make_exception_ptr(HubErrorException({HubErrorType::GroupNotFound, "gone"})),
         HubErrorType::GroupNotFound},
    };
    for (const auto& [failure, heard] : cases) {
        profiles.Failure = failure;
        std::vector<HubErrorType> errors;
        const auto onError = [&](HubError error) { errors.push_back(error.HubErrorCode); };
        // A completion is written down as OK, so a list delivered by mistake shows up among the
        // errors. Each of the two calls must report once: two equal codes, no more and no fewer.
        hub.GetGroupMembers("group", [&](auto) { errors.push_back(HubErrorType::OK); }, onError);
        hub.GetChatChannelMembers("group", [&](auto) { errors.push_back(HubErrorType::OK); }, onError);
        EXPECT_EQ(errors, std::vector<HubErrorType>(2, heard));
    }
    bool isEmpty = false;
    // No channel means no members: the answer is an empty list, even though the profile lookup is
    // still set to fail.
    hub.GetChatChannelMembers("", [&](auto members) { isEmpty = members.empty(); }, {});
    EXPECT_TRUE(isEmpty);
}

// Bo's chat is read up to message 5, the club's up to 2.
TEST_F(HubFacadeMembers, OnlyOthersUnreadTextMessagesOfAKnownChatArePassedOn) {
    // The record is parsed and written out again only to add the read mark. Despite its name the
    // field holds the last message already read: with 5, message 5 is dropped and 6 is kept.
    Json::Value bo = Json::Parse(Record("f-bo", "Friend", "bo", "Accepted", true));
    bo.as_object()["LastUnreadMsgId"] = 5;
    Scripted.Standing["GetFriends"] = R"({"Status":"OK","FriendList":[)" + Json::Serialize(bo) + "]}";
    Scripted.Standing["GetGroups"] = R"({"Status":"OK","Groups":[{"GroupId":"club","GroupName":"Club",)"
                                     R"("GroupDescription":"","LastUnreadMsgId":2}]})";
    // Makes "ada" the player's own id, which is why message 7 below counts as the player's own.
    SignInAsAda();
    // The facade listens to the chat it was first started with.
    const Tracked listener;
    std::vector<std::pair<std::string, std::vector<int>>> heard;
    // Subscribed after the sign-in. The channel is noted even when no message is kept, so an empty
    // delivery can be told from none.
    Hub.OnReceiveChatMessage.Add(&listener,
                                 [&](const std::string& channel, const std::vector<ChatMessage>& kept) {
                                     heard.emplace_back(channel, Transform(kept, &ChatMessage::MsgId));
                                 });
    const auto message = [](int id, std::string sender, ChatMessageChannelType channel,
                            ChatMessageType type = ChatMessageType::TextMessage) {
        return ChatMessage{.MsgId = id, .SenderId = sender, .MessageType = type, .ChannelType = channel};
    };
    using enum ChatMessageChannelType;
    // Of these only 6 and 12 are kept. 5 has been read, 7 is the player's own, 8 and 9 are not
    // text messages, and 10 and 11 do not carry the channel type of a friend's chat.
    Chat.OnChatMessagesReceived().Invoke(
        "chat-bo", {message(6, "bo", Friend), message(5, "bo", Friend), message(7, "ada", Friend),
                    message(8, "bo", Friend, ChatMessageType::SystemMessage),
                    message(9, "bo", Friend, ChatMessageType::GameInvite), message(10, "bo", Group),
                    message(11, "bo", Unknown), message(12, "bo", Friend)});
    // The club is read up to 2, so 3 alone remains.
    Chat.OnChatMessagesReceived().Invoke("club", {message(2, "bo", Group), message(3, "bo", Group)});
    // Belongs to no known friend or group. The event is still raised for the channel, with an
    // empty list, so subscribers must be ready for one.
    Chat.OnChatMessagesReceived().Invoke("elsewhere", {message(40, "bo", Friend)});
    EXPECT_THAT(heard,
                ElementsAre(std::pair("chat-bo", std::vector{6, 12}), std::pair("club", std::vector{3}),
                            std::pair("elsewhere", std::vector<int>{})));
}

/// Answers every avatar at once with a one-pixel picture, or fails it, as the test says.
struct AvatarsOnHand : IHubAvatarManager {
    std::vector<std::string> Asked;
    bool IsFailing = false;
    const std::vector<HubAvatarData>& AvatarList() const override { return None; }
    IEvent<>& OnAvatarMetadataDownloadComplete() override { return Loaded; }
    void Initialise() override {}
    void ClearCache() override {}
    void GetAvatarImage(std::string avatarId, OnAvatar onComplete, Action onError) override {
        // Noted before the outcome is chosen, so failed requests are listed too.
        Asked.push_back(avatarId);
        // Either callback runs before the request returns, so the test needs no engine to wait for
        // it.
        if (IsFailing)
            Invoke(onError);
        else
            onComplete(avatarId, Sprite::FromPixels(1, 1, {Colour{0, 0, 1, 1}}));
    }
    void GetAvatarSprite(std::string avatarId, OnAvatar onComplete, Action onError) override {
        // Goes through the image request, so Asked holds the id whichever of the two the hub uses.
        GetAvatarImage(std::move(avatarId), std::move(onComplete), std::move(onError));
    }
    // This and Loaded are members because the interface hands out references, which must stay
    // valid after the call.
    std::vector<HubAvatarData> None;
    VLW::Hub::Event<> Loaded;
};

TEST(HubFacadeQueries, AnAvatarComesFromTheAvatarsAndNoneForAnEmptyId) {
    AvatarsOnHand avatars;
    HubManager hub;
    hub.Construct(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &avatars, nullptr, nullptr, nullptr,
                  nullptr, nullptr);
    std::vector<std::pair<std::string, bool>> ready; // Id, and whether a picture came.
    bool isErrorHeard = false;
    const auto request = [&](const std::string& id) {
        hub.RequestAvatarUpdate(
            id, [&](std::string avatarId, Sprite avatar) { ready.emplace_back(avatarId, bool(avatar)); },
            [&](HubError) { isErrorHeard = true; });
    };
    // Answered at once with an empty sprite, without asking the avatars: the id is missing from
    // Asked.
    request("");
    request("owl");
    avatars.IsFailing = true;
    // A failed avatar reaches neither callback: "gone" was asked for, but is absent from the ready
    // list and raises no error. A caller must not wait for an answer.
    request("gone");
    EXPECT_THAT(ready, ElementsAre(std::pair("", false), std::pair("owl", true)));
    EXPECT_THAT(avatars.Asked, ElementsAre("owl", "gone"));
    EXPECT_FALSE(isErrorHeard);
}

struct InvitingChat : NullChatManager {
    std::vector<BaseGameInvite> Invites;
    // Gives the same list as the call below, already completed, so both ways of asking can be held
    // to the same counts.
    Task<std::vector<BaseGameInvite>> GetAllGameInvitesAsync() override { return CompletedTask(Invites); }
    std::optional<std::vector<BaseGameInvite>> GetAllGameInvites() const override { return Invites; }
};

TEST(HubFacadeQueries, InvitationsAreThoseOfTheGameAndChannelAndOnlyWhileSignedIn) {
    InvitingChat chat;
    // Three invitations over two games and two channels. Three are there in all, two for Corvanta,
    // one for Corvanta in "a" and one in "b"; none is for Unknown in "b", though each half of that
    // pair occurs.
    chat.Invites = {{.GameInviteIsFor = VellowayHubGame::Corvanta, .ChatChannelId = "a"},
                    {.GameInviteIsFor = VellowayHubGame::Corvanta, .ChatChannelId = "b"},
                    {.GameInviteIsFor = VellowayHubGame::Unknown, .ChatChannelId = "a"}};
    FakeLoginProviderManager logins;
    FakeHubProfileManager profiles;
    HubManager hub;
    hub.Construct(nullptr, nullptr, nullptr, &logins, &profiles, nullptr, nullptr, &chat, nullptr, nullptr,
                  nullptr, nullptr);
    hub.Initialise();
    const auto inChannelA = [&] {
        const auto task = hub.GetGameInvitesForGameInChannelAsync("a", VellowayHubGame::Corvanta);
        // 99 matches no expected count, so a task that is still pending fails the check.
        return task.IsDone() ? task.Result().size() : 99u;
    };
    // The chat holds all three invitations already; with nobody signed in, the hub must still
    // answer with none.
    EXPECT_EQ(inChannelA(), 0u);
    EXPECT_EQ(hub.GetAllGameInvites().size(), 0u);
    // Signed in behind the back of a hub that is already initialised, so it has to look at the
    // login again at each question.
    logins.IsSignedIn = true;
    profiles.Profile = HubPlayerProfile{.VellowayId = "ada"};
    EXPECT_EQ(inChannelA(), 1u);
    EXPECT_EQ(hub.GetAllGameInvites().size(), 3u);
    EXPECT_EQ(hub.GetGameInvitesForGame(VellowayHubGame::Corvanta).size(), 2u);
    EXPECT_EQ(hub.GetGameInvitesForGameInChannel("b", VellowayHubGame::Corvanta).size(), 1u);
    EXPECT_EQ(hub.GetGameInvitesForGameInChannel("b", VellowayHubGame::Unknown).size(), 0u);
}

/// Caches that write down when they start and when they are cleared.
struct NotedCaches : ILumoraGameIconProvider, IHubAllGamesManager, IPublicProfileProvider {
    // One object could fill all three roles, but its notes would not tell which role was called.
    // The test therefore uses one object per role.
    std::vector<std::string> Notes;
    std::vector<HubGameData> Games;
    VLW::Hub::Event<const std::vector<HubGameData>&> GamesUpdated;

    void Initialise() override { Notes.push_back("start"); }
    void ClearCache() override { Notes.push_back("clear"); }
    void GetGameIconSprite(VellowayHubGame, OnIcon, OnError) override {}
    Task<Sprite> GetGameIconSpriteAsync(VellowayHubGame) override { return CompletedTask(Sprite{}); }
    void GetGameIconTexture(VellowayHubGame, OnIcon, OnError) override {}
    Task<Sprite> GetGameIconTextureAsync(VellowayHubGame) override { return CompletedTask(Sprite{}); }
    const std::vector<HubGameData>& GamesList() const override { return Games; }
    VLW::Hub::Event<const std::vector<HubGameData>&>& OnGamesListUpdated() override { return GamesUpdated; }
    void GetVideoThumbnail(const HubGameData&, OnThumbnail) override {}
    Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string, bool) override {
        return CompletedTask(std::optional<PublicProfileSummaryData>());
    }
    Task<OrderedMap<std::string, PublicProfileSummaryData>> GetPublicProfilesAsync(std::vector<std::string>,
                                                                                   bool) override {
        return CompletedTask(OrderedMap<std::string, PublicProfileSummaryData>());
    }
};

TEST(HubFacadeQueries, StartingFetchesTheGameIconsAndEachCacheIsClearedOnlyWhenAsked) {
    NotedCaches icons, games, people;
    HubManager hub;
    hub.Construct(nullptr, nullptr, nullptr, nullptr, nullptr, &people, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &games, &icons);
    hub.Initialise();
    // A repeated start must not fetch again: each cache notes "start" once.
    hub.Initialise();
    EXPECT_THAT(icons.Notes, ElementsAre("start"));
    EXPECT_THAT(games.Notes, ElementsAre("start"));

    // Each of the first three rows clears a single cache, which shows that no flag reaches a
    // neighbour's cache. The last row clears none.
    const struct {
        bool Icons, Games, People;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    for (const auto& [clearIcons, clearGames, clearPeople] : cases) {
        // Removes the note of the start and that of the case before, so the sizes below count this
        // call alone.
        icons.Notes.clear();
        games.Notes.clear();
        people.Notes.clear();
        // The first and fourth flags stay false throughout. The others choose the icons, the games
        // and the people, in that order.
        hub.ClearCaches(false, clearIcons, clearGames, false, clearPeople);
        EXPECT_EQ(icons.Notes.size(), clearIcons ? 1u : 0u);
        EXPECT_EQ(games.Notes.size(), clearGames ? 1u : 0u);
        EXPECT_EQ(people.Notes.size(), clearPeople ? 1u : 0u);
    }
}

} // namespace
} // namespace Corvanta
