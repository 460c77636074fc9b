#include "hub/core/HubManager.h"
#include "hub/social/chat/IHubChatManager.h"
#include "hub/social/friends/CrossPlayUtils.h"
#include "hub/social/friends/PublicProfileSummaryDataExtensions.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using enum DevicePlatform;
using testing::HasSubstr;

TEST(FriendOnlineStatus, OfflineForgetsEverythingAndTheFirstAccountStays) {
    FriendOnlineStatus status = FriendOnlineStatus::Offline();
    EXPECT_EQ(status.VellowayId, "");
    EXPECT_EQ(status.Game, VellowayHubGame::Unknown);
    status.SetVellowayId("bo");
    status.SetVellowayId("cy");
    EXPECT_EQ(status.VellowayId, "bo");

    status = {"bo", FriendOnlineState::Away, VellowayHubGame::Unknown, PS5, true};
    status.SetOnlineState(FriendOnlineState::Online);
    EXPECT_EQ(status.VellowayId, "bo");
    EXPECT_EQ(status.Platform, PS5);
    EXPECT_TRUE(status.CrossPlayEnabled);
    status.SetOnlineState(FriendOnlineState::Offline);
    EXPECT_EQ(status.VellowayId, "");
    EXPECT_EQ(status.Platform, Unknown);
    EXPECT_FALSE(status.CrossPlayEnabled);
}

TEST(FriendOnlineStatus, GreenInThisGameYellowInAnotherRedOtherwise) {
    LogCapture logged;
    const VellowayHubGame here = HubManager::HubGame();
    const VellowayHubGame elsewhere =
        here == VellowayHubGame::Unknown ? VellowayHubGame(0) : VellowayHubGame::Unknown;
    const Colour green{0, 1, 0, 1}, red{1, 0, 0, 1}, yellow{1, 235.0F / 255, 4.0F / 255, 1};
    EXPECT_EQ((FriendOnlineStatus{"bo", FriendOnlineState::Online, here}.GetStatusColor()), green);
    EXPECT_EQ((FriendOnlineStatus{"bo", FriendOnlineState::Online, elsewhere}.GetStatusColor()), yellow);
    EXPECT_EQ((FriendOnlineStatus{"bo", FriendOnlineState::Away, here}.GetStatusColor()), red);
    EXPECT_EQ(FriendOnlineStateExtensions::GetStatusColor(FriendOnlineState(9)), red);
    EXPECT_THAT(logged.Warnings.back(),
                HasSubstr("Cannot get color for unmapped state [9]. Defaulting to [Offline]"));
}

TEST(CrossPlay, PlatformsMeetWhenTheyAreOneFamilyOrTheConsolesAllowIt) {
    const struct {
        DevicePlatform Client;
        bool ClientCrossPlay;
        DevicePlatform Other;
        bool OtherCrossPlay;
        bool CanPlay;
    } cases[] = {
        {Android, false, iOS, false, true}, // Neither requires cross-play.
        {PS4, false, Android, true, false}, // The console's player has it off.
        {Android, true, XboxOne, false, false},
        {PS4, false, PS5, false, true}, // One family.
        {Linux_Standalone, false, Windows_Standalone, false, true},
        {Switch, false, PS4, true, true},
    };
    for (const auto& [client, clientOn, other, otherOn, canPlay] : cases)
        EXPECT_EQ(CrossPlayUtils::CanPlayCrossPlatformWithOtherPlayer(client, clientOn, other, otherOn),
                  canPlay)
            << ToString(client) << " " << ToString(other);
    EXPECT_FALSE(CrossPlayUtils::CanJoinGameInvite(Android, true, {.PlatformSentFrom = PS4}));
    EXPECT_TRUE(CrossPlayUtils::CanJoinGameInvite(Android, true,
                                                  {.PlatformSentFrom = PS4, .CrossPlayEnabled = true}));
}

