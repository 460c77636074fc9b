#include "server/storage/StoreNotices.h"

#include "core/data/Guid.h"
#include "core/time/Clock.h"
#include "server/http/QuietLog.h"
#include "server/storage/PostgresEngine.h"

#include <fmt/format.h>

#include <condition_variable>

namespace Corvanta::Server {
namespace {

/// How soon the listening connection is tried again after it dropped.
constexpr auto kRetry = std::chrono::milliseconds(500);
/// How long a wait for notices lasts before the thread looks whether it is to stop, or is due to look
/// for what no notice told.
constexpr auto kWait = std::chrono::milliseconds(50);

} // namespace

StoreNotices::StoreNotices(Database& database) : m_Database(database), m_ServerId(Guid::New()) {}

StoreNotices::~StoreNotices() {
    Stop();
}

void StoreNotices::On(std::string channel, std::function<void(const std::string&)> handler) {
    m_Handlers[std::move(channel)] = std::move(handler);
}

void StoreNotices::OnListening(std::function<void()> handler) {
    m_OnListening.push_back(std::move(handler));
}

void StoreNotices::OnLate(std::function<void()> handler) {
    m_OnLate.push_back(std::move(handler));
}

void StoreNotices::Start() {
    if (!m_Database.Location().IsPostgres())
        m_IsListening = m_Database.Engine().IsShared();
    else if (m_Database.Deferral() && !m_Thread.joinable())
        m_Thread = std::jthread([this](std::stop_token stop) { ListenUntilStopped(stop); });
}

void StoreNotices::Stop() {
    m_Thread = {};
    m_IsListening = false;
}

void StoreNotices::Hear(const std::string& channel, const std::string& payload) {
    if (const auto handler = m_Handlers.find(channel); handler != m_Handlers.end())
        QuietLog::Catching([&] { handler->second(payload); });
}

void StoreNotices::Missed() {
    for (const auto& handler : m_OnListening)
        QuietLog::Catching(handler);
}

void StoreNotices::ListenUntilStopped(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    const auto defer = m_Database.Deferral();
    while (!stop.stop_requested()) {
        try {
            PostgresEngine engine(m_Database.Location().Url);
            const StoreParameter name[] = {m_ServerId};
            engine.Run("SELECT set_config('application_name', ?, false)", name);
            for (const auto& [channel, handler] : m_Handlers)
                engine.Listen(channel);
            m_IsListening = true;
            defer([this] { Missed(); });
            TimeSpan nextLate = Clock::SinceStartup() + kLateEvery;
            while (!stop.stop_requested()) {
                auto notices = engine.TakeNotices(kWait);
                // A look that is due goes before the notices that came with it, so that whatever is heard
                // after a step of the clock follows the look that the step made due.
                if (const TimeSpan now = Clock::SinceStartup();
                    now >= nextLate && !m_OnLate.empty() && !m_IsLatePending.exchange(true)) {
                    nextLate = now + kLateEvery;
                    defer([this] {
                        m_IsLatePending = false;
                        for (const auto& handler : m_OnLate)
                            QuietLog::Catching(handler);
                    });
                }
                if (!notices.empty())
                    defer([this, notices = std::move(notices)] {
                        for (const auto& notice : notices)
                            Hear(notice.Channel, notice.Payload);
                    });
            }
        } catch (const std::exception& error) {
            if (m_IsListening.exchange(false))
                QuietLog::Error(fmt::format("The server stopped hearing the others: {0}", error.what()));
        }
        m_IsListening = false;
        std::unique_lock lock(mutex);
        wake.wait_for(lock, stop, kRetry, [] { return false; });
    }
}

} // namespace Corvanta::Server
