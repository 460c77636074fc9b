#pragma once

#include <string>
#include <utility>

namespace Corvanta {

/// Keeps the link with which the application was opened, until the main menu asks for it.
class DeepLinkController {
public:
    static constexpr std::string_view kScheme = "vlw-corvanta://";

    void SetPendingDeepLink(std::string link) { m_PendingDeepLink = std::move(link); }

    /// What follows the scheme, once. Empty for any other link.
    std::string CheckForDeepLinks() {
        return m_PendingDeepLink.starts_with(kScheme)
                   ? std::exchange(m_PendingDeepLink, "").substr(kScheme.size())
                   : "";
    }

private:
    std::string m_PendingDeepLink;
};

} // namespace Corvanta
