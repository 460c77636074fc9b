#include "app/installers/CorvantaLibraryHost.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"

namespace Corvanta {
namespace {

// There from the program's first moment, before an installer or a test builds any piece of the libraries:
// every program that links the game embeds them so.
[[maybe_unused]] const bool kIsCorvantaLibraryHostInstalled = [] {
    ILibraryHost::Install(std::make_shared<CorvantaLibraryHost>());
    return true;
}();

} // namespace

std::string CorvantaLibraryHost::ProductName() const {
    return PackagedSettings::Current().ProductName;
}

std::string CorvantaLibraryHost::Version() const {
    return PackagedSettings::Current().Version;
}

std::string CorvantaLibraryHost::ServerHost() const {
    return ServiceAddresses::Host();
}

std::string CorvantaLibraryHost::HubApi() const {
    return ServiceAddresses::HubApi();
}

std::string CorvantaLibraryHost::Analytics() const {
    return ServiceAddresses::Analytics();
}

std::string CorvantaLibraryHost::PingAddress() const {
    return PackagedSettings::Current().PingAddress;
}

} // namespace Corvanta
