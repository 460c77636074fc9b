#pragma once

#include "hub/core/values/DomainValues.h"
#include "server/storage/Database.h"

namespace Corvanta::Server {

using Lumora::Cloud::Shared::Domain::Values::CloudSave;

/// One save for each account and game, its data kept with its members in the order they came.
class CloudSaves {
public:
    explicit CloudSaves(Database& database);

    std::optional<CloudSave> Find(const std::string& accountId, VellowayHubGame game);
    /// Replaces the game's earlier save.
    CloudSave Save(const std::string& accountId, VellowayHubGame game, Json::Object data);

private:
    Database& m_Database;
};

} // namespace Corvanta::Server
