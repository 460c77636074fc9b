#include "ui/platforms/consoles/PS4Platform.h"

#include "app/logging/M.h"

namespace Corvanta::VLW::Platforms {
namespace {

constexpr std::string_view kChannel = "PS4Platform";

} // namespace

void PS4Platform::OnInit(const PlatformHost& host) {
    M::Log(kChannel, "In the editor or not on the console. Falling back to the stored settings");
    Platform::OnInit(host);
    InitSaveSystem();
}

void PS4Platform::ProfanityFilterAsync(std::string input, EFilterTextContext, std::string,
                                       Callback<std::string> resultCallback) {
    if (input.empty())
        M::LogWarning(kChannel, "ProfanityFilter: null/empty string was passed");
    Invoke(resultCallback, input);
}

} // namespace Corvanta::VLW::Platforms
