#pragma once

#include <string_view>

namespace Corvanta {

/// Whether `address` is one that mail may be sent to: a dotted local part, or a quoted one of printable
/// characters, "@" and a domain of labels whose last starts and ends with a letter.
bool IsValidEmailAddress(std::string_view address);

} // namespace Corvanta
