/*
 * These tests run a server, stop it, work on its store directly, and then check what a server or
 * the tables say afterwards. The copy tests move a SQLite store into a new Postgres database, once
 * whole and once with a table that refuses a row. The schema tests go through both engines: they
 * fill a store through a running server, take its schema back to a lower version with SQL, and let
 * the next start upgrade it. The order of stop, edit and start matters there, because the upgrade
 * happens as the server starts.
 */
#include "server/storage/StoreCopy.h"

#include "core/data/Bytes.h"
#include "core/time/Clock.h"
#include "server/ServiceHost.h"
#include "server/hub/ShortCodes.h"
#include "server/storage/Schema.h"
#include "support/server/HubSignIn.h"
#include "support/server/PostgresCluster.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"
#include "support/server/WireGame.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::HasSubstr;

/// A household's server on SQLite that has been used a little: an account, and a lobby with a move.
struct Household {
    // The members build on one another in this order: the accounts and players need the server's
    // URL, and the table needs Ann.
    TestServer Server{{}, TestServer::OnSqlite{}};
    WirePlayer::HubAccount Ada = SignInByMail(Server, "ada@example.org", "Ada");
    WirePlayer Ann{Server.Url(), "ann"};
    /// Against a computer player, whose moves Ann's device sends.
    WireGame Table{{&Ann}, {.Computers = 1}};
    std::string Game = Table.Id();

    Household() {
        EXPECT_EQ(Table.Send(0).Status, 200);
        // Event 1 is obtained while this server still runs, because the first copy test sends its
        // data to another server after this one has stopped.
        Table.At(1);
        // The store is at rest from here on, so the tests can copy the file and count its rows
        // without a server writing to it.
        Server.Stop();
    }

    // CopyStore takes this file's path, while the program's --from option is given the folder that
    // holds it.
    Files::Path File() const { return Server.Folder.Path / "server.sqlite"; }
};

// Each call makes a database of its own in the shared cluster, so one test's rows cannot count as
// data already in another's target.
Server::StoreLocation NewPostgresStore(const Files::Path& dataFolder) {
    return Server::StoreLocation::Of(PostgresCluster::Shared().NewDatabase(), dataFolder);
}

// A count gives one row even for an empty table, so at(0) is there and reads "0". The name is
// quoted because it comes from the store's own list of tables.
int64_t RowsIn(Server::Database& database, const std::string& table) {
    return std::stoll(
        database.Engine().RunText("SELECT count(*) FROM " + Server::StoreEngine::Quoted(table), {}).at(0));
}

TEST(StoreCopy, AHouseholdsDataMovesWholeAndAServerOnPostgresCarriesOnWithIt) {
    Household household;
    const auto target = NewPostgresStore(household.Server.Folder.Path);
    // MakeTables is handed over so that the copy can create the services' tables in the empty
    // target. The result names each table copied, with its number of rows.
    const auto copied = Server::CopyStore(household.File(), target, Server::ServiceHost::MakeTables);

    // The source is counted afresh here, so the numbers that the copy reports are checked against
    // the file and not against themselves.
    Server::Database file(household.File(), {});
    std::vector<std::string> names;
    for (const auto& table : copied) {
        names.push_back(table.Name);
        EXPECT_EQ(table.Rows, RowsIn(file, table.Name)) << table.Name;
    }
    std::vector<std::string> kept = file.Engine().Tables();
    // The version table is in the file, but the copy does not report it among the services'
    // tables.
    std::erase(kept, "schema_version");
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(kept)) << "every table the services keep";
    // Without a table that has rows, the comparisons above would also pass for a store of empty
    // tables.
    EXPECT_THAT(copied, testing::Contains(testing::Field(&Server::CopiedTable::Rows, testing::Gt(0))));

    // The second server is told nothing of the household but the target's URL, so what it knows of
    // Ada and the game came through Postgres.
    Server::ServerSettings settings{.Database = target.Url};
    TestServer shared(settings);
    WireClient hub(shared.Url());
    // The household's server issued this token, so it is accepted here only if the account and
    // what the token is checked against were copied.
    const WireReply login = hub.Send("POST", "/api/LoginWithToken",
                                     Json::Serialize(Json::Object{{"Token", household.Ada.Token}}));
    EXPECT_EQ(login.Parsed().at("Status"), "OK") << login.Body;
    WirePlayer ann(shared.Url(), "ann");
    WireGame& table = household.Table;
    EXPECT_EQ(table.Send(ann, 0, table.At(0).Data).Outcome(), "ConflictingGameEventId")
        << "the first move is there";
    // Event 0 was refused as a conflict and event 1 is accepted, so the copied game stands at
    // exactly one event.
    EXPECT_EQ(table.Send(ann, 1, table.At(1).Data).Status, 200) << "and the game goes on by its rules";
    // Copied rows bring their own numbers with them. A counter in Postgres that still stood at its
    // start would give a new lobby a number already taken.
    EXPECT_EQ(ann.Create().empty(), false) << "numbers go on from the copied ones";

    try {
        // The target now has the first copy's rows, so this call must throw. The failure below it
        // is reached only if it returns.
        Server::CopyStore(household.File(), target, Server::ServiceHost::MakeTables);
        ADD_FAILURE() << "copied over data";
    } catch (const Server::DatabaseException& error) {
        EXPECT_THAT(error.what(), HasSubstr("already holds data"));
    }
}

