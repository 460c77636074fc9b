#include "server/hub/StoredAddresses.h"

#include "core/data/Json.h"
#include "server/hub/Addresses.h"
#include "server/storage/Database.h"

#include <map>
#include <set>

namespace Corvanta::Server::StoredAddresses {
namespace {

struct Account {
    std::string Id, Stored, Skeleton;
    std::string Canonical; ///< Empty for an address that the hub would not take now.
};

bool HasSkeletons(Database& database) {
    return !database.Read("SELECT name FROM pragma_table_info('hub_accounts') WHERE name = 'skeleton'")
                .empty();
}

/// The accounts, in the order that they were made where the store keeps it.
std::vector<Account> AccountsOf(Database& database, bool hasSkeletons) {
    const bool isPostgres = database.Location().IsPostgres();
    const char* const select =
        hasSkeletons
            ? (isPostgres ? "SELECT json_array(id, address, skeleton) FROM hub_accounts ORDER BY id"
                          : "SELECT json_array(id, address, skeleton) FROM hub_accounts ORDER BY rowid")
            : (isPostgres ? "SELECT json_array(id, address, '') FROM hub_accounts ORDER BY id"
                          : "SELECT json_array(id, address, '') FROM hub_accounts ORDER BY rowid");
    std::vector<Account> accounts;
    for (const std::string& row : database.Read(select)) {
        const Json::Value columns = Json::Parse(row);
        std::string stored(columns.at(1).as_string());
        accounts.push_back({std::string(columns.at(0).as_string()), stored,
                            std::string(columns.at(2).as_string()), Addresses::Canonical(stored)});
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

/// Rewrites each address of the column in its canonical form, except those left as they were stored.
void Rewrite(Database& database, const Column& column, const std::set<std::string>& left) {
    for (const std::string& stored : database.Read(column.Distinct)) {
        const std::string rewritten = Addresses::Canonical(stored);
        if (left.contains(stored) || rewritten.empty() || rewritten == stored)
            continue;
        if (column.DropClashes)
            database.Write(column.DropClashes, {stored, rewritten});
        database.Write(column.Update, {rewritten, stored});
    }
}

/// A table of counts by address, by its statements: its rows as JSON arrays with the address first, and the
/// writing of one.
struct Counts {
    const char* Select;
    const char* Delete;
    const char* Insert;
};

/// Each count's address as it is counted now. Those kept by skeleton go to every account of that skeleton,
/// and those of an address that no account holds, whose skeleton cannot be told from another's, are
/// forgotten. Those kept by the address as an older server stored it go to its canonical form.
void Rekey(Database& database, const Counts& counts,
           const std::map<std::string, std::set<std::string>>& owners, bool isBySkeleton) {
    std::vector<Json::Array> rows;
    for (const std::string& row : database.Read(counts.Select))
        rows.push_back(Json::Parse(row).as_array());
    database.Write(counts.Delete);
    for (const Json::Array& row : rows) {
        const std::string key(row.at(0).as_string());
        std::set<std::string> keys;
        if (!isBySkeleton) {
            const std::string canonical = Addresses::Canonical(key);
            keys.insert(canonical.empty() ? key : canonical);
        } else if (const auto found = owners.find(key); found != owners.end())
            keys = found->second;
        for (const std::string& address : keys) {
            const int64_t at = row.at(1).to_number<int64_t>();
            if (row.size() > 2)
                database.Write(counts.Insert, {address, at, std::string(row.at(2).as_string())});
            else
                database.Write(counts.Insert, {address, at});
        }
    }
}

} // namespace

void Canonicalise(Database& database) {
    const bool hasSkeletons = HasSkeletons(database);
    const std::vector<Account> accounts = AccountsOf(database, hasSkeletons);
    std::map<std::string, const Account*> keepers;
    for (const Account& account : accounts)
        if (!account.Canonical.empty() &&
            (!keepers.contains(account.Canonical) || account.Stored == account.Canonical))
            keepers[account.Canonical] = &account;
    std::set<std::string> left;
    std::map<std::string, std::set<std::string>> owners;
    for (const Account& account : accounts) {
        const bool isKeeper = !account.Canonical.empty() && keepers.at(account.Canonical) == &account;
        if (!isKeeper)
            left.insert(account.Stored);
        if (!account.Skeleton.empty())
            owners[account.Skeleton].insert(isKeeper ? account.Canonical : account.Stored);
    }
    for (const auto& [canonical, keeper] : keepers)
        if (keeper->Stored != canonical)
            database.Write("UPDATE hub_accounts SET address = ? WHERE id = ?", {canonical, keeper->Id});

    for (const std::string& stored : database.Read("SELECT DISTINCT address FROM hub_email_codes"))
        if (Addresses::Canonical(stored) != stored && !left.contains(stored))
            database.Write("DELETE FROM hub_email_codes WHERE address = ?", {stored});
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_known_devices",
             "UPDATE hub_known_devices SET address = ? WHERE address = ?",
             "DELETE FROM hub_known_devices WHERE address = ?1 AND device IN (SELECT device FROM "
             "hub_known_devices WHERE address = ?2)"},
            left);
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_held_passwords",
             "UPDATE hub_held_passwords SET address = ? WHERE address = ?"},
            left);
    Rewrite(database,
            {"SELECT DISTINCT address FROM hub_links", "UPDATE hub_links SET address = ? WHERE address = ?"},
            left);
    Rewrite(database,
            {"SELECT DISTINCT parent_address FROM child_records",
             "UPDATE child_records SET parent_address = ? WHERE parent_address = ?"},
            {});
    Rewrite(database,
            {"SELECT DISTINCT recipient FROM hub_outbox",
             "UPDATE hub_outbox SET recipient = ? WHERE recipient = ?"},
            left);
    Rekey(database,
          {"SELECT json_array(address, at, network) FROM hub_email_code_requests",
           "DELETE FROM hub_email_code_requests",
           "INSERT INTO hub_email_code_requests (address, at, network) VALUES (?, ?, ?)"},
          owners, hasSkeletons);
    Rekey(database,
          {"SELECT json_array(address, at) FROM hub_link_mails", "DELETE FROM hub_link_mails",
           "INSERT INTO hub_link_mails (address, at) VALUES (?, ?)"},
          owners, hasSkeletons);

    if (hasSkeletons) {
        database.Write("DROP INDEX IF EXISTS hub_accounts_by_skeleton");
        database.Write("ALTER TABLE hub_accounts DROP COLUMN skeleton");
    }
}

} // namespace Corvanta::Server::StoredAddresses
