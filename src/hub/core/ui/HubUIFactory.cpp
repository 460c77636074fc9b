#include "hub/core/ui/HubUIFactory.h"

#include "core/Log.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HubUIFactory)

bool HubUIFactory::IsServed(std::string_view viewType) {
    return std::ranges::find(kViewTypes, viewType) != kViewTypes.end();
}

void HubUIFactory::Setup() {
    s_Instance = this;
}

void HubUIFactory::OnDestroyed() {
    if (s_Instance == this)
        s_Instance = nullptr;
}

HubUIFactory& HubUIFactory::Instance() {
    if (!s_Instance)
        throw std::logic_error("HubUIFactory: no factory has been set up");
    return *s_Instance;
}

Template HubUIFactory::GetHubUIResource(std::string_view viewType) {
    if (!IsServed(viewType))
        return NotServed(viewType);
    Instance();
    const std::string address = TemplateAddressOf(viewType);
    // A missing template is a packaging mistake rather than a template of the wrong kind: it is reported
    // as one, by the address it was looked for at, which the conversion message could not name.
    if (!Assets::HasTemplate(address)) {
        Log::Mistake(
            fmt::format("HubUIFactory: ERROR: There is no template [{0}] for [{1}]", address, viewType));
        return {};
    }
    return Assets::LoadTemplate(address);
}

Template HubUIFactory::NotServed(std::string_view fullName) {
    Log::Error("ERROR: HubUIFactory type not found: " + std::string(fullName));
    return {};
}

void HubUIFactory::ReportCannotConvert(const Template& source, std::string_view shortName) {
    Log::Error(fmt::format("HubUIFactory: ERROR: Cannot convert [{0}] to [{1}]", source.Name(), shortName));
}

} // namespace Corvanta::VLW::Hub