TEST(StoreCopy, AFailureLeavesTheTargetWithoutARowAndTheProgramSaysWhy) {
    const Household household;
    const auto target = NewPostgresStore(household.Server.Folder.Path);
    {
        // A table that refuses the household's account, as a disk or a network might fail half-way.
        Server::Database database(target, {});
        // The check refuses any profile of five characters or more, which the household's account
        // has. The table has to be there before the copy, which then works with it as it stands.
        database.Read(
            "CREATE TABLE hub_accounts (id TEXT PRIMARY KEY, address TEXT NOT NULL UNIQUE, friend_code "
            "TEXT NOT NULL UNIQUE, profile TEXT NOT NULL CHECK (length(profile) < 5))");
    }
    EXPECT_THROW(Server::CopyStore(household.File(), target, Server::ServiceHost::MakeTables),
                 Server::DatabaseException);
    // Tables may remain after the failure, but no rows in them. Only schema_version is exempt.
    Server::Database database(target, {});
    for (const std::string& table : database.Engine().Tables())
        if (table != "schema_version")
            EXPECT_EQ(RowsIn(database, table), 0) << table;

    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    // popen reads standard output alone, so 2>&1 brings the error text in as well. The quotes keep
    // the shell from acting on characters such as & in the URL.
    const std::string command = fmt::format("'{0}' copy --from '{1}' --to '{2}' 2>&1", program.string(),
                                            household.Server.Folder.Path.string(), target.Url);
    // The pointer closes the pipe if the test leaves early.
    std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    std::string printed;
    // fgets takes at most 255 characters at a time, so a longer line arrives in pieces that are
    // joined here. It returns null at the end of the output, which ends the loop.
    for (char buffer[256]; fgets(buffer, sizeof buffer, output.get());)
        printed += buffer;
    EXPECT_THAT(printed, HasSubstr("corvanta-server: The database failed"));
    // Postgres names an unnamed column check after its table and column, so this name shows that
    // the database's own reason reaches the user.
    EXPECT_THAT(printed, HasSubstr("hub_accounts_profile_check"));
    // Releasing the pointer first means the pipe is closed once, here, where the program's exit
    // status can be read. Zero would mean that the copy had succeeded.
    EXPECT_NE(pclose(output.release()), 0);
}

