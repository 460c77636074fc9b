/*
 * Exercises the friends side of the hub against a scripted cloud: friend lists, friend requests,
 * blocking, logout and the notices sent when a player is renamed. A test queues replies or
 * failures by function name, acts through Friends() or the Hub facade, and moves time on with Step
 * or StepSeconds. It then checks the list held, the events raised, the calls counted in Scripted,
 * and the chat messages, status messages, analytics and pushes that were recorded. Replies have to
 * be queued before the action that fetches them, since a request can go out within the call
 * itself.
 */
#include "hub/accounts/profile/NameChangeAnnouncement.h"
#include "hub/social/groups/HubGroupsManager.h"
#include "support/LogCapture.h"
#include "support/hub/FriendsHubTest.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FriendsManager : public FriendsHubTest {
protected:
    /// Ada signs in to find a request from Bo, "r1", waiting for her answer.
    void SignInToARequestFromBo() {
        // Queued ahead of the sign-in because signing in is what fetches the requests; queued
        // later, the reply would miss that first fetch and "r1" would not be there to answer.
        Scripted.Queue("PlayerRequestsFriendRequests",
                       RequestsReply({Record("r1", "FriendRequestReceived", "bo")}));
        SignInAsAda();
    }
};

// Wrapped as an exception_ptr so that a hub error and a plain standard exception can be queued
// through the same QueueFailure call.
std::exception_ptr HubRefusal() {
    return std::make_exception_ptr(HubErrorException({HubErrorType::NetworkError, "busy"}));
}

TEST_F(FriendsManager, FetchedRequestsAreFiledByKindAndCountedWhilePending) {
    // One sent request and six others. Kinds "Unknown", "UserData" and "Friend" are expected among
    // the received ones just like "FriendRequestReceived", so r1 to r4 are pending. r5 and r6
    // already carry an answer, "Accepted" and "Ignored", and drop out of the pending count but not
    // out of the marking further down.
    Scripted.Queue("PlayerRequestsFriendRequests",
                   RequestsReply({Record("s1", "FriendRequestSent", "cy"), Record("r1", "Unknown", "bo"),
                                  Record("r2", "UserData", "di"), Record("r3", "FriendRequestReceived", "ed"),
                                  Record("r4", "Friend", "fa", "Pending", true),
                                  Record("r5", "FriendRequestReceived", "gu", "Accepted"),
                                  Record("r6", "FriendRequestReceived", "ha", "Ignored")}));
    SignInAsAda();

    // Asserted rather than expected, because the next line indexes the first element.
    ASSERT_EQ(Friends().GetFriendRequestsSent().size(), 1u);
    EXPECT_EQ(Friends().GetFriendRequestsSent()[0].DocumentId, "s1");
    std::vector<std::string> pending;
    for (const FriendRequest& request : Hub.GetAllReceivedFriendRequests())
        pending.push_back(request.DocumentId);
    EXPECT_THAT(pending, ElementsAre("r1", "r2", "r3", "r4"));
    EXPECT_EQ(Friends().GetFriendRequestsCount(), 4);
    EXPECT_EQ(Friends().GetUnseenFriendRequestsCount(), 3); // r4 is seen; r5 and r6 are answered.
    // The lookup by player id reaches sent requests too: "cy" appears in s1 alone.
    EXPECT_EQ(Friends().GetFriendRequestByVellowayId("cy")->DocumentId, "s1");

    // Every unseen request is marked, answered ones too, and only once.
    Friends().MarkFriendRequestsAsSeen();
    Step();
    EXPECT_EQ(Friends().GetUnseenFriendRequestsCount(), 0);
    // One call carries all the ids together. r4 is left out because it is seen already, and s1
    // because it was sent by this player.
    ASSERT_EQ(Scripted.CountOf("MarkFriendDataAsSeen"), 1);
    EXPECT_EQ(Json::Serialize(Scripted.Last("MarkFriendDataAsSeen")->Body.at("RequestIds")),
              R"(["r1","r2","r3","r5","r6"])");
    // Nothing unseen remains, so the second marking must not reach the cloud and the count stays
    // at one.
    Friends().MarkFriendRequestsAsSeen();
    EXPECT_EQ(Scripted.CountOf("MarkFriendDataAsSeen"), 1);
}

