#include "server/config/Shown.h"

#include <fmt/format.h>

namespace Corvanta::Server {

std::string Shown(std::string_view setting) {
    std::string shown;
    for (const char c : setting) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (c == '\\')
            shown += "\\\\";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            shown += fmt::format("\\x{0:02x}", static_cast<unsigned char>(c));
        else
            shown += c;
    }
    return shown;
}

} // namespace Corvanta::Server
