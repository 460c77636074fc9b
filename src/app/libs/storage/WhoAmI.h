#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvanta::VLW {

/// The user to whom the per-user keys belong. No edition tells users apart, so it is the empty text.
struct WhoAmI {
    /// None until the identity is first asked for.
    static inline std::optional<std::string> m_IdCached;

    /// Fixed on first use for the rest of the run. Read it each time; keep no copy.
    static const std::string& m_Id() {
        if (!m_IdCached)
            Initialise();
        return *m_IdCached;
    }

    static void Initialise() { m_IdCached.emplace(); }
    static std::string Prefixed(std::string_view key) { return m_Id() + std::string(key); }
};

} // namespace Corvanta::VLW

namespace Corvanta {
using VLW::WhoAmI;
}
