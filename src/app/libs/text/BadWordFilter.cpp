/*
 * Splits the text into runs of letters and looks each one up in a fixed list, ignoring case and
 * stopping at the first hit.
 */
#include "app/libs/text/BadWordFilter.h"

#include "core/data/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Corvanta::BadWordFilter {
namespace {

/// Whole words only, so that a town's name that merely holds one of them still passes.
constexpr std::array<std::string_view, 16> kWords = {
    "arse", "arsehole", "asshole", "bastard", "bitch", "bollocks", "cunt", "dick",
    "fuck", "fucker",   "piss",    "prick",   "shit",  "slut",     "twat", "whore",
};

} // namespace

std::optional<std::string> FindBadWord(std::string_view text) {
    std::string word;
    // Ends the current word: tests it, then empties it for the next run of letters. Between two
    // spaces the word is empty and matches nothing.
    const auto check = [&]() -> std::optional<std::string> {
        const bool isBad = std::ranges::find(kWords, Strings::ToLower(word)) != kWords.end();
        std::optional<std::string> found = isBad ? std::optional(word) : std::nullopt;
        word.clear();
        return found;
    };
    for (const char c : text) {
        // The cast matters: `std::isalpha` is undefined for a negative `char`.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        } else if (auto found = check()) {
            return found;
        }
    }
    // The last word may have no separator after it.
    return check();
}

} // namespace Corvanta::BadWordFilter
