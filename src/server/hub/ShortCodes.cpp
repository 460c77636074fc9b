#include "server/hub/ShortCodes.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"

#include <algorithm>
#include <array>

namespace Corvanta::Server {
namespace {

/// The rude words that the alphabet can spell: it has no O and no I.
constexpr std::array<std::string_view, 10> kRudeWords = {"ARSE", "CRAP", "CUNT", "FUCK", "SHAG",
                                                         "SHAT", "SLUT", "TURD", "TWAT", "WANK"};

} // namespace

// The alphabet has 32 letters, so every byte picks one without bias.
static_assert(ShortCodes::kAlphabet.size() == 32);

std::string ShortCodes::Draw(int length) {
    std::string code;
    for (const char byte : Bytes::Random(size_t(length)))
        code += kAlphabet[static_cast<unsigned char>(byte) % kAlphabet.size()];
    return code;
}

bool ShortCodes::IsFitToShow(std::string_view code) {
    const std::string upper = Strings::ToUpper(code);
    return std::ranges::none_of(kRudeWords,
                                [&](std::string_view word) { return upper.find(word) != std::string::npos; });
}

std::string ShortCodes::Normalise(std::string_view typed) {
    return Strings::ToUpper(Strings::Trim(typed));
}

} // namespace Corvanta::Server
