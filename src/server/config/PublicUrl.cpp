#include "server/config/PublicUrl.h"

#include "server/config/Shown.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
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

constexpr size_t kMaxNameLength = 253, kMaxLabelLength = 63;

/// A name that DNS could hold: labels of letters, digits and hyphens, none empty (a last dot aside), none
/// longer than 63 or starting or ending with a hyphen, 253 characters in all; or an IPv4 address, since a
/// name whose last label is all digits would be one.
bool IsHostName(std::string_view host) {
    if (host.ends_with('.'))
        host.remove_suffix(1);
    if (host.empty() || host.size() > kMaxNameLength)
        return false;
    std::string_view last;
    for (size_t start = 0; start <= host.size();) {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view label = host.substr(start, dot - start);
        if (label.empty() || label.size() > kMaxLabelLength || label.starts_with('-') ||
            label.ends_with('-') ||
            !std::ranges::all_of(label, [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
            return false;
        last = label;
        start = dot + 1;
    }
    if (std::ranges::all_of(last, [](unsigned char c) { return std::isdigit(c); })) {
        in_addr address{};
        return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1;
    }
    return true;
}

/// An IPv6 address as it stands between brackets, without a zone (which names a link of this machine
/// alone) and not a future form.
bool IsIpv6Address(std::string_view address) {
    in6_addr parsed{};
    return address.find('%') == address.npos &&
           inet_pton(AF_INET6, std::string(address).c_str(), &parsed) == 1;
}

/// A host and, if any, the port after it: digits that name one of 1 to 65535. A bracketed IPv6 address keeps
/// its colons, and the port comes after its closing bracket.
bool IsHostAndPort(std::string_view authority) {
    std::string_view port;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == authority.npos || !IsIpv6Address(authority.substr(1, close - 1)))
            return false;
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':'))
            return false;
        port = after.empty() ? after : after.substr(1);
        if (after == ":")
            return false;
    } else {
        const size_t colon = authority.find(':');
        if (!IsHostName(authority.substr(0, colon)))
            return false;
        if (colon == authority.npos)
            return true;
        port = authority.substr(colon + 1);
        if (port.empty())
            return false;
    }
    if (port.empty())
        return true;
    constexpr size_t kMaxPortDigits = 5;
    constexpr int kMaxPort = 65535;
    // Without leading zeros, which a browser drops, so that the link names the port as it is configured.
    if (port.size() > kMaxPortDigits || port.starts_with('0') ||
        !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int number = std::stoi(std::string(port));
    return number >= 1 && number <= kMaxPort;
}

/// Whether a segment of the path is `.` or `..`, as written or with its dots percent-encoded, which a
/// browser resolves away, so that the link would lead elsewhere than the path that is configured.
bool HasDotSegment(std::string_view path) {
    for (size_t start = 0; start < path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        std::string segment;
        for (size_t at = start; at < slash; ++at)
            if (path.substr(at, 3) == "%2e" || path.substr(at, 3) == "%2E") {
                segment += '.';
                at += 2;
            } else
                segment += path[at];
        if (segment == "." || segment == "..")
            return true;
        start = slash + 1;
    }
    return false;
}

} // namespace

std::string PublicUrl::Of(std::string_view configured, const std::string& listeningHost, int port) {
    if (configured.empty())
        return ListeningUrl(listeningHost, port);
    while (configured.ends_with('/'))
        configured.remove_suffix(1);
    const auto refuse = [&](std::string_view why) {
        return std::invalid_argument(fmt::format("--public-url {0}: {1}", Shown(configured), why));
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
    if (HasDotSegment(rest.substr(host.size())))
        throw refuse("expected a path without . or .. folders");
    if (!IsHostAndPort(host))
        throw refuse("expected a DNS name, an IPv4 address or a bracketed IPv6 address without a zone, and a "
                     "port from 1 to 65535 if one is given");
    return std::string(configured);
}

} // namespace Corvanta::Server
