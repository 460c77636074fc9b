#pragma once

#include <string_view>

namespace Corvanta::VLW::Hub::Utils::EmailAddressValidator {

/// Whether the whole text is an e-mail address that the login screens accept, letter case aside: a
/// local part of dot-separated runs or a quoted string, an "@", and a domain of dotted labels whose last
/// label starts and ends with a letter, with an optional final dot. Characters from U+00A0 on count as
/// letters, as in international addresses, except the surrogates, U+FDD0 to U+FDEF and U+FFF0 upwards.
/// Text that is no valid UTF-8 is no address.
bool IsValidEmail(std::string_view emailAddress);

} // namespace Corvanta::VLW::Hub::Utils::EmailAddressValidator

namespace Corvanta {
namespace EmailAddressValidator = VLW::Hub::Utils::EmailAddressValidator;
}