TEST_F(FriendsManager, AFailedDownloadIsTriedAgainAfterFiveSecondsAndThenEndsItsLoop) {
    // A refusal by the hub and a failure of the transport have to behave alike, so both run
    // through the same steps.
    const struct {
        const char* Kind;
        std::exception_ptr Failure;
    } cases[] = {
        {"hub error", HubRefusal()},
        {"transport", std::make_exception_ptr(std::runtime_error("The request timed out"))},
    };
    for (const auto& [kind, failure] : cases) {
        // The counts below are per round, so the calls of the round before are dropped first.
        Scripted.Calls.clear();
        // The failure answers the first GetFriends call and the reply with "bo" answers the retry.
        Scripted.QueueFailure("GetFriends", failure);
        Scripted.QueueFailure("PlayerRequestsFriendRequests", failure);
        Scripted.Queue("GetFriends", FriendsReply({"bo"}));
        Friends().RequestFriendRequestsDownload();
        // False in the first round, where no download has succeeded yet, and true in the second,
        // which begins with the list left by the first.
        const bool wasHeld = Friends().GetFriendsList() != nullptr;
        Friends().RequestFriendsDownload();
        // A list held before stays while the fetch fails; before the first, none is held.
        EXPECT_EQ(Friends().GetFriendsList() != nullptr, wasHeld) << kind;
        // Even the std::runtime_error of the second round is reported under NetworkError, so the
        // log reads the same for both kinds.
        EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("HubFriendsManager: OnError(NetworkError:"))) << kind;

        // The two steps bracket the five-second wait: at 4.8 seconds there is still one call, and
        // at 5.2 seconds the retry has gone out.
        StepSeconds(4.8);
        EXPECT_EQ(Scripted.CountOf("GetFriends"), 1) << kind;
        StepSeconds(0.4);
        EXPECT_EQ(Scripted.CountOf("GetFriends"), 2) << kind;
        EXPECT_EQ(Scripted.CountOf("PlayerRequestsFriendRequests"), 2) << kind;
        EXPECT_THAT(FriendIds(), ElementsAre("bo")) << kind;

        // Both loops are over: a new request fetches at once, and nothing more follows it.
        Friends().RequestFriendRequestsDownload();
        Friends().RequestFriendsDownload();
        // No Step comes before this check, so the third call was sent inside the request itself.
        // Were a loop still waiting, the request would have been folded into it and the count
        // would still be 2.
        EXPECT_EQ(Scripted.CountOf("GetFriends"), 3) << kind;
        EXPECT_EQ(Scripted.CountOf("PlayerRequestsFriendRequests"), 3) << kind;
        // Eleven seconds cover two more waits of five, enough to show a loop that had failed to
        // end.
        StepSeconds(11);
        EXPECT_EQ(Scripted.CountOf("GetFriends"), 3) << kind;
        // Cleared so that the second round cannot pass on the warning of the first.
        Logged.Warnings.clear();
    }
}

