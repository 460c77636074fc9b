#pragma once

#include "core/Event.h"

#include <string>
#include <utility>

namespace Corvanta {

/// Keeps the link with which the application was opened, until the main menu asks for it, and tells of
/// the links that reach the running application.
class DeepLinkController {
public:
    static constexpr std::string_view kScheme = "vlw-corvanta://";

    /// Raised with each link that reaches the application while it runs.
    Event<const std::string&> OnDeepLinkActivated;

    void SetPendingDeepLink(std::string link) {
        m_LaunchLink = link;
        m_PendingDeepLink = std::move(link);
    }

    /// What follows the scheme, once. Empty for any other link.
    std::string CheckForDeepLinks() {
        return m_PendingDeepLink.starts_with(kScheme)
                   ? std::exchange(m_PendingDeepLink, "").substr(kScheme.size())
                   : "";
    }

    /// The whole link that opened the application, for the hub; empty when there was none.
    const std::string& LaunchLink() const { return m_LaunchLink; }

    void ActivateDeepLink(const std::string& link) { OnDeepLinkActivated(link); }

private:
    std::string m_PendingDeepLink;
    std::string m_LaunchLink;
};

} // namespace Corvanta
