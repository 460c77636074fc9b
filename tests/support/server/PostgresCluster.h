#pragma once

#include "server/storage/StoreLocation.h"
#include "support/TemporaryFolder.h"

#include <sys/types.h>

#include <string>
#include <thread>

namespace Corvanta {

/// A throwaway PostgreSQL cluster for this test program: made and started on first use, in a temporary
/// folder, listening on a free loopback port and a socket in that folder, and stopped when the program
/// ends (or dies: the server is told to stop when its parent goes). initdb refuses to run as root, so
/// under root the cluster belongs to `nobody`. Without PostgreSQL's programs, it throws with a message
/// that says what to install: a test never passes for want of them.
class PostgresCluster {
public:
    static PostgresCluster& Shared();

    /// A new, empty database of its own, as a `postgresql://` URL.
    std::string NewDatabase();

    ~PostgresCluster();

private:
    PostgresCluster();

    std::string UrlOf(const std::string& database) const;

    TemporaryFolder m_Folder;
    int m_Port = 0;
    pid_t m_Server = -1;
    int m_Databases = 0;
    std::jthread m_LogReader;
};

/// A store of its own for a test on `engine`, "sqlite" or "postgresql": a file in `folder`, or a new database
/// on the cluster. For the tests that run on both engines from one table.
Server::StoreLocation TestStore(std::string_view engine, const Files::Path& folder);

/// Whether the services' tests run on PostgreSQL: `CORVANTA_TEST_STORE=postgresql` in the environment.
bool IsTestStorePostgres();

} // namespace Corvanta
