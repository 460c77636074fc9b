#include "server/http/LaneKey.h"

#include <gmock/gmock.h>

namespace Corvanta::Server {
namespace {

Request Post(std::string path, std::string body, std::string authorization = "") {
    Request request{.Method = "POST", .Path = std::move(path), .Body = std::move(body)};
    if (!authorization.empty())
        request.Headers["authorization"] = std::move(authorization);
    return request;
}

TEST(LaneKey, NamesTheLobbyTheCallerOrTheAddressAndNothingElse) {
    const struct {
        Request Sent;
        std::string Key;
    } cases[] = {
        // A lobby call by its game id, wherever it sits, whoever calls.
        {Post("/multiplayer/PlayerJoinsLobby", R"({"UserId":"u","GameId":"g1"})", "Bearer t"), "lobby g1"},
        {Post("/multiplayer/PlayerSubmitsGameEventV2", R"({"GameEvent": {"GameId" : "g2", "EventId": 3}})"),
         "lobby g2"},
        // A member whose name only ends or starts the same is another member.
        {Post("/multiplayer/PlayerRequestsLobby", R"({"OldGameId":"x","GameIds":["y"],"GameId":"g3"})"),
         "lobby g3"},
        {Post("/multiplayer/PlayerRequestsPublicLobbies", R"({"UserId":"u"})", "Bearer t"), ""},
        {Post("/multiplayer/PlayerRequestsLobby", R"({"GameId":17})"), ""},
        {Post("/multiplayer/PlayerRequestsLobby", R"({"GameId":"unended)"), ""},
        // An escaped quote does not end the value.
        {Post("/multiplayer/PlayerRequestsLobby", R"({"GameId":"a\"b"})"), R"(lobby a\"b)"},
        // The hub and the leaderboards by the caller's token, from the header or the body.
        {Post("/api/GetFriends", R"({"Token":"t1"})"), "token t1"},
        {Post("/leaderboards/Stars", R"({"Token":"t2","Email":"a@b"})"), "token t2"},
        {Post("/age/consent/Grant", "{}", "Bearer t3"), "token t3"},
        {Post("/api/GetFriends", R"({"Token":"t4"})", "Basic xyz"), "token t4"},
        // Unsigned, by the address, as the hub compares it.
        {Post("/api/AppRequestsEmailCode", R"({"Email":"  Ada@Example.org "})"), "mail ada@example.org"},
        {Post("/api/AppChecksEmailState", "not json"), ""},
        // Anything else has no key.
        {Post("/analytics/events", R"({"Token":"t5","GameId":"g"})"), ""},
        {Post("/reachability", ""), ""},
    };
    for (const auto& [sent, key] : cases)
        EXPECT_EQ(LaneKey(sent), key) << sent.Path << " " << sent.Body;
}

} // namespace
} // namespace Corvanta::Server
