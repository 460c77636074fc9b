/*
 * Hands clients their analytics settings and stores the events they upload, one row of JSON each.
 * Both routes go through `ReadUpload`, which checks the key in the body before anything is
 * answered or written.
 */
#include "server/analytics/AnalyticsService.h"

#include "core/data/Bytes.h"
#include "core/data/Guid.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"

namespace Corvanta::Server {
namespace {

constexpr int kBatchSize = 64;
constexpr TimeSpan kDispatchInterval = TimeSpan::FromMinutes(1);

struct Upload {
    std::string ApiKey;
    std::vector<Json::Object> Events;
};
BOOST_DESCRIBE_STRUCT(Upload, (), (ApiKey, Events))

Upload ReadUpload(const Request& request, const std::string& apiKey) {
    auto upload = Json::Read<Upload>(request.Body);
    // With no key configured every upload is refused, even one that sends an empty key.
    if (apiKey.empty() || !Bytes::SecretsEqual(upload.ApiKey, apiKey))
        throw Refusal(Status::Unauthorized, "The API key is wrong");
    return upload;
}

Response GetConfig() {
    return {.Body = Json::Serialize(Json::Object{{"BatchSize", kBatchSize},
                                                 {"DispatchInterval", kDispatchInterval.ToString()},
                                                 {"TrustedDateTime", Clock::UtcNow().ToString()}})};
}

Response LogEvents(Database& database, Upload upload) {
    Json::Array processed;
    for (Json::Object& event : upload.Events) {
        // A missing or non-string id gives null here. Such an event is skipped and left out of the
        // reply, and the rest are still stored.
        const auto* id = event["EventId"].if_string();
        if (!id || !Guid::IsValid(*id))
            continue;
        processed.emplace_back(*id);
        // Erasing can move the object's other values, so the id is read from `processed` after
        // this and no longer through `id`.
        event.erase("ApiKey");
        // Lower case makes two spellings of one Guid the same row. A repeated event leaves the
        // first row as it is and is still reported as processed, in the spelling that was sent.
        database.Write("INSERT OR IGNORE INTO analytics_events VALUES (?, ?)",
                       {Strings::ToLower(processed.back().get_string()), Json::Serialize(event)});
    }
    return {.Body = Json::Serialize(Json::Object{{"ProcessedEventIds", processed}})};
}

} // namespace

void AddAnalyticsRoutes(Router& router, Database& database, std::string apiKey) {
    database.Write("CREATE TABLE IF NOT EXISTS analytics_events (id TEXT PRIMARY KEY, json TEXT NOT NULL)");

    router.Add("POST", "/analytics/GetConfig", [apiKey](const Request& request) {
        ReadUpload(request, apiKey);
        return GetConfig();
    });
    router.Add("POST", "/analytics/LogEvents", [apiKey, &database](const Request& request) {
        return LogEvents(database, ReadUpload(request, apiKey));
    });
}

} // namespace Corvanta::Server
