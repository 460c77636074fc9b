#include "multiplayer/records/PlayerUtilities.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {
namespace {

// On a console the local player goes by the name the platform gives them. The source asks whichever
// platform is installed at the moment, so it holds from the program's first moment in every program that
// links the game, whoever installs the platform.
[[maybe_unused]] const bool kIsPlatformNameSourceInstalled = [] {
    PlayerUtilities::SetPlatformNameSource([] {
        Platform* platform = Platform::Get();
        return platform ? platform->GetDisplayName() : std::string();
    });
    return true;
}();

} // namespace
} // namespace Corvanta
