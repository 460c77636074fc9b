#include "server/hub/StoredAddresses.h"

#include "core/time/Clock.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"
#include "support/server/HubSignIn.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A store as the server that counted look-alikes together left it: each account with its skeleton, the
/// counts of codes and links kept by skeleton, and an address in the form that case folding gave it.
struct StoreOfSkeletons : testing::Test {
    TestServer Server;
    std::string Cy, Dave, Squatter, Cherokee;

    StoreOfSkeletons() {
        Cy = SignInByMail(Server, "cy@example.org", "Cy").Id;
        Dave = SignInByMail(Server, "dave@example.org", "Dave").Id;
        Squatter = SignInByMail(Server, "dave@exarnple.org", "Squatter").Id;
        Cherokee = SignInByMail(Server, "\uab70\uab71@example.org", "Cherokee").Id;
        Server.Stop();
        Server::Database database(Server.Store(), {});
        for (const char* statement : {"ALTER TABLE hub_accounts ADD COLUMN skeleton TEXT NOT NULL DEFAULT ''",
                                      "CREATE INDEX hub_accounts_by_skeleton ON hub_accounts (skeleton)",
                                      "DELETE FROM hub_link_mails", "DELETE FROM hub_email_code_requests",
                                      "DELETE FROM schema_version", "INSERT INTO schema_version VALUES (8)"})
            database.Read(statement);
        for (const auto& [id, address, skeleton] :
             {std::tuple{Cy, "cy@example.org", "cy@exarnple.org"},
              {Dave, "dave@example.org", "dave@exarnple.org"},
              {Squatter, "dave@exarnple.org", "dave@exarnple.org"},
              // Case folding makes Cherokee's small letters its capitals.
              {Cherokee, "\u13a0\u13a1@example.org", "\u13a0\u13a1@exarnple.org"}})
            database.Read("UPDATE hub_accounts SET address = ?, skeleton = ? WHERE id = ?",
                          {address, skeleton, id});
        const int64_t now = Clock::UtcNow().Ticks;
        for (int mail = 0; mail < 5; ++mail)
            for (const char* skeleton : {"cy@exarnple.org", "nobody@exarnple.org"})
                database.Read("INSERT INTO hub_link_mails (address, at) VALUES (?, ?)", {skeleton, now});
        for (int code = 0; code < 20; ++code)
            database.Read("INSERT INTO hub_email_code_requests (address, at, network) VALUES (?, ?, ?)",
                          {"dave@exarnple.org", now, "198.51.100." + std::to_string(code)});
    }

    int Call(const std::string& function, Json::Object body) {
        WireClient client(Server.Url());
        client.Headers["X-Forwarded-For"] = "203.0.113.5";
        const Json::Object reply =
            client.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
        return reply.contains("HubErrorCode") ? int(reply.at("HubErrorCode").as_int64()) : -1;
    }
};

// The counts go from each skeleton to every account that had it, and nobody's go to an address that merely
// looks like the skeleton; the skeletons go, and every account signs in as before.
TEST_F(StoreOfSkeletons, IsCountedByCanonicalFormOnceUpgraded) {
    Server.Start();
    {
        Server::Database database(Server.Store(), {});
        EXPECT_EQ(Server::Schema::VersionOf(database), Server::Schema::kVersion);
        EXPECT_THAT(
            database.Read("SELECT name FROM pragma_table_info('hub_accounts') WHERE name = 'skeleton'"),
            IsEmpty());
        EXPECT_THAT(database.Read("SELECT DISTINCT address FROM hub_link_mails"),
                    ElementsAre("cy@example.org"));
        EXPECT_THAT(database.Read("SELECT DISTINCT address FROM hub_email_code_requests"),
                    UnorderedElementsAre("dave@example.org", "dave@exarnple.org"));
        EXPECT_THAT(database.Read("SELECT address FROM hub_accounts WHERE id = ?", {Cherokee}),
                    ElementsAre("\uab70\uab71@example.org"));
    }
    // The hour's counts stand, for each address that had them.
    EXPECT_EQ(Call("SendForgotPasswordEmail", {{"Email", "cy@example.org"}, {"Language", "en"}}), 12);
    for (const char* dave : {"dave@example.org", "dave@exarnple.org"})
        EXPECT_EQ(Call("PlayerRequestsEmailRemoteLoginCode",
                       {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                         Json::Object{{"EmailAddress", dave}, {"RemoteLoginCodeLength", 6}}}}),
                  -1) // answered, though no code is drawn
            << dave;
    EXPECT_EQ(Call("SendForgotPasswordEmail", {{"Email", "cy@exarnple.org"}, {"Language", "en"}}), -1);
    Clock::Advance(TimeSpan::FromMinutes(61));
    EXPECT_EQ(SignInByMail(Server, "cy@example.org", "Cy").Id, Cy);
    EXPECT_EQ(SignInByMail(Server, "dave@example.org", "Dave").Id, Dave);
    EXPECT_EQ(SignInByMail(Server, "dave@exarnple.org", "Squatter").Id, Squatter);
    EXPECT_EQ(SignInByMail(Server, "\uab70\uab71@example.org", "Cherokee").Id, Cherokee);
}

} // namespace
} // namespace Corvanta
