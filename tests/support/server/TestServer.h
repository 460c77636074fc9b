#pragma once

#include "server/ServiceHost.h"
#include "support/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <thread>

namespace Corvanta {

inline constexpr const char* kTestAnalyticsKey = "test-key";
/// The lanes of a test server on PostgreSQL, unless its settings ask for more; on SQLite, one unless asked.
inline constexpr int kTestLanes = 3;

/// The real services on a free loopback port, on a thread of this process. They share its clock. With
/// `CORVANTA_TEST_STORE=postgresql` in the environment, or a `Database` in the settings, they keep
/// their data in a database of their own on the test program's PostgreSQL cluster.
class TestServer {
public:
    explicit TestServer(Server::ServerSettings settings = {});
    /// On SQLite, whatever the environment says: a household's server.
    struct OnSqlite {};
    TestServer(Server::ServerSettings settings, OnSqlite);

    /// Where the data is, for a test that opens it.
    Server::StoreLocation Store() const;
    ~TestServer() { Stop(); }

    const std::string& Url() const { return m_Url; }
    Server::Listener::Usage Usage() const { return m_Host->NetworkUsage(); }
    int Lanes() const { return m_Host->Lanes(); }

    /// Drops every connection. `Start` brings it back at the same address, with its data.
    void Stop();
    void Start();

    const TemporaryFolder Folder;

private:
    Server::ServerSettings m_Settings;
    std::string m_Url;
    std::unique_ptr<Server::ServiceHost> m_Host;
    std::jthread m_Thread;
};

/// The real corvanta-server program, for tests that kill it or starve it.
class ServerProcess {
public:
    /// With `fileLimit`, it may open no more descriptors than that. `options` go on its command line.
    explicit ServerProcess(const Files::Path& dataFolder, int port = 0, rlim_t fileLimit = RLIM_INFINITY,
                           std::vector<std::string> options = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    const std::string& Url() const { return m_Url; }
    pid_t Id() const { return m_Id; }

private:
    pid_t m_Id;
    std::string m_Url;
};

int PortOf(const std::string& url);

} // namespace Corvanta
