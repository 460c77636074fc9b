#pragma once

#include "core/io/Files.h"
#include "server/http/Listener.h"
#include "server/hub/MailRelay.h"
#include "server/leaderboards/LeaderboardService.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

class WorkPool;

struct ServerSettings {
    std::string Host = "127.0.0.1";
    int Port = 0;
    Files::Path DataFolder;
    /// `--database`: empty for the SQLite file in the data folder, else a `postgresql://` URL.
    std::string Database;
    std::string AnalyticsKey;
    std::string Country = "GB";
    int ConsentAge = 13;
    ListenerLimits Limits;
    /// The network's threads. The program's default is the machine's cores.
    int Threads = 4;
    /// How many sets of the services serve side by side, each on a connection of its own, as so many
    /// servers on one PostgreSQL database would; on SQLite they share the file's write turn. The
    /// program's default is the machine's cores on PostgreSQL, at most `Listener::kMaxLanes`, and 1 on
    /// SQLite.
    int Lanes = 1;
    MailSettings Mail;
    std::string PublicUrl;
    LeaderboardSettings Leaderboards;
};

/// All the remote services behind one address. It listens from construction and answers during `Run`.
///
/// It runs several lanes, each a whole set of the services on a connection and a serving strand of its own,
/// exactly as if it were another server sharing the database: whatever is correct for several servers is so
/// for several lanes, with no lock beyond the store's. On SQLite the lanes share the file's write turn and
/// its group commits (`SqliteFile`), and hear one another's notices from it. One of each is enough for the
/// port, the mail relay and the password hashing pool; lane 0 brings the schema up to date before the others
/// open.
class ServiceHost {
public:
    explicit ServiceHost(const ServerSettings& settings);
    ~ServiceHost();

    const std::string& Url() const { return m_Url; }
    Listener::Usage NetworkUsage() const { return m_Listener.CurrentUsage(); }
    int Lanes() const { return int(m_Lanes.size()); }

    void Run();

    /// Makes the services' tables in `database`, and brings them to the latest version, as a server does
    /// at start, without listening.
    static void MakeTables(Database& database);

    /// Any thread may call this.
    void Stop() { m_Listener.Stop(); }
    void StopOnSignals() { m_Listener.StopOnSignals(); }

    /// How often a request undone by another server's writer is run again.
    static constexpr int kRetriesOnConflict = 3;

private:
    struct Lane;

    /// Serves one request on its lane, with the lane's store.
    static void Answer(Lane& lane, const Request& request, std::function<void(Response)> reply);
    /// Runs a request with its writes apart from the others', and hands its answer to `send`.
    static void AnswerApart(Lane& lane, const Request& request, const std::function<void(Response)>& send);

    Listener m_Listener;
    std::string m_Url;
    std::vector<std::unique_ptr<Lane>> m_Lanes;
    /// These go before the lanes, whose services they hand results to.
    std::unique_ptr<WorkPool> m_Hashing;
    std::unique_ptr<MailRelay> m_MailRelay; ///< None without an SMTP server.
};

} // namespace Corvanta::Server