/// A store as the server kept it before its schema was numbered, on either engine.
TEST(Schema, AStoreWithoutAVersionIsTheFirstAndKeepsItsDataAsItIsUpgraded) {
    const struct {
        bool isPostgres;
        // These run in order on an up-to-date store. SQLite's index must be dropped before its
        // name can be used again, and only Postgres has a rowid column to drop, since SQLite's
        // tables have a rowid built in.
        std::vector<const char*> toFirstVersion;
    } cases[] = {
        {false,
         {"DROP TABLE schema_version", "DROP INDEX lobbies_by_code",
          "CREATE INDEX lobbies_by_code ON lobbies (room_code) WHERE NOT is_finished",
          "ALTER TABLE lobbies DROP COLUMN revision"}},
        {true,
         {"DROP TABLE schema_version", "ALTER TABLE lobbies DROP COLUMN rowid",
          "ALTER TABLE lobbies DROP COLUMN revision"}},
    };
    for (const auto& test : cases) {
        Server::ServerSettings settings{.Database =
                                            test.isPostgres ? PostgresCluster::Shared().NewDatabase() : ""};
        TestServer server(settings, TestServer::OnSqlite{});
        WirePlayer ann(server.Url(), "ann");
        const std::string game = ann.Create();
        const Json::Value code = ann.Lobby("RequestsLobby", {{"GameId", game}})["LobbyRoomCode"];
        server.Stop();
        {
            Server::Database database(server.Store(), {});
            for (const char* statement : test.toFirstVersion)
                database.Read(statement);
            // With schema_version gone, the version is read as 1 and not as an error.
            EXPECT_EQ(Server::Schema::VersionOf(database), 1);
        }
        server.Start();
        EXPECT_EQ(
            WirePlayer(server.Url(), "ann").Lobby("RequestsLobbyByRoomCode", {{"RoomCode", code}})["GameId"],
            Json::Value(game));
        server.Stop();
        Server::Database database(server.Store(), {});
        EXPECT_EQ(Server::Schema::VersionOf(database), Server::Schema::kVersion);
        // The index went in with "NOT is_finished", so finding "is_finished = 0" in its stored
        // text proves that the upgrade built it anew.
        if (!test.isPostgres)
            EXPECT_THAT(database.Read("SELECT sql FROM sqlite_master WHERE name = 'lobbies_by_code'"),
                        testing::ElementsAre(HasSubstr("is_finished = 0")));

        // This works as long as kVersion stays below 99.
        database.Read("INSERT INTO schema_version VALUES (99)");
        try {
            server.Start();
            ADD_FAILURE() << "a server ran on a store newer than itself";
        } catch (const Server::DatabaseException& error) {
            EXPECT_THAT(error.what(), HasSubstr("newer than this server's"));
        }
    }
}

