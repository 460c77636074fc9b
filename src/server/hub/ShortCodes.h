#pragma once

#include <string>
#include <string_view>

namespace Corvanta::Server {

/// The codes that people read and type: friend codes and sign-in codes. Their alphabet leaves out 0, O,
/// 1 and I, which are easily mistaken for one another.
namespace ShortCodes {

inline constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/// Unpredictable, fit for a secret.
std::string Draw(int length);

/// Whether a code spells no rude word anywhere within it, in any case, so that it is fit to show on a
/// screen. Stricter than the game's filter for typed text, which looks at whole words only.
bool IsFitToShow(std::string_view code);

/// As a code is compared: trimmed and upper-cased.
std::string Normalise(std::string_view typed);

} // namespace ShortCodes
} // namespace Corvanta::Server
