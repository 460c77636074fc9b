#include "core/data/Json.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/social/invitations/LumoraClientApi.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::HasSubstr;

std::shared_ptr<const BaseGameInvite> Read(std::string_view json) {
    std::shared_ptr<const BaseGameInvite> invite;
    EXPECT_TRUE(BaseGameInvite::TryCastFromString(json, invite)) << json;
    return invite;
}

TEST(GameInvite, ARoundTripKeepsEveryFieldThatIsReadBack) {
    const DateTime when = DateTime::FromDate(2026, 3, 14, 15, 9, 26) + TimeSpan{5'358'979};
    const CorvantaGameInvite sent("chan-7", "game-42", "Lumora/Social/Conversation/GameInvitation/Corvanta",
                                  "Ottoline Featherstonehaugh", when, true, "acct-9");
    const std::string json = sent.ToJson();
    EXPECT_THAT(json, HasSubstr(R"("GameInviteIsFor":"Corvanta")"));
    EXPECT_THAT(json, HasSubstr(R"("Timestamp":"2026-03-14T15:09:26.5358979Z")"));

    const auto read = Read(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GameInviteIsFor, VellowayHubGame::Corvanta);
    EXPECT_EQ(read->PlatformSentFrom, DeviceInfo::GetDevicePlatform());
    EXPECT_EQ(read->ChatChannelId, "chan-7");
    EXPECT_EQ(read->GameRoomId, "game-42");
    EXPECT_EQ(read->MessageLocTag, "Lumora/Social/Conversation/GameInvitation/Corvanta");
    EXPECT_EQ(read->InviterName, "Ottoline Featherstonehaugh");
    EXPECT_EQ(read->Timestamp, when);
    EXPECT_TRUE(read->CrossPlayEnabled);
    EXPECT_EQ(read->SenderVellowayId, "acct-9");

    const TarnelGameInvite tarnel("", "room", "term", "Bo", when, "acct-1", 12, "Harbour", "Lighthouse");
    const auto readTarnel = std::static_pointer_cast<const TarnelGameInvite>(Read(tarnel.ToJson()));
    EXPECT_EQ(readTarnel->GameInviteIsFor, VellowayHubGame::Tarnel);
    EXPECT_EQ(readTarnel->ItemCount, 12);
    EXPECT_EQ(readTarnel->PackName, "Harbour");
    EXPECT_EQ(readTarnel->ItemName, "Lighthouse");
    EXPECT_EQ(readTarnel->SenderVellowayId, "acct-1");
}

TEST(GameInvite, TheReaderTakesItsGameAndThisDevicesPlatformNotTheTexts) {
    const struct {
        const char* Json;
        VellowayHubGame Game;
        bool CrossPlay;
    } cases[] = {
        {R"({"GameRoomId":"g"})", VellowayHubGame::Tarnel, false}, // The first invitations named no game.
        {R"({"GameInviteIsFor":"Vossel","CrossPlayEnabled":true})", VellowayHubGame::Vossel, false},
        {R"({"gameinviteisfor":8,"PlatformSentFrom":"PS5","crossplayenabled":true})",
         VellowayHubGame::Corvanta, true},
        {R"({"GameInviteIsFor":"Fennix2","PlatformSentFrom":"Nowhere","CrossPlayEnabled":false})",
         VellowayHubGame::Fennix2, false},
    };
    for (const auto& c : cases) {
        const auto invite = Read(c.Json);
        ASSERT_TRUE(invite) << c.Json;
        EXPECT_EQ(invite->GameInviteIsFor, c.Game) << c.Json;
        EXPECT_EQ(invite->PlatformSentFrom, DeviceInfo::GetDevicePlatform()) << c.Json;
        EXPECT_EQ(invite->CrossPlayEnabled, c.CrossPlay) << c.Json;
    }
    // Read on this device, an invitation from a PlayStation with cross-play off is this device's own.
    EXPECT_TRUE(Read(R"({"GameInviteIsFor":"Corvanta","PlatformSentFrom":"PS5","CrossPlayEnabled":false})")
                    ->CanJoinInvite(false));
}

TEST(GameInvite, UnreadableTextsAndOtherGamesGiveNothing) {
    LogCapture logged;
    const struct {
        const char* Json;
        bool IsLogged;
    } cases[] = {
        {"not json", false},
        {"[1, 2]", false},
        {R"({"GameInviteIsFor":"Corvanta","GameRoomId":5})", false},
        {R"({"GameInviteIsFor":"Selnor"})", true},
        {R"({"GameInviteIsFor":"LumoraApp"})", true},
    };
    for (const auto& c : cases) {
        const size_t warnings = logged.Warnings.size();
        std::shared_ptr<const BaseGameInvite> invite = std::make_shared<BaseGameInvite>();
        EXPECT_FALSE(BaseGameInvite::TryCastFromString(c.Json, invite)) << c.Json;
        EXPECT_FALSE(invite) << c.Json;
        EXPECT_EQ(logged.Warnings.size(), warnings + (c.IsLogged ? 1 : 0)) << c.Json;
    }
    EXPECT_THAT(
        logged.Warnings.back(),
        HasSubstr("BaseGameInvite: Cannot convert JsonString [{\"GameInviteIsFor\":\"LumoraApp\"}] to a "
                  "valid invite for [LumoraApp]"));
}

TEST(GameInvite, JoiningReachesOnlyThisAppsGameWithItsCallbackSet) {
    LogCapture logged;
    HubManager hub;
    const LumoraClientApi api(VellowayHubGame::Corvanta, hub);
    EXPECT_FALSE(api.Vossel());
    std::vector<std::string> joined;
    api.JoinGameByInvite(CorvantaGameInvite("c", "before", "", "", {}, false, "")); // No callback yet.
    api.Corvanta()->OnAcceptGameInvitation = [&](const BaseGameInvite& invite) {
        joined.push_back(invite.GameRoomId);
    };
    api.JoinGameByInvite(VosselGameInvite("c", "vossel", "", "", {}, ""));
    api.JoinGameByInvite(CorvantaGameInvite("c", "ours", "", "", {}, false, ""));
    api.JoinGameByInvite({.GameInviteIsFor = VellowayHubGame::LumoraApp, .GameRoomId = "app"});
    EXPECT_THAT(joined, testing::ElementsAre("ours"));
    EXPECT_THAT(logged.Lines.back(), HasSubstr("JoinGameByInvite: Unable to join a game for [LumoraApp]"));
}

TEST(GameInvite, TheBuilderListsTheInviteesInOrder) {
    const LumoraGameInviteBuilder builder("chan", {.VellowayId = "me"},
                                          {{.VellowayId = "me"}, {.VellowayId = "bo"}}, "Bo", true);
    EXPECT_EQ(builder.InviterVellowayId, "me");
    EXPECT_THAT(builder.InvitedVellowayIds, testing::ElementsAre("me", "bo"));
}

} // namespace
} // namespace Corvanta
