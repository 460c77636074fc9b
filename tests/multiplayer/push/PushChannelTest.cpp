/*
 * Checks what the push channel announces, sends and logs while fake sockets and a canned HTTP
 * answer take the service's place. The fixture connects, joins a group and lets listeners write
 * news as short strings into Heard. A test then pushes envelopes or breaks the socket and calls
 * HeardWithin, which lets time pass and empties Heard, so the order of these calls decides which
 * news an expectation sees. In the other direction, Sockets records sent messages and connection
 * attempts, and its AckWith sets how requests are answered.
 */
#include "core/data/Bytes.h"
#include "multiplayer/push/GZip.h"
#include "multiplayer/push/WebsocketGroupManager.h"
#include "multiplayer/push/WebsocketMessageCache.h"
#include "multiplayer/push/presence/WebsocketConnectedPlayersCache.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/SoakPlan.h"
#include "support/game/TestClient.h"

#include <gmock/gmock.h>

#include <random>

namespace Corvanta::Plexor::Client::Websocket {
namespace {

using namespace testing;

// Carries no WebsocketMessageType and is still read as a game event; its EventId is what the
// listener writes as "move 7".
constexpr const char* kMove = R"({"GameId":"game","EventId":7})";

/// From the service, unless a sender is named.
std::string Envelope(const std::string& packed, const std::string& sender = "") {
    return Json::Serialize(Json::Object{{"type", "message"},
                                        {"from", sender.empty() ? "server" : "group"},
                                        {"fromUserId", sender},
                                        {"dataType", "binary"},
                                        {"data", Bytes::ToBase64(packed)}});
}

std::string HeartbeatOf(const std::string& userId) {
    // The peer's clock is years behind ours.
    return fmt::format(
        R"({{"WebsocketMessageType":3,"UserId":"{0}","GroupName":"game","HeartbeatCreationTimestamp":"2001-01-01T00:00:00Z"}})",
        userId);
}

/// Connected as "me" and in the group "game", whose other member "peer" is online.
struct PushChannel : Test, TestClient {
    PushChannel() {
        Http.AlwaysAnswer(
            200,
            R"({"ConnectionUrl":"ws://push","LobbyInfo":{"GameId":"game","UserIds":["me","peer"],"ConnectedPlayers":["peer"]}})");
        Channel().OnWebsocketConnected.Add(nullptr, [this] { Heard.push_back("connected"); });
        Channel().OnWebsocketDisconnected.Add(nullptr, [this] { Heard.push_back("disconnected"); });
        Channel().OnGroupRejoined.Add(nullptr,
                                      [this](const auto& group) { Heard.push_back("rejoined " + group); });
        Channel().OnPlayerConnected.Add(nullptr,
                                        [this](const auto& user) { Heard.push_back(user + " is back"); });
        Channel().OnPlayerDisconnected.Add(nullptr,
                                           [this](const auto& user) { Heard.push_back(user + " is gone"); });
        Channel().OnLobbyInfoMessageReceived.Add(
            nullptr, [this](const auto& lobby) { Heard.push_back("lobby " + lobby.GameId); });
        Channel().OnNetworkGameEventMessageReceived.Add(
            nullptr, [this](const auto& move) { Heard.push_back(fmt::format("move {0}", move.EventId)); });

        Await(Channel().ConnectToWebsocketAsync("me"));
        EXPECT_TRUE(Await(Channel().JoinGroupAsync("game")));
        // Draining here gives each test an empty Heard. It also shows that a first join is not
        // announced as a rejoin, and that a peer already listed in ConnectedPlayers is not
        // announced as back.
        EXPECT_THAT(HeardWithin(0.2), ElementsAre("connected"));
    }

    void Push(const std::string& payload, const std::string& sender = "") {
        Sockets.Push(Envelope(GZip::Compress(payload), sender));
    }

    // std::exchange hands over the news and leaves an empty list, so two calls in a row never
    // return the same entry.
    std::vector<std::string> HeardWithin(double seconds) {
        RunSeconds(seconds);
        return std::exchange(Heard, {});
    }

    std::vector<Json::Object> SentOfType(const char* type) {
        return Filter(Sockets.Sent, [&](const Json::Object& message) { return message.at("type") == type; });
    }

    std::vector<std::string> Heard;
};

TEST_F(PushChannel, BelievesOnlyTheServiceAboutMovesLobbiesAndConnections) {
    const auto pushAll = [&](const std::string& sender) {
        Push(kMove, sender);
        Push(R"({"WebsocketMessageType":"LobbyInfo","GameId":"other"})", sender);
        Push(R"({"WebsocketMessageType":2,"GameId":"other","UserId":"u","PlayerConnectedToGame":true})",
             sender);
    };
    const auto connected = [&] {
        return Get<WebsocketConnectedPlayersCache>().GetConnectedPlayersForGameId("other");
    };

    pushAll("peer");
    EXPECT_THAT(HeardWithin(0.2), IsEmpty());
    EXPECT_THAT(connected(), IsEmpty());

    pushAll("");
    EXPECT_THAT(HeardWithin(0.2), ElementsAre("move 7", "lobby other"));
    // The connection message is not announced, as no "u" is heard above, but it does reach the
    // cache.
    EXPECT_THAT(connected(), ElementsAre("u"));
    EXPECT_THAT(Get<WebsocketMessageCache>().GetCachedEventsForGame("game"), SizeIs(1));
}

TEST_F(PushChannel, DropsWhatItCannotReadAndStaysUp) {
    const std::string packed = GZip::Compress(kMove), whole = Envelope(packed);
    // The entries fail at different depths, from the shape of the JSON down to the compressed
    // bytes. The ack is well formed but answers no request made here.
    std::vector<std::string> messages = {
        "[]",
        R"({"type":7})",
        R"({"type":"novel"})",
        R"({"type":"ack","ackId":999})",
        std::string(100'000, '['),
        R"({"type":"message","from":"server","dataType":"json","data":{}})",
        R"({"type":"message","from":"server","dataType":"novel"})",
        R"({"type":"message","from":"server","dataType":"binary","data":"?"})",
        Envelope("\xff\xff\xff\xff" + packed.substr(4))};
    // The last payload is valid JSON with trailing spaces: the 29 characters of kMove take it past
    // kMaxUnpackedSize, so it has to be refused for its size.
    for (const std::string& payload : std::vector<std::string>{
             "7", R"({"WebsocketMessageType":7})", R"({"WebsocketMessageType":"Novel"})",
             R"({"$type":"System.Process, System"})", kMove + std::string(GZip::kMaxUnpackedSize, ' ')})
        messages.push_back(Envelope(GZip::Compress(payload)));
    for (size_t length = 0; length < packed.size(); ++length)
        messages.push_back(Envelope(packed.substr(0, length)));
    for (size_t length = 0; length < whole.size(); ++length)
        messages.push_back(whole.substr(0, length));
    // A damaged push may be readable, and a peer whom a damaged heartbeat named is gone some seconds later:
    // once damaged pushes have come, only such news of peers may be heard along with noise.
    bool hasDamage = false;
    // The log capture is new for each message, so an earlier warning cannot count for this one.
    // The result turns false on a failure, and the ASSERT_TRUE around the call then ends the test
    // at the first offending message.
    const auto isDroppedAndSaidSo = [&](const std::string& message) {
        const LogCapture logged;
        Sockets.Push(message);
        auto heard = HeardWithin(0.1);
        if (hasDamage)
            std::erase_if(heard, [](const std::string& news) { return news.ends_with(" is gone"); });
        EXPECT_THAT(heard, IsEmpty()) << message;
        EXPECT_FALSE(logged.Warnings.empty() && logged.Errors.empty()) << message;
        return !HasFailure();
    };
    for (const auto& message : messages)
        ASSERT_TRUE(isDroppedAndSaidSo(message));

    // Noise, and damaged pushes that the service could send. A damaged one may still be readable: then it
    // is heard or dropped, but nothing worse. The soak runs this for longer, from seeds of its own.
    const SoakPlan plan = SoakPlan::FromEnvironment(200, 1);
    std::mt19937 random(plan.Seed);
    TextMutator mutator(plan.Seed);
    const std::vector<std::string> pushes = {
        kMove, R"({"WebsocketMessageType":"LobbyInfo","GameId":"game","UserIds":["me","peer"]})",
        R"({"WebsocketMessageType":2,"GameId":"game","UserId":"peer","PlayerConnectedToGame":false})",
        HeartbeatOf("peer")};
    for (int round = 0; !plan.IsDone(round); ++round) {
        std::string noise(random() % 300, 0);
        // std::ref matters: the algorithm takes its generator by value, and a copy would leave
        // this one where it stood, so successive rounds would draw overlapping bytes.
        std::ranges::generate(noise, std::ref(random));
        // The same noise is tried at three layers: as the whole frame, as compressed data and as
        // the unpacked payload.
        for (const auto& message : {noise, Envelope(noise), Envelope(GZip::Compress(noise))})
            ASSERT_TRUE(isDroppedAndSaidSo(message));
        // Rounds take the four pushes in turn, so round 5 takes the lobby at index 1. The first
        // push is damaged before packing, so that it still unpacks; the second is damaged outside,
        // in the envelope.
        Sockets.Push(Envelope(GZip::Compress(mutator.Damage(pushes[round % pushes.size()]))));
        Sockets.Push(mutator.Damage(Envelope(GZip::Compress(pushes[round % pushes.size()]))));
        hasDamage = true;
        HeardWithin(0.1);
    }
    // Six seconds outlast the five after which a silent peer is gone, so late news is drained
    // before the last check: an intact push must still get through.
    HeardWithin(6);
    Sockets.Push(whole);
    EXPECT_THAT(HeardWithin(0.1), testing::Contains("move 7"));
}

TEST_F(PushChannel, PausesEverLongerBetweenFailedReconnections) {
    Sockets.IsAccepting = false;
    Sockets.Break();
    EXPECT_THAT(HeardWithin(20), ElementsAre("disconnected"));

    const double pauses[] = {0.5, 1, 2, 4, 5, 5};
    // Entry 0 is the fixture's connection and entry 1 the first try after the break, so six pauses
    // need eight entries. The pauses double from 0.5 up to a limit of 5 and add up to 17.5
    // seconds; the try after them, at about 22.5, lies outside the 20 seconds run above.
    ASSERT_THAT(Sockets.ConnectTimes, SizeIs(std::size(pauses) + 2));
    for (size_t i = 0; i < std::size(pauses); ++i)
        EXPECT_NEAR((Sockets.ConnectTimes[i + 2] - Sockets.ConnectTimes[i + 1]).TotalSeconds(), pauses[i],
                    0.1);

    Sockets.IsAccepting = true;
    EXPECT_THAT(HeardWithin(10), ElementsAre("connected", "rejoined game"));
    // The ackId is 0 again although the fixture's join and heartbeat had used numbers before: the
    // count restarts with the connection.
    EXPECT_EQ(Json::Serialize(SentOfType("joinGroup").back()),
              R"({"type":"joinGroup","group":"game","ackId":0})");

    // After a success the pauses start over, or the next try would be about 5 seconds away and not
    // within this half second.
    Sockets.Break();
    EXPECT_THAT(HeardWithin(0.5), ElementsAre("disconnected", "connected", "rejoined game"));
}

TEST_F(PushChannel, ForgetsAGroupOnlyWhenTheServiceRefusesIt) {
    // An empty verdict means no answer at all, true an acceptance and false a refusal. Sent is
    // cleared before the break, so it holds just what goes out afterwards.
    const auto dropAndAck = [&](std::optional<bool> verdict) {
        Sockets.AckWith = verdict;
        Sockets.Sent.clear();
        Sockets.Break();
        return HeardWithin(6);
    };
    // The order carries the proof: the rejoin after silence shows that the group was still
    // remembered, and the empty Sent after the refusal shows that neither a join nor a heartbeat
    // follows for it.
    EXPECT_THAT(dropAndAck(std::nullopt), Not(testing::Contains("rejoined game")));
    EXPECT_THAT(dropAndAck(true), testing::Contains("rejoined game"));
    EXPECT_THAT(dropAndAck(false), Not(testing::Contains("rejoined game")));
    dropAndAck(true);
    EXPECT_THAT(Sockets.Sent, IsEmpty());
}

TEST_F(PushChannel, ReconnectsAfterACloseFrameOnlyWhileInAGame) {
    Sockets.CloseFromServer();
    EXPECT_THAT(HeardWithin(1), ElementsAre("disconnected", "connected", "rejoined game"));

    EXPECT_TRUE(Await(Channel().LeaveGroupAsync("game")));
    Sockets.CloseFromServer();
    EXPECT_THAT(HeardWithin(10), ElementsAre("disconnected"));
}

TEST_F(PushChannel, StaysDownOnceDisconnectedOrIfAFirstAttemptFails) {
    // Without an answer the join stays pending, so the disconnect finds it and cancels it. A join
    // made while disconnected gives false at once, with no waiting.
    Sockets.AckWith.reset();
    const auto join = Channel().JoinGroupAsync("another");
    Await(Channel().DisconnectFromWebsocketAsync());
    EXPECT_TRUE(join.IsCancelled());
    EXPECT_FALSE(Channel().JoinGroupAsync("game").Result());

    const auto abandoned = Channel().ConnectToWebsocketAsync("me");
    Channel().DisconnectFromWebsocketAsync();
    Sockets.IsAccepting = false;
    Channel().ConnectToWebsocketAsync("me");
    Channel().ConnectToWebsocketAsync("me");

    EXPECT_THAT(HeardWithin(10), ElementsAre("disconnected"));
    EXPECT_TRUE(abandoned.IsSucceeded());
    // The fixture's connection is one of the two, so the three later calls reached the socket once
    // in total, and ten seconds brought no retry.
    EXPECT_THAT(Sockets.ConnectTimes, SizeIs(2));
}

TEST_F(PushChannel, SendsToAnyGroupButOnlyWhileConnected) {
    auto& groups = Get<WebsocketGroupManager>();
    const ClientHeartbeat::ClientHeartbeatMessage heartbeat{"me", "elsewhere"};
    Sockets.Sent.clear();
    // A refused message has still left the client, which is why two are counted below; only the
    // result tells them apart.
    Sockets.AckWith = false;
    EXPECT_FALSE(Await(groups.SendToGroupAsync("elsewhere", heartbeat)));
    Sockets.AckWith = true;
    EXPECT_TRUE(Await(groups.SendToGroupAsync("elsewhere", heartbeat)));
    EXPECT_FALSE(Await(groups.SendToGroupAsync("", heartbeat)));
    const auto sentElsewhere = [&] {
        return Filter(SentOfType("sendToGroup"),
                      [](const auto& message) { return message.at("group") == "elsewhere"; });
    };
    EXPECT_THAT(sentElsewhere(), SizeIs(2));

    Await(Channel().DisconnectFromWebsocketAsync());
    Sockets.Sent.clear();
    EXPECT_FALSE(Await(groups.SendToGroupAsync("elsewhere", heartbeat)));
    EXPECT_THAT(sentElsewhere(), IsEmpty());
}

TEST_F(PushChannel, SendsAHeartbeatEverySecondWhileInItsLatestGroup) {
    // The fixture's own run already sent this one. Its data is checked by its beginning and then
    // removed, so that the rest can be compared as exact text; ackId 0 went to the join.
    Json::Object first = SentOfType("sendToGroup").at(0);
    EXPECT_THAT(
        GZip::Decompress(Bytes::TryFromBase64(first.at("data").as_string()).value()),
        StartsWith(
            R"({"WebsocketMessageType":"ClientHeartbeat","UserId":"me","GroupName":"game","HeartbeatCount":0,)"));
    first.erase("data");
    EXPECT_EQ(Json::Serialize(first),
              R"({"type":"sendToGroup","noEcho":true,"ackId":1,"group":"game","dataType":"binary"})");

    Await(Channel().JoinGroupAsync("rematch"));
    Await(Channel().LeaveGroupAsync("game"));
    RunSeconds(0.2);
    Sockets.Sent.clear();
    RunSeconds(3);
    Await(Channel().LeaveGroupAsync("rematch"));
    RunSeconds(3);

    // Six seconds passed but only three messages of each type went out: the three seconds after
    // the last leave add none.
    EXPECT_THAT(SentOfType("event"), SizeIs(3));
    ASSERT_THAT(SentOfType("sendToGroup"), SizeIs(3));
    EXPECT_EQ(SentOfType("sendToGroup").back().at("group"), "rematch");
}

TEST_F(PushChannel, APeerIsGoneFiveSecondsAfterItsOwnLastHeartbeatArrived) {
    EXPECT_THAT(HeardWithin(10), IsEmpty()) << "without any heartbeat the service's word holds";
    // The heartbeat's own time is from 2001, so a deadline based on it would have expired at once;
    // silence for 4.9 seconds shows that arrival counts. The next 0.3 reach 5.2 and cross the
    // limit.
    Push(HeartbeatOf("peer"), "peer");
    EXPECT_THAT(HeardWithin(4.9), IsEmpty());
    EXPECT_THAT(HeardWithin(0.3), ElementsAre("peer is gone"));

    Push(HeartbeatOf("peer"), "impostor");
    Push(HeartbeatOf("stranger"), "stranger");
    EXPECT_THAT(HeardWithin(1), IsEmpty());

    Push(HeartbeatOf("peer"), "peer");
    EXPECT_THAT(HeardWithin(1), ElementsAre("peer is back"));

    Push(R"({"WebsocketMessageType":"LobbyInfo","GameId":"game","UserIds":["me"]})");
    // The ten seconds also cover the moment when the peer's last heartbeat expires, and the
    // departure is still heard just once.
    EXPECT_THAT(HeardWithin(10), UnorderedElementsAre("lobby game", "peer is gone"));
}

// A process that is killed sends nothing more, but the service sees its socket close and says so at once.
TEST_F(PushChannel, AHeardPeerIsGoneWhenTheServiceSaysSoAndBackOnlyWhenHeardAgain) {
    const auto connection = [&](bool isConnected) {
        Push(fmt::format(
            R"({{"WebsocketMessageType":2,"GameId":"game","UserId":"peer","PlayerConnectedToGame":{0}}})",
            isConnected));
    };
    connection(false);
    connection(true);
    EXPECT_THAT(HeardWithin(1), IsEmpty()) << "without any heartbeat the service's word holds quietly";

    Push(HeartbeatOf("peer"), "peer");
    connection(false);
    // 0.2 seconds is far below the five of the heartbeat limit, so this news comes from the
    // service's word.
    EXPECT_THAT(HeardWithin(0.2), ElementsAre("peer is gone"));
    connection(true);
    Push(
        R"({"WebsocketMessageType":"LobbyInfo","GameId":"game","UserIds":["me","peer"],"ConnectedPlayers":["peer"]})");
    EXPECT_THAT(HeardWithin(1), ElementsAre("lobby game")) << "an open socket is not a player at the table";
    Push(HeartbeatOf("peer"), "peer");
    EXPECT_THAT(HeardWithin(0.2), ElementsAre("peer is back"));

    // The peer is still among UserIds; its absence from ConnectedPlayers is what counts.
    Push(
        R"({"WebsocketMessageType":"LobbyInfo","GameId":"game","UserIds":["me","peer"],"ConnectedPlayers":[]})");
    EXPECT_THAT(HeardWithin(0.2), UnorderedElementsAre("lobby game", "peer is gone"));
}

} // namespace
} // namespace Corvanta::Plexor::Client::Websocket