// A request made while a download loop runs starts no second loop; it asks the running one for
// another pass. That pass calls the completion callback of the request that began the loop once
// more, while the callbacks of the folded requests are not called.
TEST_F(FriendsManager, RequestsDuringALoopFoldIntoOneMorePassThatRepeatsItsAnnouncements) {
    Scripted.Queue("GetFriends", FriendsReply({"al"}));
    Friends().RequestFriendsDownload();
    ASSERT_THAT(FriendIds(), ElementsAre("al"));

    // All three handlers write to one list, so the order between the different events is checked
    // along with their contents.
    std::vector<std::string> heard;
    const auto idsOf = [](const HubFriendsManager::Friends& list) {
        std::string ids;
        for (const FriendData& one : list)
            ids += one.FriendId;
        return ids;
    };
    Friends().OnFriendsUpdated.Add(nullptr, [&](const auto& added, const auto& removed) {
        heard.push_back("updated +" + idsOf(added) + " -" + idsOf(removed));
    });
    Friends().OnFriendsAdded.Add(nullptr,
                                 [&](const auto& added) { heard.push_back("added " + idsOf(added)); });
    Friends().m_OnFriendsListUpdate.Add(nullptr, [&] { heard.push_back("list"); });
    int first = 0, later = 0;

    // Holds the reply back for a frame. The first request is then still in flight when the two
    // after it arrive, which is what makes them fold.
    Scripted.IsAnsweringNextFrame = true;
    // Two equal replies for the two passes. Although the second brings nothing new, "bo" is
    // expected to be announced as added both times.
    Scripted.Queue("GetFriends", FriendsReply({"al", "bo"}));
    Scripted.Queue("GetFriends", FriendsReply({"al", "bo"}));
    Friends().RequestFriendsDownload([&] { ++first; });
    Friends().RequestFriendsDownload([&] { ++later; });
    Friends().RequestFriendsDownload([&] { ++later; });
    EXPECT_TRUE(Hub.IsFriend("al")); // The list held before stays while the loop runs.
    Step(2);
    EXPECT_EQ(first, 1);
    EXPECT_THAT(heard, ElementsAre("list", "updated +bo -", "added bo"));
    StepSeconds(5.1);
    // One call before the loop and two passes inside it make three; the two folded requests share
    // a single pass.
    EXPECT_EQ(Scripted.CountOf("GetFriends"), 3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(later, 0);
    EXPECT_THAT(heard, ElementsAre("list", "updated +bo -", "added bo", "list", "updated +bo -", "added bo"));
    // Another full wait passes without a fourth call, so the extra pass does not ask for yet
    // another.
    StepSeconds(6);
    EXPECT_EQ(Scripted.CountOf("GetFriends"), 3);
}

// The reply brings the new friend's record, so the friend is listed from it without waiting for
// the download. A failed push ends as a warning and the answer still completes.
TEST_F(FriendsManager, AcceptingListsTheFriendAtOnceEvenWhenThePushFails) {
    SignInToARequestFromBo();
    Scripted.Queue(
        "HandleFriendRequest",
        R"({"Status":"OK","RequestId":"r1","FriendRequestState":"Accepted","NewFriendId":"bo","Friend":)" +
            Record("f-bo", "Friend", "bo", "Accepted", true) + "}");
    Scripted.QueueFailure("SendPushNotification", HubRefusal());
    Scripted.Queue("GetFriends", FriendsReply({"bo"}));
    int added = 0;
    Friends().OnFriendsAdded.Add(nullptr, [&](const auto&) { ++added; });

    const Task<HandleFriendRequestResult> answer = Friends().HandleFriendRequestAsync("r1", true);
    Step();
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result().RequestId, "r1");
    EXPECT_TRUE(Hub.IsFriend("bo"));
    EXPECT_EQ(Friends().GetFriendRequestsCount(), 0);
    EXPECT_EQ(added, 0); // Already listed before the download.
    EXPECT_EQ(Json::Serialize(Scripted.Last("HandleFriendRequest")->Body.at("FriendRequestAccepted")),
              "true");
    // One call at sign-in and one after the answer, for the requests here and for the friends on
    // the next line.
    EXPECT_EQ(Scripted.CountOf("PlayerRequestsFriendRequests"), 2);
    EXPECT_EQ(Scripted.CountOf("GetFriends"), 2);
    EXPECT_THAT(Logged.Warnings, Contains(HasSubstr("The push notification to [bo] failed")));

    // The new friend hears of it in their channel, in any language.
    EXPECT_THAT(FriendsChat.StatusMessages, Contains(std::pair<std::string, ChatStatusMessageType>(
                                                "bo", ChatStatusMessageType::FriendsUpdated)));
    EXPECT_THAT(FriendsChat.Subscriptions, ElementsAre("chat-bo"));
    ASSERT_EQ(FriendsChat.Messages.size(), 1u);
    const auto& [channel, notice] = FriendsChat.Messages[0];
    EXPECT_EQ(channel, "chat-bo");
    EXPECT_EQ(notice.MessageType, ChatMessageType::SystemMessage);
    EXPECT_EQ(notice.SenderId, "ada");
    EXPECT_EQ(notice.ReceiverId, "bo");
    // The English text travels with the message, while the metadata checked below carries the tag
    // and parameters from which it can be shown in another language.
    EXPECT_EQ(notice.MessageText, "Ada is your friend now.");
    const auto metadata = ChatSystemMessageMetadata::FromJson(*notice.MetadataJson);
    EXPECT_EQ(metadata.LocalisationTag(), "Lumora/Social/FriendRequest/AcceptedBody");
    EXPECT_EQ(metadata.TranslationStringParams().at("Player"), "Ada");
    EXPECT_THAT(FriendAnalytics.Events, ElementsAre("FriendRequestAccepted"));
    const auto* push = Scripted.Last("SendPushNotification");
    // Last gives a pointer, so it is asserted before the body is read through it.
    ASSERT_NE(push, nullptr);
    // The value is JSON text held inside a string, so the comparison is exact down to key order
    // and spacing.
    EXPECT_EQ(push->Body.at("Data").at("PushNotificationData"),
              R"({"route":"JoinChatChannel","ChatChannelId":"chat-bo"})");
}

