#pragma once

#include "app/libs/reachability/IInternetStatus.h"
#include "app/libs/reachability/PingServices.h"

namespace Corvanta::VLW::InternetReachability {

/// Pings the server as soon as it exists, and again a few seconds after each answer.
/// The project container holds the one instance.
class InternetStatus : public IInternetStatus, public TaskOwner {
public:
    InternetStatus();
    ~InternetStatus() override { StopAllTasks(); }

    bool InternetReachable() const override { return m_LastResult && m_LastResult->Success; }
    Task<PingResult> SendPingAsync(std::string address) override;
    Task<> SendPing(std::string address, std::function<void(PingResult)> onComplete) override;

    /// No further ping starts, and the last answer stands.
    void Stop() { m_CanPing = false; }

    bool VerboseLogging = false;

private:
    Task<> KeepPinging();
    void Record(const PingResult& result);
    void VerboseLog(std::string_view message) const;

    WebRequestPingService m_PingService;
    std::optional<PingResult> m_LastResult;
    TimeSpan m_MinimumPingInterval = TimeSpan::FromSeconds(5); ///< From an answer to the next ping.
    bool m_CanPing = true;
};

} // namespace Corvanta::VLW::InternetReachability

namespace Corvanta {
using VLW::InternetReachability::InternetStatus;
}
