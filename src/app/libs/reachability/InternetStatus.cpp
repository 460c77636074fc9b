/*
 * Pings in a loop from construction until stopped and turns the answers into a reachability state
 * with a change event. Callers' own pings share SendPingAsync with the loop but bypass Record.
 */
#include "app/libs/reachability/InternetStatus.h"

#include "core/Log.h"
#include "core/async/Wait.h"

namespace Corvanta::VLW::InternetReachability {

InternetStatus::InternetStatus() {
    Log::Info("InternetStatus: Init");
    KeepPinging();
}

Task<PingResult> InternetStatus::SendPingAsync(std::string address) {
    const PingResult result = co_await m_PingService.PingAsync(address);
    // An answered failure, such as a 500 after 40 ms, is rebuilt so that its round trip reads as
    // the maximum.
    co_return result.Success ? result : PingResult::Failure(address, result.PingRequestTimestamp);
}

Task<> InternetStatus::SendPing(std::string address, std::function<void(PingResult)> onComplete) {
    Invoke(onComplete, co_await SendPingAsync(address));
}

Task<> InternetStatus::KeepPinging() {
    while (m_CanPing) {
        Record(co_await SendPingAsync(m_PingService.RecommendedAddress()));
        // The wait starts after the answer, so the loop's pings do not overlap: a 2 s ping puts 7
        // s between starts.
        co_await Delay(m_MinimumPingInterval);
    }
}

void InternetStatus::VerboseLog(std::string_view message) const {
    if (VerboseLogging)
        Log::Info(message);
}

void InternetStatus::Record(const PingResult& result) {
    VerboseLog(fmt::format("InternetService: Update: Ping Result: {0}", result));
    // Stored before the event is raised, so a listener that asks InternetReachable sees the new
    // answer.
    const auto previous = std::exchange(m_LastResult, result);
    if (!previous || previous->Success == result.Success)
        return;
    Log::Info(fmt::format("InternetService: Update: OnInternetReachabilityChanged: [{0}]",
                          result.Success ? "True" : "False"));
    // A listener that fails must not end the pinging.
    Log::Catching([&] { OnInternetReachabilityChanged(result.Success); });
}

} // namespace Corvanta::VLW::InternetReachability
