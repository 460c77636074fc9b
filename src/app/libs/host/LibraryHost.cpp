/*
 * Holds the one host that the libraries share, from Install until another replaces it.
 */
#include "app/libs/host/LibraryHost.h"

#include <stdexcept>

namespace Corvanta::VLW {
namespace {

std::shared_ptr<const ILibraryHost>& Installed() {
    // Created on first use, so Install also works during static initialization.
    static std::shared_ptr<const ILibraryHost> host;
    return host;
}

} // namespace

const ILibraryHost& ILibraryHost::Current() {
    if (!Installed())
        throw std::logic_error("The game has installed no host for its libraries");
    return *Installed();
}

void ILibraryHost::Install(std::shared_ptr<const ILibraryHost> host) {
    Installed() = std::move(host);
}

} // namespace Corvanta::VLW
