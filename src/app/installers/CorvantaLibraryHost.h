#pragma once

#include "app/libs/host/LibraryHost.h"

namespace Corvanta {

/// The libraries' view of this game: the packaged settings and the server that the command line chose. It
/// reads them afresh at each question, so it agrees with the game. It is installed before `main` runs.
class CorvantaLibraryHost : public ILibraryHost {
public:
    std::string ProductName() const override;
    std::string Version() const override;
    std::string ServerHost() const override;
    std::string HubApi() const override;
    std::string Analytics() const override;
    std::string PingAddress() const override;
};

} // namespace Corvanta