/// A store of the version before the sign-in codes were keyed by half their hash, and the limits' counts by
/// their name and key alone, with a code that a device is showing and a network that has asked for codes:
/// the code signs the device in once the server has brought the store up to date, the device's next code
/// still replaces it, and the network's count goes on from where it was.
TEST(Schema, AnOlderStoresLiveSignInCodesStillSignInOnceItIsUpgraded) {
    for (const bool isPostgres : {false, true}) {
        Server::ServerSettings settings{.Database =
                                            isPostgres ? PostgresCluster::Shared().NewDatabase() : ""};
        TestServer server(settings, TestServer::OnSqlite{});
        const auto ada = SignInByMail(server, "ada@example.org", "Ada");
        WireClient device(server.Url());
        device.Headers["LumoraInstallationId"] = "old-device";
        device.Headers["X-Forwarded-For"] = "198.51.100.7";
        // The arguments go under the function's name with "Args" added, so AppPollsRemoteLoginCode
        // sends AppPollsRemoteLoginCodeArgs, with the token beside them.
        const auto call = [&](WireClient& client, const std::string& function, Json::Object args,
                              const std::string& token = "") {
            Json::Object body{{function + "Args", std::move(args)}, {"Token", token}};
            return client.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
        };
        const auto newCode = [&](WireClient& client) {
            return std::string(call(client, "AppRequestsRemoteLoginCode", {{"RemoteLoginCodeLength", 6}})
                                   .at("Code")
                                   .at("LoginCode")
                                   .as_string());
        };
        const std::string code = newCode(device);
        server.Stop();
        std::string restoredAt;
        {
            // As the version before kept them: the whole hash, and the limits by time alone, in a table of
            // rows with an index of their keys on SQLite.
            Server::Database database(server.Store(), {});
            // The expiry is read before the table is dropped, so the code can be put back with the
            // lifetime it was given.
            const std::string expires =
                database.Read("SELECT expires FROM hub_remote_codes WHERE installation_id = 'old-device'")
                    .at(0);
            // Kept for the last check: the next code must move this time on by exactly 30 s, which
            // it can do only if the row came through the upgrade.
            restoredAt =
                database.Read("SELECT restored_at FROM failure_limits WHERE key = '198.51.100.7'").at(0);
            std::vector<const char*> statements = {
                "DROP TABLE hub_remote_codes",
                "CREATE TABLE hub_remote_codes (hash TEXT PRIMARY KEY, installation_id TEXT NOT NULL UNIQUE, "
                "expires INTEGER NOT NULL, account_id TEXT)",
                "CREATE INDEX hub_remote_codes_by_expiry ON hub_remote_codes (expires)"};
            // SQLite's table is rebuilt under a freed name, and SELECT * relies on both tables
            // having their columns in the same order. Dropping the renamed table takes its index
            // along, so only Postgres needs a DROP INDEX.
            if (!isPostgres)
                statements.insert(statements.end(),
                                  {"ALTER TABLE failure_limits RENAME TO failure_limits_kept",
                                   "CREATE TABLE failure_limits (name TEXT NOT NULL, key TEXT NOT NULL, "
                                   "restored_at INTEGER NOT NULL, PRIMARY KEY (name, key))",
                                   "INSERT INTO failure_limits SELECT * FROM failure_limits_kept",
                                   "DROP TABLE failure_limits_kept"});
            else
                statements.push_back("DROP INDEX failure_limits_by_name_and_time");
            statements.insert(statements.end(),
                              {"CREATE INDEX failure_limits_by_time ON failure_limits (restored_at)",
                               "ALTER TABLE lobbies DROP COLUMN revision", "DELETE FROM schema_version",
                               "INSERT INTO schema_version VALUES (2)"});
            for (const char* statement : statements)
                database.Read(statement);
            // The whole SHA-256 is 32 bytes, or 64 hex characters. The NULL is the account, which
            // is still open because nobody has entered the code yet.
            database.Read("INSERT INTO hub_remote_codes VALUES (?, 'old-device', ?, NULL)",
                          {Bytes::ToHex(Bytes::Sha256(Server::ShortCodes::Normalise(code))),
                           int64_t(std::stoll(expires))});
            EXPECT_EQ(Server::Schema::VersionOf(database), 2);
        }
        server.Start();
        WireClient phone(server.Url());
        EXPECT_EQ(call(phone, "AppChecksRemoteLoginCodeStatus", {{"RemoteLoginCode", code}})
                      .at("RemoteLoginCodeExists"),
                  true)
            << isPostgres;
        // Entering the code with Ada's token ties her account to it. The device's poll below
        // depends on this having happened first.
        EXPECT_EQ(call(phone, "PlayerEntersRemoteLoginCode", {{"RemoteLoginCode", code}}, ada.Token)
                      .at("AttachedVellowayIdSuccessfully"),
                  true);
        // A new client with the old one's headers is the same installation on the same network as
        // far as the server can tell.
        WireClient again(server.Url());
        again.Headers = device.Headers;
        const auto claimed = call(again, "AppPollsRemoteLoginCode", {{"RemoteLoginCode", code}});
        EXPECT_EQ(claimed.at("Status"), "OK") << Json::Serialize(claimed);
        EXPECT_EQ(claimed.at("HubPlayerProfile").at("PublicProfile").at("DisplayName"), "Ada");

        // The device asks again, from the network whose count of codes asked for came through too.
        const std::string next = newCode(again);
        server.Stop();
        Server::Database database(server.Store(), {});
        EXPECT_EQ(Server::Schema::VersionOf(database), Server::Schema::kVersion);
        // One row for the device means that the new code replaced the old one. Its key is the
        // first 16 of the hash's 32 bytes, so 32 hex characters.
        EXPECT_THAT(database.Read("SELECT hash FROM hub_remote_codes WHERE installation_id = 'old-device'"),
                    testing::ElementsAre(
                        Bytes::ToHex(Bytes::Sha256(Server::ShortCodes::Normalise(next)).substr(0, 16))));
        // Two codes asked for within the limit's interval of 30 s: the second's count follows the first's.
        EXPECT_THAT(
            database.Read("SELECT restored_at FROM failure_limits WHERE key = '198.51.100.7'"),
            testing::ElementsAre(std::to_string(std::stoll(restoredAt) + TimeSpan::FromSeconds(30).Ticks)));
        if (!isPostgres) {
            for (const char* table : {"hub_remote_codes", "failure_limits"})
                EXPECT_THAT(database.Read("SELECT sql FROM sqlite_master WHERE name = ?", {table}),
                            testing::ElementsAre(HasSubstr("WITHOUT ROWID")))
                    << table;
            // SQLite keeps no SQL text for the indexes it makes itself for a primary key, so the
            // last condition leaves those out. The index by time alone must be gone.
            EXPECT_THAT(database.Read("SELECT name FROM sqlite_master WHERE tbl_name = 'failure_limits' AND "
                                      "type = 'index' AND sql IS NOT NULL"),
                        testing::ElementsAre("failure_limits_by_name_and_time"));
        }
    }
}

