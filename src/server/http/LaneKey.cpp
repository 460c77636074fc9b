#include "server/http/LaneKey.h"

#include "core/data/Strings.h"

#include <string_view>

namespace Corvanta::Server {
namespace {

constexpr std::string_view kBearer = "Bearer ";

/// The first string member called `name` in a JSON body, read without parsing the body: a wrong guess
/// only picks another lane. Escapes are kept as they stand, which still names one key by one text.
std::string_view StringMember(std::string_view body, std::string_view name) {
    for (size_t at = body.find(name); at != body.npos; at = body.find(name, at + 1)) {
        if (at == 0 || body[at - 1] != '"' || at + name.size() >= body.size() ||
            body[at + name.size()] != '"')
            continue;
        size_t next = body.find_first_not_of(" \t\r\n", at + name.size() + 1);
        if (next == body.npos || body[next] != ':')
            continue;
        next = body.find_first_not_of(" \t\r\n", next + 1);
        if (next == body.npos || body[next] != '"')
            continue;
        const size_t start = next + 1;
        for (size_t end = start; end < body.size(); ++end)
            if (body[end] == '\\')
                ++end;
            else if (body[end] == '"')
                return body.substr(start, end - start);
        return {};
    }
    return {};
}

std::string Keyed(std::string_view kind, std::string_view value) {
    return value.empty() ? std::string() : std::string(kind) + std::string(value);
}

} // namespace

std::string LaneKey(const Request& request) {
    const std::string_view path = request.Path;
    if (path.starts_with("/multiplayer/"))
        return Keyed("lobby ", StringMember(request.Body, "GameId"));
    if (!path.starts_with("/api/") && !path.starts_with("/leaderboards/") && !path.starts_with("/age/"))
        return {};
    if (const std::string authorization = request.Header("authorization"); authorization.starts_with(kBearer))
        return Keyed("token ", std::string_view(authorization).substr(kBearer.size()));
    if (const auto token = StringMember(request.Body, "Token"); !token.empty())
        return Keyed("token ", token);
    // Compared trimmed and in lower case, as the hub compares addresses.
    return Keyed("mail ", Strings::ToLower(Strings::Trim(StringMember(request.Body, "Email"))));
}

} // namespace Corvanta::Server
