#pragma once

#include <string>
#include <string_view>

namespace Corvanta::VLW {

/// The user to whom the per-user keys belong. No edition tells users apart, so it is the empty text.
struct WhoAmI {
    static inline std::string m_Id;

    static void Initialise() { m_Id.clear(); }
    static std::string Prefixed(std::string_view key) { return m_Id + std::string(key); }
};

} // namespace Corvanta::VLW

namespace Corvanta {
using VLW::WhoAmI;
}