// The counterpart of the test above: with no "Friend" in the reply, "bo" first appears through the
// download and so is announced as added once, where the other test expects no announcement.
TEST_F(FriendsManager, AnAcceptedReplyWithoutTheFriendLeavesItToTheDownload) {
    SignInToARequestFromBo();
    Scripted.Queue("HandleFriendRequest",
                   R"({"Status":"OK","RequestId":"r1","FriendRequestState":"Accepted","NewFriendId":"bo"})");
    Scripted.Queue("GetFriends", FriendsReply({"bo"}));
    int added = 0;
    Friends().OnFriendsAdded.Add(nullptr, [&](const auto&) { ++added; });
    Friends().HandleFriendRequestAsync("r1", true);
    Step();
    EXPECT_TRUE(Hub.IsFriend("bo"));
    EXPECT_EQ(added, 1);
}

TEST_F(FriendsManager, RefusingSendsNoNoticeNorPushAndReloadsBoth) {
    SignInToARequestFromBo();
    // The reply names "bo" as NewFriendId even though the request was refused, so it is the state
    // "Ignored" that must decide, not the presence of the id.
    Scripted.Queue("HandleFriendRequest",
                   R"({"Status":"OK","RequestId":"r1","FriendRequestState":"Ignored","NewFriendId":"bo"})");
    Friends().HandleFriendRequestAsync("r1", false);
    Step();
    EXPECT_FALSE(Hub.IsFriend("bo"));
    EXPECT_EQ(Friends().GetFriendRequestsCount(), 0);
    EXPECT_THAT(FriendAnalytics.Events, ElementsAre("FriendRequestIgnored"));
    EXPECT_THAT(FriendsChat.StatusMessages, IsEmpty());
    EXPECT_EQ(Scripted.CountOf("SendPushNotification"), 0);
    EXPECT_EQ(Scripted.CountOf("PlayerRequestsFriendRequests"), 2);
    EXPECT_EQ(Scripted.CountOf("GetFriends"), 2);
}

TEST_F(FriendsManager, SendingARequestTellsTheReceiverAndListsItBeforeItCompletes) {
    SignInAsAda();
    Scripted.Queue("PlayerSendsFriendRequestByVellowayId",
                   R"({"Status":"OK","FriendRequestState":"Pending","ReceiverVellowayId":"bo"})");
    Scripted.Queue("PlayerRequestsFriendRequests", RequestsReply({Record("s1", "FriendRequestSent", "bo")}));
    bool isDone = false;
    Hub.AddFriendByVellowayId("bo", "Good game", [&] { isDone = true; });
    Step();
    ASSERT_TRUE(isDone);
    EXPECT_EQ(Hub.GetAllSentFriendRequests().size(), 1u);
    // The receiver is told that requests changed; FriendsUpdated is the status used when a
    // friendship itself is made or ended.
    EXPECT_THAT(FriendsChat.StatusMessages, ElementsAre(std::pair<std::string, ChatStatusMessageType>(
                                                "bo", ChatStatusMessageType::FriendRequestsUpdated)));
    EXPECT_THAT(FriendAnalytics.Events, ElementsAre("FriendInviteSent"));
    const auto* push = Scripted.Last("SendPushNotification");
    ASSERT_NE(push, nullptr);
    EXPECT_THAT(Json::Serialize(push->Body), HasSubstr("Ada would like to be your friend."));
    EXPECT_EQ(push->Body.at("Data").at("PushNotificationData"), R"({"route":"OpenFriendRequests"})");
}

