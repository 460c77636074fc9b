#pragma once

#include "app/player/PlayerNameController.h"
#include "app/player/PlayerNetworkIdManager.h"
#include "app/storage/StorageManager.h"
#include "engine/system/StoredSettings.h"
#include "support/TemporaryFolder.h"
#include "support/game/FakeHttpClient.h"
#include "support/game/FakeHub.h"
#include "support/game/FakeInternetStatus.h"
#include "support/game/MemoryStorage.h"

namespace Corvanta {

/// The services that everything else stands on, without the engine: a store in memory, a network that
/// answers as told, and a signed-out player. All static state is reset when it goes.
struct TestServices {
    TestServices();
    ~TestServices();

    /// Sends requests over real sockets from now on, to the services at that address.
    void UseServer(const std::string& url);

    /// Runs frames until `condition` holds, which it tells. The clock stands while a request is in flight.
    static bool RunUntil(const std::function<bool()>& condition);

    template <typename T>
    static T Await(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Binds the services below under the types that the game asks for.
    void BindInto(Container& container);

    const TemporaryFolder Folder;
    StoredSettings Settings{Folder.Path};
    const std::shared_ptr<MemoryStorage> Store = std::make_shared<MemoryStorage>();
    FakeHttpClient Http;
    FakeInternetStatus Internet;
    FakeHub Hub;

    Platform& DevicePlatform;
    StorageManager Storage;
    RandomNameGenerator Names;
    PlayerNetworkIdManager NetworkIds{Names, Hub, Storage, Hub};
    PlayerNameController PlayerName{Storage, DevicePlatform, NetworkIds};

private:
    std::unique_ptr<IHttpClient> m_RealHttp;
};

} // namespace Corvanta
