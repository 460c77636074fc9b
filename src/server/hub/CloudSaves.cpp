/*
 * Keeps each account's save for a game as one row of JSON text, which `Save` overwrites and `Find`
 * parses back.
 */
#include "server/hub/CloudSaves.h"

#include "server/hub/HubReplies.h"
#include "server/storage/StoredJson.h"

namespace Corvanta::Server {

CloudSaves::CloudSaves(Database& database) : m_Database(database) {
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_cloud_saves (account_id TEXT NOT NULL, game TEXT NOT NULL, "
        "save TEXT NOT NULL, PRIMARY KEY (account_id, game))");
}

std::optional<CloudSave> CloudSaves::Find(const std::string& accountId, VellowayHubGame game) {
    const auto rows = m_Database.Read("SELECT save FROM hub_cloud_saves WHERE account_id = ? AND game = ?",
                                      {accountId, ToString(game)});
    if (rows.empty())
        return std::nullopt;
    return Json::Read<CloudSave>(rows.front());
}

CloudSave CloudSaves::Save(const std::string& accountId, VellowayHubGame game, Json::Object data) {
    // Every call draws a new id and time, so a save that replaces another shares neither with it.
    CloudSave save{Guid::New(), accountId, Clock::UtcNow(), std::move(data), game};
    // The primary key on account and game makes a second save conflict, and `excluded` is the row
    // that could not be inserted. One statement thus serves both first and later saves, with no
    // read before it.
    m_Database.Write("INSERT INTO hub_cloud_saves VALUES (?, ?, ?) ON CONFLICT (account_id, game) DO UPDATE "
                     "SET save = excluded.save",
                     {accountId, ToString(game), StoredJson::Write(Json::ToValue(save, HubReplies::kWire))});
    return save;
}

} // namespace Corvanta::Server
