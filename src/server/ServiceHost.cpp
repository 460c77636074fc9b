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

/// One set of the services, as one server on the shared store holds them.
struct ServiceHost::Lane {
    Lane(const ServerSettings& settings, Listener& listener, int index, WorkPool& hashing,
         std::shared_ptr<SqliteFile> file)
        : Store(
              StoreLocation::Of(settings.Database, settings.DataFolder),
              [&listener, index](std::function<void()> action) { listener.Defer(index, std::move(action)); },
              std::move(file)),
          Tokens(Schema::Held(Store)),
          Multiplayer(Routes, Store, Tokens),
          Hub(Routes, Store, Tokens, PublicUrl::Of(settings.PublicUrl, settings.Host, listener.Port()),
              &hashing),
          Leaderboards(Routes, Store, Tokens, settings.Leaderboards) {
        Hub.OnAccountDeleted([this](const std::string& id) {
            Multiplayer.OnAccountDeleted(id);
            Leaderboards.OnAccountDeleted(id);
        });
        Hub.OnProfileSaved([this](const std::string& id) { Leaderboards.OnProfileSaved(id); });
        AddReachabilityRoutes(Routes);
        AddConfigRoutes(Routes);
        AddAgeRoutes(Routes, settings.Country, settings.ConsentAge);
        AddAnalyticsRoutes(Routes, Store, settings.AnalyticsKey);
        AddMailApiRoutes(Routes, Store, settings.Mail.ApiKey);
    }

    Database Store;
    Router Routes;
    HubTokens Tokens;
    MultiplayerService Multiplayer;
    HubService Hub;
    LeaderboardService Leaderboards;
};

namespace {

int LanesOf(const ServerSettings& settings) {
    if (settings.Lanes < 1 || settings.Lanes > Listener::kMaxLanes)
        throw std::invalid_argument(
            fmt::format("--lanes takes 1 to {0}, not {1}", Listener::kMaxLanes, settings.Lanes));
    return settings.Lanes;
}

/// The settings that stop the server before it listens, whatever else is given: a sender that is not one
/// would be the From of every mail that waits in the outbox, whether a relay sends it now or later.
const ServerSettings& Checked(const ServerSettings& settings) {
    if (!Sender::Parse(settings.Mail.From))
        throw std::invalid_argument(Sender::Refused(settings.Mail.From));
    return settings;
}

} // namespace

ServiceHost::ServiceHost(const ServerSettings& settings)
    : m_Listener(Checked(settings).Host, settings.Port, settings.Limits, settings.Threads, LanesOf(settings)),
      m_Url(UrlOf(settings.Host, m_Listener.Port())),
      m_Hashing(HubService::NewHashingPool()) {
    // The lanes on one SQLite file share its write turn and its group commits.
    const StoreLocation location = StoreLocation::Of(settings.Database, settings.DataFolder);
    const auto file = !location.IsPostgres() && m_Listener.Lanes() > 1
                          ? std::make_shared<SqliteFile>(location.File)
                          : nullptr;
    // Lane 0 brings the schema up to date before the others open, so that they find the tables as they are.
    for (int index = 0; index < m_Listener.Lanes(); ++index) {
        Database& store =
            m_Lanes.emplace_back(std::make_unique<Lane>(settings, m_Listener, index, *m_Hashing, file))
                ->Store;
        if (index == 0)
            Schema::Upgrade(store);
        store.AfterCommit([](bool isDurable) {
            if (!isDurable)
                throw DatabaseException("The database cannot be written");
        });
        store.Flush();
        // The syncing thread hands on the synced replies and pushes itself, rather than wait for the lane.
        store.RunAnywhereIn([this](const std::function<void()>& action) { m_Listener.Gather(action); });
    }
    if (!settings.Mail.SmtpUrl.empty())
        m_MailRelay = std::make_unique<MailRelay>(settings.Mail, m_Lanes.front()->Store);
    for (const auto& lane : m_Lanes)
        lane->Store.Notices().Start();
}

ServiceHost::~ServiceHost() {
    // Their notices are for the services, which go first.
    for (const auto& lane : m_Lanes)
        lane->Store.Notices().Stop();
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

void ServiceHost::AnswerApart(Lane& lane, const Request& request, const std::function<void(Response)>& send) {
    for (int retries = 0;; ++retries) {
        // What the handler answers before it returns waits until its writes have ended; a later answer
        // goes as it comes.
        const auto answer = std::make_shared<std::optional<Response>>();
        const auto isPending = std::make_shared<bool>(true);
        lane.Store.BeginRequest();
        lane.Routes.Answer(request, [answer, isPending, send](Response response) {
            if (*isPending)
                *answer = std::move(response);
            else
                send(std::move(response));
        });
        *isPending = false;
        // Undone by another server's writer, or another lane's, the same request is run again from the start.
        if (lane.Store.EndRequest() == Database::RequestEnd::Conflicted && retries < kRetriesOnConflict)
            continue;
        if (*answer)
            send(std::move(**answer));
        return;
    }
}

void ServiceHost::Answer(Lane& lane, const Request& request, std::function<void(Response)> reply) {
    lane.Store.SweepIfDue();
    const bool isHub = request.Path.starts_with("/api/"),
               isBoard = request.Path.starts_with("/leaderboards/");
    // Even a reply that only reads waits: it may have seen a change that is yet to be committed. The
    // listener's replies may be sent from any thread.
    const auto send = [&lane, reply = std::move(reply), isHub, isBoard](Response response) {
        lane.Store.AfterCommit(
            [reply, response = std::move(response), isHub, isBoard](bool isDurable) {
                if (isDurable)
                    reply(response);
                else if (isHub) // The hub's clients read their errors from a 200.
                    reply(HubReplies::Unstored());
                else if (isBoard)
                    reply(LeaderboardService::Unstored());
                else
                    reply(Response::Error(Status::ServiceUnavailable,
                                          "The server cannot store anything just now"));
            },
            Database::Runs::Anywhere);
    };
    AnswerApart(lane, request, send);
}

void ServiceHost::Run() {
    // An idle server sweeps too, so that nothing that has run out outlives its time by much. Each lane sweeps
    // its own round, as each server does: the rows settle which of them deletes what.
    std::jthread sweeper([this](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, std::chrono::seconds(60), [&] { return stop.stop_requested(); }))
            for (int index = 0; index < int(m_Lanes.size()); ++index)
                m_Listener.Defer(index, [lane = m_Lanes[size_t(index)].get()] { lane->Store.SweepIfDue(); });
    });
    std::vector<Listener::Lane> lanes;
    for (const auto& lane : m_Lanes)
        lanes.push_back(
            {&lane->Routes, [lane = lane.get()](const Request& request, std::function<void(Response)> reply) {
                 Answer(*lane, request, std::move(reply));
             }});
    m_Listener.Run(std::move(lanes));
}

} // namespace Corvanta::Server