TEST(CrossPlay, AWholeTableComparesExactPlatforms) {
    const auto players = [](std::vector<std::pair<DevicePlatform, bool>> seats) {
        std::vector<FriendOnlineStatus> statuses;
        for (const auto& [platform, crossPlay] : seats)
            statuses.push_back({.Platform = platform, .CrossPlayEnabled = crossPlay});
        return statuses;
    };
    const std::vector<FriendOnlineStatus> none;
    EXPECT_FALSE(CrossPlayUtils::CanAllPlayersPlayTogether(nullptr));
    EXPECT_FALSE(CrossPlayUtils::CanAllPlayersPlayTogether(&none));
    const auto samePs4 = players({{PS4, false}, {PS4, false}});
    EXPECT_TRUE(CrossPlayUtils::CanAllPlayersPlayTogether(&samePs4));
    const auto phones = players({{Android, false}, {iOS, false}});
    EXPECT_TRUE(CrossPlayUtils::CanAllPlayersPlayTogether(&phones));
    const auto playStations = players({{PS4, false}, {PS5, false}});
    EXPECT_FALSE(CrossPlayUtils::CanAllPlayersPlayTogether(&playStations));
    const auto oneAllows = players({{PS4, false}, {PS5, true}});
    EXPECT_TRUE(CrossPlayUtils::CanAllPlayersPlayTogether(&oneAllows));
}

TEST(CrossPlay, TheIconIsGenericForAnUnknownPlatform) {
    EXPECT_EQ(PlatformIconUtils::GetPlatformIcon(Unknown, Android), PlatformIcon::Generic);
    EXPECT_EQ(PlatformIconUtils::GetPlatformIcon(PS4, Unknown), PlatformIcon::Generic);
    EXPECT_EQ(PlatformIconUtils::GetPlatformIcon(MacOS_Standalone, Windows_Standalone),
              PlatformIcon::SamePlatform);
    EXPECT_EQ(PlatformIconUtils::GetPlatformIcon(Android, iOS), PlatformIcon::CrossPlatform);
}

TEST(NativeIds, TheFirstSignInOfAPlatformIsReadInItsOwnBase) {
    LogCapture logged;
    namespace Ids = PublicProfileSummaryDataExtensions;
    const PublicProfileSummaryData profile{
        .VellowayId = "bo",
        .DisplayName = "Bo",
        .PlatformLoginInfo = {
            {PS5, "777"}, {Switch, " 1A2B "}, {XboxOne, "42"}, {XboxSeriesX, "43"}, {PS4, "1A2B"}}};
    EXPECT_EQ(Ids::FromSwitch(profile), 0x1A2Bu);
    EXPECT_EQ(Ids::FromXbox(profile), 42u);
    EXPECT_EQ(Ids::FromPS4(profile), 0u); // Not decimal, and the PS5 sign-in is not read.
    EXPECT_EQ(logged.Errors.size(), 1u);
    const Platform::UserPlatformIdentifier user = Ids::ToUserPlatformIdentifier(profile);
    EXPECT_EQ(user.nintendoSwitchId, 0x1A2Bu);
    EXPECT_EQ(user.username, "Bo");
    EXPECT_TRUE(Ids::ContainsPlatformId(&profile, "42"));
    EXPECT_FALSE(Ids::ContainsPlatformId(&profile, "1a2b"));
    EXPECT_FALSE(Ids::ContainsPlatformId(&profile, ""));
    EXPECT_FALSE(Ids::ContainsPlatformId(nullptr, "42"));
}

