/*
 * Runs the server for tests either on a thread of this process or as a child program that a test
 * can kill. The first keeps its settings, so it can stop and start again on the same data and
 * port. Both learn their URL from the server, since the port may be chosen only at start.
 */
#include "support/server/TestServer.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "support/server/PostgresCluster.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Corvanta {

// The comma operator fills in the database before the settings are moved from. A database named by
// the caller is kept.
TestServer::TestServer(Server::ServerSettings settings)
    : TestServer((settings.Database.empty() && IsTestStorePostgres()
                      ? settings.Database = PostgresCluster::Shared().NewDatabase()
                      : settings.Database,
                  std::move(settings)),
                 OnSqlite{}) {}

TestServer::TestServer(Server::ServerSettings settings, OnSqlite) : m_Settings(std::move(settings)) {
    m_Settings.DataFolder = Folder.Path;
    m_Settings.AnalyticsKey = kTestAnalyticsKey;
    // Every test on PostgreSQL crosses lanes, as it would cross servers. A SQLite server runs one lane unless
    // told, and so does a test's; those of its lanes ask for them.
    if (m_Settings.Lanes == 1 && Store().IsPostgres())
        m_Settings.Lanes = kTestLanes;
    Start();
}

Server::StoreLocation TestServer::Store() const {
    return Server::StoreLocation::Of(m_Settings.Database, m_Settings.DataFolder);
}

void TestServer::Stop() {
    if (!m_Host)
        return;
    // The order matters: Stop lets Run return, the join waits for that, and only then may the host
    // that the thread uses be destroyed.
    m_Host->Stop();
    m_Thread.join();
    m_Host.reset();
}

void TestServer::Start() {
    m_Host = std::make_unique<Server::ServiceHost>(m_Settings);
    m_Url = m_Host->Url();
    // Keeps the port that was chosen, so the next Start listens at the same address.
    m_Settings.Port = PortOf(m_Url);
    m_Thread = std::jthread([this] { m_Host->Run(); });
}

ServerProcess::ServerProcess(const Files::Path& dataFolder, int port, rlim_t fileLimit,
                             std::vector<std::string> options) {
    const auto program = Files::ProgramFolder().parent_path() / "bin/corvanta-server";
    const auto address = fmt::format("127.0.0.1:{0}", port);
    std::vector<std::string> words{program.string(),    "--listen",        address,          "--data",
                                   dataFolder.string(), "--analytics-key", kTestAnalyticsKey};
    Append(words, options);
    // Filled after the options are appended, as growing `words` would leave these pointers
    // dangling.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (m_Id = fork()) < 0)
        throw std::runtime_error("The server cannot be started");
    if (m_Id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        close_range(3, ~0U, 0); // the server inherits no connection of this process
        if (fileLimit != RLIM_INFINITY) {
            // Lowers the hard limit as well, so a server without privileges cannot raise it again.
            const rlimit files{fileLimit, fileLimit};
            setrlimit(RLIMIT_NOFILE, &files);
        }
        execv(program.c_str(), arguments.data());
        _exit(1);
    }

    close(output[1]);
    std::string line;
    // Reads just the first line, which the server prints once it listens, so the constructor
    // returns when it can be reached.
    for (char c; read(output[0], &c, 1) == 1 && c != '\n';)
        line += c;
    close(output[0]);
    m_Url = Strings::Split(line, "listening on ").at(1);
}

ServerProcess::~ServerProcess() {
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
}

int PortOf(const std::string& url) {
    // The last colon is the one before the port, after that of the scheme: a URL ending in ":8080"
    // gives 8080.
    return std::stoi(url.substr(url.rfind(':') + 1));
}

} // namespace Corvanta
