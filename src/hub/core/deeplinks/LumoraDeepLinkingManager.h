#pragma once

#include "core/Tracked.h"
#include "hub/core/deeplinks/IExternalEntryPointManager.h"

namespace Corvanta {
class DeepLinkController;
}

namespace Corvanta::VLW::Hub {

/// The hub's two web addresses, under which its links lie: invites, and the account's pages.
namespace HubWebAddresses {
std::string Invite();
std::string Account();
} // namespace HubWebAddresses

/// Takes the app's links: one of the maker's app schemes ("vlw-" and "://") or one of the hub's web
/// addresses followed by "/", a destination and "/", then the entry as Base64 of a JSON object of texts.
class LumoraDeepLinkingManager : public ILumoraDeepLinkingManager, public Tracked {
public:
    /// The path under the invite address of the links that this app makes.
    static constexpr std::string_view kDestination = "Lumora";

    /// Without a controller the app has no launch link and hears of no link while it runs.
    void Construct(IExternalEntryPointManager& externalEntryPointManager, DeepLinkController* deepLinks);
    ~LumoraDeepLinkingManager() override;

    void Initialise() override;
    Event<std::string>& OnDeepLinkReceived() override { return m_OnDeepLinkReceived; }
    const std::string& DeepLinkUrl() const override { return m_DeepLinkUrl; }
    std::string CreateGenericExternalURL(const EntryArgs& args) const override;

    /// The launch link, and each link that reaches the running app.
    void ProcessDeepLinkEvent(const std::string& link);

    static std::string ExternalScheme();

private:
    IExternalEntryPointManager* m_ExternalEntryPointManager = nullptr;
    DeepLinkController* m_DeepLinks = nullptr;
    Event<std::string> m_OnDeepLinkReceived{"LumoraDeepLinkingManager.OnDeepLinkReceived"};
    std::string m_DeepLinkUrl;
};

} // namespace Corvanta::VLW::Hub