/// A store of the version before addresses had one canonical form, with accounts in the spellings that an
/// older server kept, two of them of one canonical form, and a count of links mailed to one spelling.
TEST(Schema, AnOlderStoresAddressesTakeTheirCanonicalFormAsItIsUpgraded) {
    for (const bool isPostgres : {false, true}) {
        SCOPED_TRACE(isPostgres);
        Server::ServerSettings settings{.Database =
                                            isPostgres ? PostgresCluster::Shared().NewDatabase() : ""};
        TestServer server(settings, TestServer::OnSqlite{});
        const std::string finn = SignInByMail(server, "finn@example.org", "Finn").Id;
        const std::string eva = SignUpByPassword(server, "\u00e9va@example.org", "eva's own", "Eva").Id;
        // This account signs up under an unrelated address, because the one it is to have shares
        // Eva's canonical form. The UPDATE below gives it that spelling behind the server's back.
        const std::string other = SignUpByPassword(server, "evb@example.org", "the other's", "Other").Id;
        const std::string ada = SignInByMail(server, "ada@xn--bcher-kva.example", "Ada").Id;
        server.Stop();
        {
            Server::Database database(server.Store(), {});
            for (const char* statement :
                 {"DELETE FROM schema_version", "INSERT INTO schema_version VALUES (7)"})
                database.Read(statement);
            // Each spelling differs from its canonical form in another way: a ligature for "fi", a
            // capital letter, and a domain in Unicode instead of its xn-- form. Eva's row stays as
            // it is, so it already holds the form that Other's would take.
            for (const auto& [id, stored] : {std::pair{finn, "\uFB01nn@example.org"},
                                             {other, "\u00c9va@example.org"},
                                             {ada, "ada@b\u00fccher.example"}})
                database.Read("UPDATE hub_accounts SET address = ? WHERE id = ?", {stored, id});
            // Five links are counted at the present time under the ligature's spelling. The
            // request made further down in capitals must still run into them.
            for (int mail = 0; mail < 5; ++mail)
                database.Read("INSERT INTO hub_link_mails (address, at) VALUES (?, ?)",
                              {"\uFB01nn@example.org", Clock::UtcNow().Ticks});
        }
        server.Start();
        // Signing in by mail also creates accounts, as it did above, so only the equal id shows
        // that the existing one was found.
        EXPECT_EQ(SignInByMail(server, "finn@example.org", "Finn").Id, finn);
        EXPECT_EQ(SignInByMail(server, "\u00e9va@example.org", "Eva").Id, eva);
        EXPECT_EQ(SignInByMail(server, "ada@xn--bcher-kva.example", "Ada").Id, ada);
        // Each of the two of one canonical form signs in with its own password: the one left as it was
        // stored by that spelling, as the older server signed it in.
        EXPECT_EQ(SignInByPassword(server, "\u00e9va@example.org", "eva's own").Id, eva);
        EXPECT_EQ(SignInByPassword(server, "\u00c9va@example.org", "the other's").Id, other);
        // Spaces around the address are dropped before the stored spelling is compared.
        EXPECT_EQ(SignInByPassword(server, " \u00c9va@example.org ", "the other's").Id, other);
        WireClient client(server.Url());
        const auto call = [&](const std::string& function, Json::Object body) {
            const Json::Object reply =
                client.Send("POST", "/api/" + function, Json::Serialize(body)).Parsed().as_object();
            // A reply without an error code gives -1, which stands for success in the checks
            // below.
            return reply.contains("HubErrorCode") ? int(reply.at("HubErrorCode").as_int64()) : -1;
        };
        // A look-alike of an account's address is an address of its own.
        EXPECT_EQ(
            call("PlayerRequestsEmailRemoteLoginCode",
                 {{"PlayerRequestsEmailRemoteLoginCodeArgs",
                   Json::Object{{"EmailAddress", "ada@bucher.example"}, {"RemoteLoginCodeLength", 6}}}}),
            -1);
        // The links counted for one spelling count for the address.
        EXPECT_EQ(call("SendForgotPasswordEmail", {{"Email", "FINN@example.org"}, {"Language", "en"}}), 12);
        server.Stop();
        Server::Database database(server.Store(), {});
        EXPECT_EQ(Server::Schema::VersionOf(database), Server::Schema::kVersion);
        // Eva holds the canonical form, so Other's address keeps its capital, while Ada's, which
        // clashes with nobody's, is rewritten.
        EXPECT_THAT(database.Read("SELECT address FROM hub_accounts WHERE id = ?", {other}),
                    testing::ElementsAre("\u00c9va@example.org"));
        EXPECT_THAT(database.Read("SELECT address FROM hub_accounts WHERE id = ?", {ada}),
                    testing::ElementsAre("ada@xn--bcher-kva.example"));
    }
}

} // namespace
} // namespace Corvanta
