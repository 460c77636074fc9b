#include "server/hub/ShortCodes.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"

namespace Corvanta::Server {

// The alphabet has 32 letters, so every byte picks one without bias.
static_assert(ShortCodes::kAlphabet.size() == 32);

std::string ShortCodes::Draw(int length) {
    std::string code;
    for (const char byte : Bytes::Random(size_t(length)))
        code += kAlphabet[static_cast<unsigned char>(byte) % kAlphabet.size()];
    return code;
}

std::string ShortCodes::Normalise(std::string_view typed) {
    return Strings::ToUpper(Strings::Trim(typed));
}

} // namespace Corvanta::Server
