#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvanta::Lumora::Crypto {

/// A keyless, reversible reordering of a text's bytes behind a two-byte header (version, passes), so
/// that a stored file holds no plain text. It hides a value from a casual look, and from nothing else.
namespace ByteScrambler {

inline constexpr uint8_t CURRENT_VERSION = 1;

std::string Scramble(std::string_view plainText, uint8_t loops);

/// Throws `std::invalid_argument` for fewer than the two bytes of the header.
std::string Unscramble(std::string_view scrambledBytes);

} // namespace ByteScrambler

} // namespace Corvanta::Lumora::Crypto
