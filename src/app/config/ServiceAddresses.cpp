#include "app/config/ServiceAddresses.h"

#include "app/config/PackagedSettings.h"
#include "core/data/Strings.h"

#include <stdexcept>

namespace Corvanta::ServiceAddresses {
namespace {

std::string s_ServerUrl;

std::string_view HostOf(std::string_view url) {
    const std::string_view rest = url.substr(url.find("://") + 3);
    return rest.starts_with('[') ? rest.substr(1, rest.find(']') - 1)
                                 : rest.substr(0, rest.find_first_of(":/"));
}

} // namespace

void SetServerUrl(std::string_view url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (!isWeb || HostOf(url).empty() || url.find_first_of("?# \t\r\n") != url.npos)
        throw std::invalid_argument(fmt::format("\"{0}\" is no http or https address of a server", url));
    s_ServerUrl = url.substr(0, url.find_last_not_of('/') + 1);
}

void Reset() {
    s_ServerUrl.clear();
}

std::string ServerUrl() {
    if (s_ServerUrl.empty())
        SetServerUrl(PackagedSettings::Current().ServerUrl);
    return s_ServerUrl;
}

std::string Host() {
    return std::string(HostOf(ServerUrl()));
}

int Port() {
    const std::string url = ServerUrl();
    const std::string_view rest = std::string_view(url).substr(url.find("://") + 3);
    const std::string_view authority = rest.substr(0, rest.find('/'));
    const size_t afterHost = authority.starts_with('[') ? authority.find(']') + 1 : 0;
    const size_t colon = authority.find(':', afterHost);
    if (colon != authority.npos)
        if (const std::optional<int> port = Strings::TryParseInt(authority.substr(colon + 1)))
            return *port;
    return url.starts_with("https://") ? 443 : 80;
}

std::string Multiplayer() {
    return ServerUrl() + "/multiplayer";
}

std::string Leaderboards() {
    return ServerUrl() + "/leaderboards";
}

std::string Age() {
    return ServerUrl() + "/age";
}

std::string Analytics() {
    return ServerUrl() + "/analytics";
}

std::string HubApi() {
    return ServerUrl() + "/api/";
}

std::string ParentalConsent() {
    return Age() + "/consent/";
}

std::string GameConfig() {
    return ServerUrl() + "/config/game/";
}

std::string CompanionConfig() {
    return ServerUrl() + "/config/companion/";
}

} // namespace Corvanta::ServiceAddresses
