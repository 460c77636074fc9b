#pragma once

#include <string_view>

namespace Corvanta::VLW::Hub::Utils::EmailAddressValidator {

/// Whether the whole text is an e-mail address that the login screens accept, letter case aside: a
/// local part of dot-separated runs or a quoted string, an "@", and a domain of dotted labels whose last
/// label starts and ends with a letter, with an optional final dot. Characters from U+00A0 on count as
/// letters, as in international addresses, except the surrogates, U+FDD0 to U+FDEF and U+FFF0 upwards.
/// Text that is no valid UTF-8 is no address.
bool IsValidEmail(std::string_view emailAddress);

/// The rule as the hub has always stated it, as a regular expression matched whatever the case (its
/// options 13: ignore case, explicit capture, compiled). `IsValidEmail` follows it by hand, code point by
/// code point, since std::regex cannot express its classes over UTF-8.
inline constexpr int RegexOptions = 13;
inline constexpr std::string_view RegexPattern =
    R"(^((([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])+(\.([a-z]|\d|[!#\$%&'\*\+\-\/=\?\^_`{\|}~]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])+)*)|((\x22)((((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(([\x01-\x08\x0b\x0c\x0e-\x1f\x7f]|\x21|[\x23-\x5b]|[\x5d-\x7e]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])|(\\([\x01-\x09\x0b\x0c\x0d-\x7f]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF]))))*(((\x20|\x09)*(\x0d\x0a))?(\x20|\x09)+)?(\x22)))@((([a-z]|\d|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])|(([a-z]|\d|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])([a-z]|\d|-|\.|_|~|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])*([a-z]|\d|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])))\.)+(([a-z]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])|(([a-z]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])([a-z]|\d|-|\.|_|~|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])*([a-z]|[\u00A0-\uD7FF\uF900-\uFDCF\uFDF0-\uFFEF])))\.?$)";

} // namespace Corvanta::VLW::Hub::Utils::EmailAddressValidator

namespace Corvanta {
namespace EmailAddressValidator = VLW::Hub::Utils::EmailAddressValidator;
}
