#include "server/config/PublicUrl.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Corvanta::Server {
namespace {

std::string ListeningUrl(std::string host, int port) {
    if (host.empty() || host == "0.0.0.0" || host == "::") {
        std::array<char, 256> name{};
        host = gethostname(name.data(), name.size() - 1) == 0 && name[0] ? name.data() : "localhost";
    }
    const bool isIpv6 = host.find(':') != host.npos;
    return fmt::format("http://{0}:{1}", isIpv6 ? "[" + host + "]" : host, port);
}

} // namespace

std::string PublicUrl::Of(std::string_view configured, const std::string& listeningHost, int port) {
    if (configured.empty())
        return ListeningUrl(listeningHost, port);
    while (configured.ends_with('/'))
        configured.remove_suffix(1);
    const auto refuse = [&](std::string_view why) {
        return std::invalid_argument(fmt::format("--public-url {0}: {1}", configured, why));
    };
    const size_t start = configured.starts_with("https://") ? 8 : configured.starts_with("http://") ? 7 : 0;
    if (start == 0)
        throw refuse("expected http://HOST or https://HOST");
    const std::string_view rest = configured.substr(start);
    const std::string_view host = rest.substr(0, rest.find('/'));
    if (host.empty() || host.find('@') != host.npos)
        throw refuse("expected a host after the scheme, and no user");
    // A link is the address and a path of the server's own after it.
    const bool isPlain = std::ranges::none_of(rest, [](unsigned char c) {
        return c <= ' ' || c >= 0x7f || c == '?' || c == '#' || c == '"' || c == '<' || c == '>' || c == '\\';
    });
    if (!isPlain || rest.find("//") != rest.npos)
        throw refuse("expected no query, fragment, space or empty folder");
    return std::string(configured);
}

} // namespace Corvanta::Server
