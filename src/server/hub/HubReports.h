#pragma once

#include "hub/core/values/DomainValues.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

using Lumora::Cloud::Shared::Domain::Values::UserReport;

/// Players' reports of one another, kept for whoever runs the server: `corvanta-server reports` prints
/// them.
class HubReports {
public:
    /// A reader, such as `corvanta-server reports`, makes no table, and finds no report where there is none.
    HubReports(Database& database, bool isReader = false);

    void Add(const UserReport& report);
    /// Oldest first.
    std::vector<UserReport> List();

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