TEST(ChatRecords, AMessageTravelsWithNullsAndNumbersAndComesBackTheSame) {
    const ChatMessage fresh;
    const std::string json = fresh.ToJson();
    EXPECT_EQ(json,
              R"({"MsgId":0,"SenderId":null,"ReceiverId":null,"MessageText":null,)"
              R"("Timestamp":"0001-01-01T00:00:00Z","MessageType":0,"ChannelType":0,"MetadataJson":null,)"
              R"("SenderProfile":null})");
    EXPECT_EQ(ChatMessage::CreateFromJson(json).ToJson(), json);

    ChatMessage sent;
    sent.MsgId = 7;
    sent.SenderId = "ada";
    sent.MessageType = ChatMessageType::SystemMessage;
    sent.ChannelType = ChatMessageChannelType::Group;
    sent.Timestamp = DateTime::FromDate(2026, 3, 4, 5, 6, 7);
    sent.SenderProfile = PublicProfileSummaryData{.VellowayId = "ada", .DisplayName = "Ada"};
    EXPECT_EQ(ChatMessage::CreateFromJson(sent.ToJson()).ToJson(), sent.ToJson());
    EXPECT_EQ(ChatMessage::CreateFromJson(R"({"MsgId":3})").MessageType, ChatMessageType::TextMessage);
}

TEST(ChatRecords, AnyReadableMetadataIsAnInvitation) {
    const struct {
        std::optional<std::string> Metadata;
        bool IsInvite;
    } cases[] = {{std::nullopt, false},
                 {"", false},
                 {"not json", false},
                 {"[1,2]", false},
                 {R"({"GameRoomId":"g1"})", true},
                 {"{}", true}};
    for (const auto& [metadata, isInvite] : cases) {
        ChatMessage message;
        message.MetadataJson = metadata;
        std::optional<BaseGameInvite> invite = BaseGameInvite{};
        EXPECT_EQ(ChatMessageExtensions::TryGetGameInvite(message, invite), isInvite)
            << metadata.value_or("null");
        EXPECT_EQ(invite.has_value(), isInvite);
    }
}

TEST(ChatRecords, ANoticeWithoutParametersHasAnEmptyMap) {
    const ChatSystemMessageMetadata none(ChatSystemMessageType::TranslateFromParams, "Term", std::nullopt);
    EXPECT_EQ(none.ToJson(),
              R"({"SystemMessageType":1,"LocalisationTag":"Term","TranslationStringParams":{}})");
    const auto read =
        ChatSystemMessageMetadata::FromJson(R"({"SystemMessageType":1,"LocalisationTag":"Term"})");
    EXPECT_TRUE(read.TranslationStringParams().empty());
    EXPECT_EQ(read.SystemMessageType(), ChatSystemMessageType::TranslateFromParams);
}

TEST(ChatRecords, ASummaryWithoutMessagesShowsTheEarliestTime) {
    const ChatSummary row{.Id = "bo", .ChatChannelId = "chat-bo", .ChatName = "Bo", .AvatarId = "a1"};
    EXPECT_EQ(row.ToString(), "Id: [bo] LumoraChatType: [Friend] ChatName: [Bo] ChatChannelId: [chat-bo] "
                              "LastMessageTimeStamp: [0001-01-01T00:00:00Z] LastMessage: [] Avatar: [a1]");
}

TEST(NullChat, HoldsNothingRefusesChannelsAndAnswersAtOnce) {
    NullChatManager chat;
    EXPECT_FALSE(chat.GetMessages("c"));
    EXPECT_FALSE(chat.GetLatestMessage("c"));
    EXPECT_EQ(chat.GetTotalUnreadMessagesCount() + chat.GetNumberOfUnreadMessages("c"), 0);
    EXPECT_FALSE(chat.IsConnected());
    const auto invites = chat.GetAllGameInvitesAsync();
    ASSERT_TRUE(invites.IsDone());
    EXPECT_TRUE(invites.Result().empty());
    const auto subscribed = chat.IsSubscribedToChatChannelAsync("c");
    ASSERT_TRUE(subscribed.IsDone());
    EXPECT_FALSE(subscribed.Result());
    const auto status = chat.ListenToOnlineStatusUpdatesForVellowayIdAsync("bo");
    ASSERT_TRUE(status.IsDone());
    EXPECT_EQ(status.Result().OnlineState, FriendOnlineState::Offline);
    EXPECT_EQ(status.Result().VellowayId, "");
    EXPECT_TRUE(chat.OnlineFriendsStatus().empty());
}

} // namespace
} // namespace Corvanta
