/*
 * Runs a private PostgreSQL server as a child process and makes a new database in it on request.
 * The constructor finds the programs, lets initdb finish, then starts postgres with its standard
 * error on a pipe and waits for the ready line, so a constructed cluster takes connections. A
 * thread then empties the pipe for as long as the server lives. The destructor stops and reaps the
 * server, which ends the pipe and with it the thread.
 */
#include "support/server/PostgresCluster.h"

#include "core/data/Strings.h"
#include "server/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <glob.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace Corvanta {
namespace {

/// The folder of initdb and postgres: Debian keeps each major version apart, off the PATH.
Files::Path ProgramsFolder() {
    // Matching initdb itself skips version folders that hold only client programs.
    glob_t found{};
    glob("/usr/lib/postgresql/*/bin/initdb", 0, nullptr, &found);
    std::vector<std::string> folders;
    for (size_t index = 0; index < found.gl_pathc; ++index)
        folders.emplace_back(found.gl_pathv[index]);
    // The paths were copied into strings first, since this frees the memory they came from.
    globfree(&found);
    if (folders.empty())
        throw std::runtime_error("PostgreSQL is not installed: the tests on PostgreSQL need the packages "
                                 "postgresql and libpq-dev (./check installs them)");
    // The last folder in text order is used: with 15 and 17 installed, 17.
    std::ranges::sort(folders);
    return Files::Path(folders.back()).parent_path();
}

constexpr std::string_view kReady = "ready to accept connections";

int FreePort() {
    // Binding to port 0 lets the kernel choose, and getsockname tells which port it chose. The
    // port is free again once this socket closes, so it is a candidate and not a reservation.
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    if (bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("No free port for PostgreSQL");
    close(listening);
    return ntohs(address.sin_port);
}

/// Who runs the cluster: this user, or `nobody` under root.
struct Owner {
    uid_t User = getuid();
    gid_t Group = getgid();

    static Owner Chosen() {
        if (geteuid() != 0)
            return {};
        const passwd* nobody = getpwnam("nobody");
        if (!nobody)
            throw std::runtime_error("PostgreSQL refuses root, and there is no user nobody to run it as");
        // The ids are copied at once, because getpwnam's result lives in static storage that a
        // later call may overwrite.
        return {nobody->pw_uid, nobody->pw_gid};
    }
};

/// Starts `words` as `owner`; its standard error goes to `errorOutput` if that is not -1. With `isTied`,
/// the program is asked to stop when this thread ends.
pid_t Spawn(const std::vector<std::string>& words, const Owner& owner, int errorOutput, bool isTied) {
    // Built before the fork: in a program with threads, the child should allocate nothing before
    // it runs the new program. The pointers refer into `words`, which outlives the exec.
    std::vector<char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("PostgreSQL cannot be started");
    if (child == 0) {
        // The copy made by dup2 has no close-on-exec flag, so it survives the exec even though the
        // original descriptor does not.
        if (errorOutput >= 0)
            dup2(errorOutput, STDERR_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        // Closes everything above standard error, so it must follow the dup2 calls that still need
        // the originals.
        close_range(3, ~0U, 0);
        // The user changes last, since without root the process could no longer change its groups.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(owner.Group) != 0 || setuid(owner.User) != 0))
            _exit(126);
        // After the change of user, which would clear it.
        if (isTied)
            prctl(PR_SET_PDEATHSIG, SIGQUIT);
        execv(arguments[0], arguments.data());
        // Leaves without the parent's exit handlers or buffered output, which a plain exit would
        // run a second time in the child.
        _exit(127);
    }
    return child;
}

void RunToEnd(const std::vector<std::string>& words, const Owner& owner, const Files::Path& log) {
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // The log is created by this user, then given to the one that the program runs as.
    if (output >= 0 && geteuid() == 0)
        (void)fchown(output, owner.User, owner.Group);
    const pid_t child = Spawn(words, owner, output, false);
    close(output);
    int status = 0;
    waitpid(child, &status, 0);
    // A program ended by a signal counts as failed too. The log's text goes into the message
    // because the temporary folder may be gone when it is read.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("{0} failed; see {1}: {2}", words.front(), log.string(),
                                             std::filesystem::exists(log) ? Files::Read(log) : ""));
}

} // namespace

