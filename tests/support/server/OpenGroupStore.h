#pragma once

#include "server/storage/Database.h"
#include "support/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"

#include <mutex>

namespace Corvanta {

/// A store on the engine named, in a folder of its own, whose writes stay in one open group: what it defers
/// is left to pile up, from the test and the syncing thread.
struct OpenGroupStore {
    explicit OpenGroupStore(std::string_view engine)
        : Database(TestStore(engine, Folder.Path), [this](std::function<void()> action) {
              const std::scoped_lock lock(DeferredMutex);
              Deferred.push_back(std::move(action));
          }) {}

    TemporaryFolder Folder;
    std::mutex DeferredMutex;
    std::vector<std::function<void()>> Deferred;
    Server::Database Database;
};

} // namespace Corvanta
