/*
 * Keeps player reports as JSON rows in one table, which the constructor provides before Add
 * appends to it or List reads it whole.
 */
#include "server/hub/HubReports.h"

#include "server/hub/HubReplies.h"
#include "server/storage/StoredJson.h"

namespace Corvanta::Server {

HubReports::HubReports(Database& database, bool isReader) : m_Database(database) {
    // SQLite keeps a temporary table to this connection, so the database file gains nothing, yet
    // List's query still finds a table and returns no rows.
    if (isReader && database.Read("SELECT name FROM sqlite_master WHERE name = 'hub_reports'").empty())
        database.Read("CREATE TEMPORARY TABLE hub_reports (number INTEGER, report TEXT)");
    if (!isReader)
        database.Write(
            "CREATE TABLE IF NOT EXISTS hub_reports (number INTEGER PRIMARY KEY AUTOINCREMENT, report "
            "TEXT NOT NULL)");
}

void HubReports::Add(const UserReport& report) {
    // Enums are written by name, so stored reports do not depend on their numeric values.
    m_Database.Write("INSERT INTO hub_reports (report) VALUES (?)",
                     {StoredJson::Write(Json::ToValue(report, HubReplies::kWire))});
}

std::vector<UserReport> HubReports::List() {
    std::vector<UserReport> reports;
    for (const std::string& row : m_Database.Read("SELECT report FROM hub_reports ORDER BY number"))
        reports.push_back(Json::Read<UserReport>(row));
    return reports;
}

} // namespace Corvanta::Server
