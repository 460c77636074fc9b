#include "support/game/TestServices.h"

#include "app/StaticServices.h"
#include "app/config/ServiceAddresses.h"
#include "app/libs/web/WebRequest.h"
#include "core/Container.h"
#include "engine/net/NetworkPump.h"
#include "support/Frames.h"
#include "ui/platforms/MobilePlatform.h"

#include <chrono>

namespace Corvanta {

TestServices::TestServices()
    : DevicePlatform(Platform::Init<CorvantaMobilePlatform>({Settings, Folder.Path})) {
    PersistentStorage::Init(Store);
    WebRequest::Init(Http);
    ServiceAddresses::SetServerUrl("http://server.test");
}

TestServices::~TestServices() {
    ResetStaticServices();
}

void TestServices::UseServer(const std::string& url) {
    NetworkPump::Start();
    if (!m_RealHttp)
        m_RealHttp = CreateHttpClient();
    WebRequest::Init(*m_RealHttp);
    ServiceAddresses::SetServerUrl(url);
}

bool TestServices::RunUntil(const std::function<bool()>& condition) {
    const auto patienceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < patienceEnds) {
        NetworkPump::Run();
        if (PendingWork::Exists())
            Scheduler::RunPosted();
        else
            RunFrames(1);
    }
    return condition();
}

void TestServices::BindInto(Container& container) {
    container.BindInstance<StoredSettings>(Settings);
    container.BindInstance<IInternetStatus>(Internet);
    container.BindInstance<HubManager>(Hub);
    container.BindInstance<Platform>(DevicePlatform);
    container.BindInstance<StorageManager>(Storage);
    container.BindInstance<INameGenerator>(Names);
    container.BindInstance<IPlayerNetworkIdManager>(NetworkIds);
    container.BindInstance<IAuthorizationProvider>(NetworkIds);
    container.BindInstance<PlayerNameController>(PlayerName);
}

} // namespace Corvanta
