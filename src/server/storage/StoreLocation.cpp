/*
 * Chooses between the SQLite file and a PostgreSQL URL, and prints the choice with its passwords
 * masked.
 */
#include "server/storage/StoreLocation.h"

#include <regex>
#include <stdexcept>

namespace Corvanta::Server {

StoreLocation StoreLocation::Of(const std::string& database, const Files::Path& dataFolder) {
    StoreLocation location{.File = dataFolder / "server.sqlite"};
    if (database.empty())
        return location;
    if (!database.starts_with("postgresql://") && !database.starts_with("postgres://"))
        throw std::invalid_argument("expected a URL that starts with postgresql://");
    location.Url = database;
    return location;
}

std::string StoreLocation::Shown() const {
    if (!IsPostgres())
        return File.string();
    // Compiled once and applied in turn: a user part app:pw@ becomes app:***@, and then
    // password=pw&x=1 in the query becomes password=***&x=1.
    static const std::regex inUser(R"(^(postgres(?:ql)?://[^:/@?#]*):[^@/?#]*@)");
    static const std::regex inQuery(R"(([?&]password=)[^&#]*)", std::regex::icase);
    return std::regex_replace(std::regex_replace(Url, inUser, "$1:***@"), inQuery, "$1***");
}

} // namespace Corvanta::Server
