#include "server/ServiceHost.h"

#include "server/age/AgeService.h"
#include "server/analytics/AnalyticsService.h"
#include "server/config/ConfigService.h"
#include "server/config/PublicUrl.h"
#include "server/hub/HubReplies.h"
#include "server/hub/HubService.h"
#include "server/hub/HubTokens.h"
#include "server/hub/MailApi.h"
#include "server/multiplayer/MultiplayerService.h"
#include "server/reachability/ReachabilityService.h"
#include "server/storage/Schema.h"
#include "server/storage/StoreNotices.h"

#include <fmt/format.h>

namespace Corvanta::Server {
namespace {

std::string UrlOf(const std::string& host, int port) {
    const bool isIpv6 = host.find(':') != host.npos;
    return fmt::format("http://{0}:{1}", isIpv6 ? "[" + host + "]" : host, port);
}

} // namespace

ServiceHost::ServiceHost(const ServerSettings& settings)
    : m_Listener(settings.Host, settings.Port, settings.Limits, settings.Threads),
      m_Url(UrlOf(settings.Host, m_Listener.Port())),
      m_Database(StoreLocation::Of(settings.Database, settings.DataFolder),
                 [this](std::function<void()> action) { m_Listener.Defer(std::move(action)); }),
      m_HubTokens(std::make_unique<HubTokens>(Schema::Held(m_Database))),
      m_Multiplayer(std::make_unique<MultiplayerService>(m_Router, m_Database, *m_HubTokens)),
      m_Hub(
          std::make_unique<HubService>(m_Router, m_Database, *m_HubTokens,
                                       PublicUrl::Of(settings.PublicUrl, settings.Host, m_Listener.Port()))),
      m_Leaderboards(
          std::make_unique<LeaderboardService>(m_Router, m_Database, *m_HubTokens, settings.Leaderboards)) {
    m_Hub->OnAccountDeleted([this](const std::string& id) {
        m_Multiplayer->OnAccountDeleted(id);
        m_Leaderboards->OnAccountDeleted(id);
    });
    AddReachabilityRoutes(m_Router);
    AddConfigRoutes(m_Router);
    AddAgeRoutes(m_Router, settings.Country, settings.ConsentAge);
    AddAnalyticsRoutes(m_Router, m_Database, settings.AnalyticsKey);
    AddMailApiRoutes(m_Router, m_Database, settings.Mail.ApiKey);

    Schema::Upgrade(m_Database);
    m_Database.AfterCommit([](bool isDurable) {
        if (!isDurable)
            throw DatabaseException("The database cannot be written");
    });
    m_Database.Flush();
    if (!settings.Mail.SmtpUrl.empty())
        m_MailRelay = std::make_unique<MailRelay>(settings.Mail, m_Database);
    m_Database.Notices().Start();
}

ServiceHost::~ServiceHost() {
    // Its notices are for the services, which go first.
    m_Database.Notices().Stop();
}

void ServiceHost::MakeTables(Database& database) {
    Router router;
    HubTokens tokens(Schema::Held(database));
    MultiplayerService multiplayer(router, database, tokens);
    HubService hub(router, database, tokens, "http://localhost");
    LeaderboardService leaderboards(router, database, tokens, {});
    AddAnalyticsRoutes(router, database, "");
    AddMailApiRoutes(router, database, "");
    Schema::Upgrade(database);
    database.Flush();
}

void ServiceHost::AnswerApart(const Request& request, const std::function<void(Response)>& send) {
    for (int retries = 0;; ++retries) {
        // What the handler answers before it returns waits until its writes have ended; a later answer
        // goes as it comes.
        const auto answer = std::make_shared<std::optional<Response>>();
        const auto isPending = std::make_shared<bool>(true);
        m_Database.BeginRequest();
        m_Router.Answer(request, [answer, isPending, send](Response response) {
            if (*isPending)
                *answer = std::move(response);
            else
                send(std::move(response));
        });
        *isPending = false;
        // Undone by another server's writer, the same request is run again from the start.
        if (m_Database.EndRequest() == Database::RequestEnd::Conflicted && retries < kRetriesOnConflict)
            continue;
        if (*answer)
            send(std::move(**answer));
        return;
    }
}

void ServiceHost::Run() {
    // An idle server sweeps too, so that nothing that has run out outlives its time by much.
    std::jthread sweeper([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, std::chrono::seconds(60), [&] { return stop.stop_requested(); }))
            m_Listener.Defer([this] { m_Database.SweepIfDue(); });
    });
    m_Listener.Run(m_Router, [this](const Request& request, std::function<void(Response)> reply) {
        m_Database.SweepIfDue();
        const bool isHub = request.Path.starts_with("/api/"),
                   isBoard = request.Path.starts_with("/leaderboards/");
        // Even a reply that only reads waits: it may have seen a change that is yet to be committed.
        const auto send = [this, reply, isHub, isBoard](Response response) {
            m_Database.AfterCommit([reply, response = std::move(response), isHub, isBoard](bool isDurable) {
                if (isDurable)
                    reply(response);
                else if (isHub) // The hub's clients read their errors from a 200.
                    reply(HubReplies::Unstored());
                else if (isBoard)
                    reply(LeaderboardService::Unstored());
                else
                    reply(Response::Error(Status::ServiceUnavailable,
                                          "The server cannot store anything just now"));
            });
        };
        AnswerApart(request, send);
    });
}

} // namespace Corvanta::Server
