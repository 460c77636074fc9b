/*
 * Measures whether an address answers, either by an HTTP POST or by an ICMP echo. The POST is
 * awaited directly, while the echo resolves the name and waits on a socket with blocking calls, so
 * PingAsync hands it to a background task. Both paths end in a PingResult, with the start time
 * taken before the work begins.
 */
#include "app/libs/reachability/PingServices.h"

#include "app/libs/host/LibraryHost.h"
#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Background.h"
#include "core/data/Guid.h"
#include "core/time/Clock.h"

#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

namespace Corvanta::VLW::InternetReachability {
namespace {

constexpr int kEchoTimeoutMilliseconds = 200;

/// Blocks, and gives the round trip if the payload came back.
std::optional<TimeSpan> Echo(const addrinfo& target) {
    // With a datagram socket the system fills in the id and the checksum.
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket < 0)
        return std::nullopt;
    const ScopeExit close([socket] { ::close(socket); });

    // A fresh id for each echo lets its reply be told from one meant for another ping.
    const std::string payload = Guid::New();
    std::string packet = std::string(sizeof(icmphdr), '\0') + payload;
    packet[0] = ICMP_ECHO;

    const TimeSpan start = Clock::SinceStartup();
    pollfd reply{.fd = socket, .events = POLLIN};
    // The steps run in order and stop at the first failure. MSG_DONTWAIT keeps recv from blocking
    // should the datagram that poll reported be gone.
    const bool isAnswered =
        sendto(socket, packet.data(), packet.size(), 0, target.ai_addr, target.ai_addrlen) > 0 &&
        poll(&reply, 1, kEchoTimeoutMilliseconds) == 1 &&
        recv(socket, packet.data(), packet.size(), MSG_DONTWAIT) == std::ssize(packet);
    // recv has overwritten the request in packet, so these bytes are the reply's.
    if (!isAnswered || packet[0] != ICMP_ECHOREPLY || !packet.ends_with(payload))
        return std::nullopt;
    return Clock::SinceStartup() - start;
}

PingResult ResolveAndEcho(const std::string& address, DateTime started) {
    // IPv4 alone, to match the AF_INET socket in Echo; of several addresses the first is tried.
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* target = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &wanted, &target) != 0) {
        Log::Error("Cannot resolve IPv4 address for hostname: [" + address + "]");
        return PingResult::Failure(address, started);
    }
    // Runs after Echo, which still reads the address inside this list.
    const ScopeExit release([target] { freeaddrinfo(target); });
    const auto roundTrip = Echo(*target);
    return {address, roundTrip.has_value(), roundTrip.value_or(TimeSpan::Max()), started};
}

} // namespace

std::string WebRequestPingService::RecommendedAddress() const {
    return ILibraryHost::Current().HubApi() + "InternetAvailable";
}

Task<PingResult> WebRequestPingService::PingAsync(std::string address) {
    const DateTime started = Clock::UtcNow();
    try {
        const HttpResponse response = co_await WebRequest::SendDataAsync(MakePost(address, "", "text/plain"));
        co_return {address, response.IsSuccess(), Clock::UtcNow() - started, started};
    } catch (const std::exception&) {
        co_return PingResult::Failure(address, started);
    }
}

std::string PingService::RecommendedAddress() const {
    return ILibraryHost::Current().PingAddress();
}

Task<PingResult> PingService::PingAsync(std::string address) {
    // The start is captured here, so time spent waiting for a background thread does not shift it.
    return RunInBackground([address, started = Clock::UtcNow()] { return ResolveAndEcho(address, started); });
}

std::string EnginePingService::RecommendedAddress() const {
    return ILibraryHost::Current().ServerHost();
}

} // namespace Corvanta::VLW::InternetReachability