// Any engine but "postgresql" gets the file alone, and the cluster is not started for it.
Server::StoreLocation TestStore(std::string_view engine, const Files::Path& folder) {
    return {.File = folder / "server.sqlite",
            .Url = engine == "postgresql" ? PostgresCluster::Shared().NewDatabase() : ""};
}

bool IsTestStorePostgres() {
    const char* store = std::getenv("CORVANTA_TEST_STORE");
    // The null check comes first, as a string_view must not be made from a null pointer.
    return store && std::string_view(store) == "postgresql";
}

PostgresCluster& PostgresCluster::Shared() {
    // Made once even when threads ask together, and destroyed when the program exits. If the
    // constructor throws, the next call tries again.
    static PostgresCluster cluster;
    return cluster;
}

PostgresCluster::PostgresCluster() {
    const Files::Path programs = ProgramsFolder();
    const Owner owner = Owner::Chosen();
    // Has to precede initdb, which creates the data folder inside this one as the new owner.
    if (geteuid() == 0 && chown(m_Folder.Path.c_str(), owner.User, owner.Group) != 0)
        throw std::runtime_error("The cluster's folder cannot be given to nobody");
    const Files::Path data = m_Folder.Path / "data";
    // With "trust" no password is asked, so the URLs carry none. Skipping the sync saves time, and
    // the data need not survive a crash.
    RunToEnd({(programs / "initdb").string(), "--pgdata", data.string(), "--username", "corvanta", "--auth",
              "trust", "--encoding", "UTF8", "--locale", "C", "--no-sync"},
             owner, m_Folder.Path / "initdb.log");

    // Another test program may take the free port first: then the next one is tried.
    constexpr int kTries = 3;
    int output[2];
    std::string said;
    // The text starts empty, so the first pass always runs. Passes 1 to 3 each start a server; a
    // fourth only reaps the last one and throws with what it said.
    for (int tries = 1; said.find(kReady) == said.npos; ++tries) {
        if (m_Server > 0)
            waitpid(std::exchange(m_Server, -1), nullptr, 0);
        if (tries > kTries)
            throw std::runtime_error("PostgreSQL did not start: " + said);
        m_Port = FreePort();
        if (pipe2(output, O_CLOEXEC) != 0)
            throw std::runtime_error("PostgreSQL cannot be started");
        m_Server =
            Spawn({(programs / "postgres").string(), "-D", data.string(), "-p", std::to_string(m_Port), "-k",
                   m_Folder.Path.string(), "-c", "listen_addresses=127.0.0.1", "-c", "max_connections=200"},
                  owner, output[1], true);
        // The parent's copy of the write end must go, or the reads below would never see the end
        // of input from a server that exits.
        close(output[1]);
        // The server says when it takes connections, or why it cannot.
        said.clear();
        for (char c; said.find(kReady) == said.npos && read(output[0], &c, 1) == 1;)
            said += c;
        // After a success the read end stays open and passes to the reader thread, which closes
        // it.
        if (said.find(kReady) == said.npos)
            close(output[0]);
    }
    // What it says after is read and let go, so that it never waits for room in the pipe.
    m_LogReader = std::jthread([input = output[0]] {
        char buffer[4096];
        while (read(input, buffer, sizeof buffer) > 0) {
        }
        close(input);
    });
}

// The server is gone before the members are destroyed: the reader thread then finds the end of its
// input and can be joined, and the folder is removed last with nobody using it.
PostgresCluster::~PostgresCluster() {
    if (m_Server > 0) {
        // SIGQUIT is PostgreSQL's immediate shutdown, which does not wait for clients to
        // disconnect.
        kill(m_Server, SIGQUIT);
        waitpid(m_Server, nullptr, 0);
    }
}

std::string PostgresCluster::UrlOf(const std::string& database) const {
    return fmt::format("postgresql://corvanta@127.0.0.1:{0}/{1}", m_Port, database);
}

std::string PostgresCluster::NewDatabase() {
    const std::string name = fmt::format("test{0}", ++m_Databases);
    // CREATE DATABASE needs a connection to some existing database, and initdb always makes
    // "postgres".
    Server::Database maintenance(Server::StoreLocation{.File = {}, .Url = UrlOf("postgres")}, {});
    // Not a literal kept by its address: each name is new.
    maintenance.Engine().RunText(fmt::format("CREATE DATABASE {0}", name), {});
    return UrlOf(name);
}

} // namespace Corvanta
