#pragma once

#include "core/io/Files.h"
#include "server/http/Listener.h"
#include "server/hub/MailRelay.h"
#include "server/leaderboards/LeaderboardService.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

class HubService;
class HubTokens;
class MultiplayerService;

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
    /// The network's threads; requests still run one at a time, on one strand. The program's default is
    /// the machine's cores.
    int Threads = 4;
    MailSettings Mail;
    std::string PublicUrl;
    LeaderboardSettings Leaderboards;
};

/// All the remote services behind one address. It listens from construction and answers during `Run`.
class ServiceHost {
public:
    explicit ServiceHost(const ServerSettings& settings);
    ~ServiceHost();

    const std::string& Url() const { return m_Url; }
    Listener::Usage NetworkUsage() const { return m_Listener.CurrentUsage(); }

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
    /// Runs a request with its writes apart from the others', and hands its answer to `send`.
    void AnswerApart(const Request& request, const std::function<void(Response)>& send);

    Listener m_Listener;
    std::string m_Url;
    Database m_Database;
    Router m_Router;
    std::unique_ptr<HubTokens> m_HubTokens;
    std::unique_ptr<MultiplayerService> m_Multiplayer;
    std::unique_ptr<HubService> m_Hub;
    std::unique_ptr<LeaderboardService> m_Leaderboards;
    std::unique_ptr<MailRelay> m_MailRelay; ///< None without an SMTP server.
};

} // namespace Corvanta::Server
