#include "server/hub/StoredAddresses.h"

#include "core/data/Json.h"
#include "server/hub/Addresses.h"
#include "server/storage/Database.h"

#include <map>
#include <set>

namespace Corvanta::Server::StoredAddresses {
namespace {

struct Account {
    std::string Id, Stored;
    std::optional<Addresses::Address> Parsed;
};

/// The accounts, in the order that they were made where the store keeps it.
std::vector<Account> AccountsOf(Database& database) {
    std::vector<Account> accounts;
    for (const std::string& row :
         database.Location().IsPostgres()
             ? database.Read("SELECT json_array(id, address) FROM hub_accounts ORDER BY id")
             : database.Read("SELECT json_array(id, address) FROM hub_accounts ORDER BY rowid")) {
        const Json::Value columns = Json::Parse(row);
        std::string stored(columns.at(1).as_string());
        accounts.push_back({std::string(columns.at(0).as_string()), stored, Addresses::Parse(stored)});
    }
    return accounts;
}

/// A column that holds addresses, by its statements (literals, as the store takes them): the addresses
/// that it holds, the rewriting of one, and for a column of a key, the deletion of the rows whose key the
/// new form's rows hold already.
struct Column {
    const char* Distinct;
    const char* Update;
    const char* DropClashes = nullptr;
};

/// Rewrites each address of the column by `rewrite`, except those left as they were stored.
void Rewrite(Database& database, const Column& column, const std::set<std::string>& left,
             const std::function<std::string(const std::string&)>& rewrite) {
    for (const std::string& stored : database.Read(column.Distinct)) {
        const std::string rewritten = rewrite(stored);
        if (left.contains(stored) || rewritten.empty() || rewritten == stored)
            continue;
        if (column.DropClashes)
            database.Write(column.DropClashes, {stored, rewritten});
        database.Write(column.Update, {rewritten, stored});
    }
}

} // namespace

void Canonicalise(Database& database) {
    if (database.Read("SELECT name FROM pragma_table_info('hub_accounts') WHERE name = 'skeleton'").empty())
        database.Write("ALTER TABLE hub_accounts ADD COLUMN skeleton TEXT NOT NULL DEFAULT ''");

    const std::vector<Account> accounts = AccountsOf(database);
    std::map<std::string, const Account*> keepers;
    for (const Account& account : accounts)
        if (account.Parsed &&
            (!keepers.contains(account.Parsed->Canonical) || account.Stored == account.Parsed->Canonical))
            keepers[account.Parsed->Canonical] = &account;
    std::set<std::string> left;
    for (const Account& account : accounts) {
        const bool isKeeper = account.Parsed && keepers.at(account.Parsed->Canonical) == &account;
        if (!isKeeper)
            left.insert(account.Stored);
        database.Write(
            "UPDATE hub_accounts SET skeleton = ? WHERE id = ?",
            {account.Parsed ? account.Parsed->Skeleton : Addresses::SkeletonOf(account.Stored), account.Id});
    }
    for (const auto& [canonical, keeper] : keepers)
        if (keeper->Stored != canonical)
            database.Write("UPDATE hub_accounts SET address = ? WHERE id = ?", {canonical, keeper->Id});
    database.Write("CREATE INDEX IF NOT EXISTS hub_accounts_by_skeleton ON hub_accounts (skeleton)");

    const auto canonical = [](const std::string& stored) { return Addresses::Canonical(stored); };
    const auto skeleton = [](const std::string& stored) { return Addresses::SkeletonOf(stored); };
    for (const std::string& stored : database.Read("SELECT DISTINCT address FROM hub_email_codes"))
        if (Addresses::Canonical(stored) != stored && !left.contains(stored))
            database.Write("DELETE FROM hub_email_codes WHERE address = ?", {stored});
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_known_devices",
             "UPDATE hub_known_devices SET address = ? WHERE address = ?",
             "DELETE FROM hub_known_devices WHERE address = ?1 AND device IN (SELECT device FROM "
             "hub_known_devices WHERE address = ?2)"},
            left, canonical);
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_held_passwords",
             "UPDATE hub_held_passwords SET address = ? WHERE address = ?"},
            left, canonical);
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_links", "UPDATE hub_links SET address = ? WHERE address = ?"},
            left, canonical);
    Rewrite(database,
            {"SELECT DISTINCT parent_address FROM child_records",
             "UPDATE child_records SET parent_address = ? WHERE parent_address = ?"},
            {}, canonical);
    Rewrite(database,
            {"SELECT DISTINCT recipient FROM hub_outbox",
             "UPDATE hub_outbox SET recipient = ? WHERE recipient = ?"},
            left, canonical);
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_email_code_requests",
             "UPDATE hub_email_code_requests SET address = ? WHERE address = ?"},
            {}, skeleton);
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_link_mails",
             "UPDATE hub_link_mails SET address = ? WHERE address = ?"},
            {}, skeleton);
}

} // namespace Corvanta::Server::StoredAddresses
