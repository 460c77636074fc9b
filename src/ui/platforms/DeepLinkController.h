#pragma once

#include "core/Event.h"
#include "core/data/Strings.h"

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

    /// The link without the scheme, wherever it appears in it, once. Empty for any other link, which stays.
    std::string CheckForDeepLinks() {
        return m_PendingDeepLink.starts_with(kScheme)
                   ? Strings::Replace(std::exchange(m_PendingDeepLink, ""), kScheme, "")
                   : "";
    }

    /// The whole link that opened the application, for the hub; empty when there was none.
    const std::string& LaunchLink() const { return m_LaunchLink; }

    /// A link that reaches the running application also waits for the main menu, in place of any earlier.
    void ActivateDeepLink(const std::string& link) {
        m_PendingDeepLink = link;
        OnDeepLinkActivated(link);
    }

private:
    std::string m_PendingDeepLink;
    std::string m_LaunchLink;
};

} // namespace Corvanta