TEST_F(FriendsManager, AChildWithoutFriendsPermissionSendsNothing) {
    // Child permissions are present but left at their defaults, which do not include friends.
    HubPlayerProfile child{.VellowayId = "kid", .ChildPermissions = ChildPermissions{}};
    SignIn(child);
    Step();
    // Taken after a Step so that the calls belonging to the sign-in are already counted and cannot
    // be mistaken for calls made by the request.
    const int before = static_cast<int>(Scripted.Calls.size());
    bool isDone = false;
    std::optional<HubError> error;
    Hub.AddFriendByVellowayId("bo", "", [&] { isDone = true; }, [&](HubError e) { error = e; });
    Step();
    // The refusal is quiet: the completion callback runs and the error callback does not, so a
    // caller waiting on completion is not left hanging.
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(error);
    EXPECT_EQ(static_cast<int>(Scripted.Calls.size()), before);
}

TEST_F(FriendsManager, BlockingSeveralStoresTheProfileAndTellsEachOfThem) {
    Scripted.Queue("GetFriends", FriendsReply({"bo", "cy"}));
    SignInAsAda();
    const std::string reply =
        R"({"Status":"OK","PlayerProfile":{"VellowayId":"ada","BlockedUserIds":["bo"]}})";
    Scripted.Queue("PlayerBlocksAndDeletesFriends", reply);
    Scripted.Queue("PlayerBlocksAndDeletesFriends", reply);
    // An empty list still goes to the cloud and still stores the profile from the reply, whose
    // blocked list holds "bo" whatever was asked. With nobody named, nobody is told.
    Friends().BlockFriendsAsync({});
    Step();
    EXPECT_EQ(Scripted.CountOf("PlayerBlocksAndDeletesFriends"), 1);
    EXPECT_THAT(Profiles.Profile->BlockedUserIds, ElementsAre("bo"));
    EXPECT_THAT(FriendsChat.StatusMessages, IsEmpty());

    Scripted.Standing["GetFriends"] = FriendsReply({"cy"});
    Friends().BlockFriendsAsync({"bo"});
    // Checked before any Step: the blocked friend is gone and has been told within the call, and
    // the download then confirms the list.
    EXPECT_FALSE(Hub.IsFriend("bo"));
    EXPECT_THAT(FriendsChat.StatusMessages, ElementsAre(std::pair<std::string, ChatStatusMessageType>(
                                                "bo", ChatStatusMessageType::FriendsUpdated)));
    Step();
    EXPECT_THAT(FriendIds(), ElementsAre("cy"));
}

TEST_F(FriendsManager, ClearingAtLogoutAnnouncesEveryFriendAsRemoved) {
    Scripted.Queue("GetFriends", FriendsReply({"bo", "cy"}));
    Scripted.Queue("PlayerRequestsFriendRequests",
                   RequestsReply({Record("r1", "FriendRequestReceived", "di")}));
    SignInAsAda();
    std::vector<std::string> removed;
    // A start value that no result here could give, so the 0 expected below also proves that the
    // handler ran.
    size_t addedCount = 99;
    Friends().OnFriendsUpdated.Add(nullptr, [&](const auto& added, const auto& gone) {
        addedCount = added.size();
        for (const FriendData& one : gone)
            removed.push_back(one.FriendId);
    });
    Friends().ClearFriends();
    EXPECT_EQ(addedCount, 0u);
    EXPECT_THAT(removed, ElementsAre("bo", "cy"));
    EXPECT_THAT(FriendIds(), IsEmpty());
    EXPECT_EQ(Friends().GetFriendRequestsCount(), 0);
}

