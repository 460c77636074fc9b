#pragma once

#include <random>
#include <string>
#include <string_view>

namespace Corvanta {

/// Damaged copies of good input, for the tests of what must be refused: bytes changed, runs cut, copied or
/// moved, and pieces of JSON dropped in, one to four times over.
class TextMutator {
public:
    explicit TextMutator(uint32_t seed) : m_Random(seed) {}

    std::string Damage(std::string_view good) {
        static constexpr std::string_view kPieces[] = {"{",         "}",       "[",    "]",   "\"",
                                                       ",",         ":",       "null", "-1",  "1e999",
                                                       "\"$type\"", "\\u0000", "true", "\xff"};
        std::string text(good);
        for (int change = Below(4); change >= 0; --change) {
            const size_t at = text.empty() ? 0 : Below(int(text.size()));
            const size_t length = std::min<size_t>(Below(16) + 1, text.size() - at);
            switch (Below(5)) {
            case 0: text.insert(at, kPieces[Below(std::size(kPieces))]); break;
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(at, length)); break;
            case 3:
                if (at < text.size())
                    text[at] = char(Below(256));
                break;
            default: text.resize(at); break;
            }
        }
        return text;
    }

    int Below(size_t count) { return int(m_Random() % std::max<size_t>(count, 1)); }

private:
    std::mt19937 m_Random;
};

} // namespace Corvanta
