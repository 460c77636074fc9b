#include "server/config/ConfigService.h"

#include "core/data/Json.h"

namespace Corvanta::Server {

void AddConfigRoutes(Router& router) {
    const Json::Object anyVersion{{"MinRequiredVersion", "0.0"},
                                  {"NonSupportedVersions", Json::Array()},
                                  {"RecommendedVersion", "0.0"}};
    const std::string versions = Json::Serialize(Json::Object{{"Ios", anyVersion}, {"Android", anyVersion}});

    const std::pair<const char*, std::string> files[] = {
        {"/config/game/config.json", versions},
        {"/config/game/promo_popups.json", "[]"},
        {"/config/companion/config.json", versions},
    };
    for (const auto& [path, text] : files)
        router.Add("GET", path, [text](const Request&) { return Response{.Body = text}; });
}

} // namespace Corvanta::Server
