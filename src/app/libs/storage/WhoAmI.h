#pragma once

#include <string>
#include <string_view>

namespace Corvanta::VLW {

/// The user to whom the per-user keys belong. No edition tells users apart, so it is the empty text.
struct WhoAmI {
    static inline std::string m_IdCached;

    static void Initialise() { m_IdCached.clear(); }
    static std::string Prefixed(std::string_view key) { return m_IdCached + std::string(key); }
};

} // namespace Corvanta::VLW

namespace Corvanta {
using VLW::WhoAmI;
}