TEST_F(FriendsManager, TheFacadeFindsFriendsByChannelAndProfiles) {
    Scripted.Queue("GetFriends", FriendsReply({"bo"}));
    SignInAsAda();
    EXPECT_EQ(Friends().GetByChatChannelId("chat-bo")->FriendId, "bo");
    // An empty channel id must match no friend, rather than one whose channel might be unset.
    EXPECT_EQ(Friends().GetByChatChannelId(""), nullptr);
    EXPECT_EQ(Hub.GetChatChannelFromFriendId("bo"), "chat-bo");
    EXPECT_EQ(Hub.GetChatChannelFromFriendId("cy"), std::nullopt);
    const auto profiles = Hub.GetFriendProfilesAsync();
    ASSERT_TRUE(profiles.IsDone());
    EXPECT_EQ(profiles.Result().Keys(), std::vector<std::string>{"bo"});
}

TEST_F(FriendsManager, ANewNameIsAnnouncedInEachGroupThenInEachFriendsChat) {
    {
        LogCapture logged;
        AnnounceNameChange(Hub, "Ada", "Ada L"); // No friends are known before the first download.
        EXPECT_THAT(logged.Warnings, ElementsAre("WARNING - GetFriendsList returned null"));
        EXPECT_THAT(FriendsChat.Messages, IsEmpty());
    }
    Scripted.Standing["GetGroups"] =
        R"({"Status":"OK","Groups":[{"GroupId":"g1","GroupName":"Night Trains","GroupDescription":""}]})";
    Scripted.Standing["GetFriends"] = FriendsReply({"bo", "cy"});
    SignInAsAda();
    Step(2);
    // Whatever the sign-in itself sent is dropped, so that the checks see the announcement alone.
    FriendsChat.Messages.clear();
    FriendsChat.StatusMessages.clear();

    AnnounceNameChange(Hub, "Ada", "Ada L");
    std::vector<std::string> chats;
    for (const auto& [chat, notice] : FriendsChat.Messages) {
        chats.push_back(chat);
        EXPECT_EQ(notice.MessageType, ChatMessageType::SystemMessage);
        EXPECT_EQ(notice.SenderId, "ada");
        // The receiver is the chat's own id for groups and friends alike, unlike the notice of an
        // accepted request, where the receiver is the player "bo" and the channel "chat-bo".
        EXPECT_EQ(notice.ReceiverId, chat);
        EXPECT_EQ(notice.MessageText, "Ada is now called Ada L.");
        const ChatSystemMessageMetadata metadata = ChatSystemMessageMetadata::FromJson(*notice.MetadataJson);
        EXPECT_EQ(metadata.LocalisationTag(), "Lumora/Social/Conversation/StatusMessages/ChangedName");
        EXPECT_EQ(metadata.TranslationStringParams().Keys(),
                  (std::vector<std::string>{"OldName", "NewName"}));
        EXPECT_EQ(metadata.TranslationStringParams().at("NewName"), "Ada L");
    }
    EXPECT_THAT(chats, ElementsAre("g1", "chat-bo", "chat-cy"));
    // Index 0 is the group and index 1 the first friend, by the order checked just above.
    EXPECT_EQ(FriendsChat.Messages[0].second.ChannelType, ChatMessageChannelType::Group);
    EXPECT_EQ(FriendsChat.Messages[1].second.ChannelType, ChatMessageChannelType::Friend);
    // Status messages go to the friends by player id; the group gets its chat notice but no status
    // message.
    EXPECT_THAT(FriendsChat.StatusMessages,
                ElementsAre(std::pair{std::string("bo"), ChatStatusMessageType::FriendsUpdated},
                            std::pair{std::string("cy"), ChatStatusMessageType::FriendsUpdated}));
}

} // namespace
} // namespace Corvanta
