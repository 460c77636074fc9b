#include "core/data/EmailAddress.h"

#include "core/data/Strings.h"

#include <algorithm>

namespace Corvanta {
namespace {

/// The code points that the address check takes beyond ASCII.
bool IsWideLetter(char32_t code) {
    return (code >= 0xA0 && code <= 0xD7FF) || (code >= 0xF900 && code <= 0xFDCF) ||
           (code >= 0xFDF0 && code <= 0xFFEF);
}

bool IsAsciiLetterOrDigit(char32_t code) {
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

bool IsAtomCharacter(char32_t code) {
    return IsAsciiLetterOrDigit(code) ||
           std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(code) != std::u32string_view::npos ||
           IsWideLetter(code);
}

bool IsDottedLocalPart(std::u32string_view local) {
    if (local.empty() || local.front() == '.' || local.back() == '.' || local.find(U"..") != local.npos)
        return false;
    return std::ranges::all_of(local, [](char32_t code) { return code == '.' || IsAtomCharacter(code); });
}

/// A quoted local part. Its folding white space and control characters would reach the mail's headers and the
/// SMTP envelope, so only printable characters are taken, escaped ones too.
bool IsQuotedLocalPart(std::u32string_view local) {
    if (local.size() < 2 || local.front() != '"' || local.back() != '"')
        return false;
    const auto isPrintable = [](char32_t code) {
        return (code >= 0x20 && code < 0x7F) || IsWideLetter(code);
    };
    for (size_t at = 1; at + 1 < local.size(); ++at) {
        const char32_t code = local[at];
        if (code == '\\') {
            if (++at + 1 >= local.size() || !isPrintable(local[at]))
                return false;
        } else if (code == '"' || !isPrintable(code)) {
            return false;
        }
    }
    return true;
}

bool IsDomain(std::u32string_view domain) {
    if (!domain.empty() && domain.back() == '.')
        domain.remove_suffix(1);
    const size_t lastDot = domain.rfind('.');
    if (lastDot == domain.npos || lastDot == 0)
        return false;
    const auto isEnd = [](char32_t code) { return IsAsciiLetterOrDigit(code) || IsWideLetter(code); };
    const auto isInner = [&](char32_t code) {
        return isEnd(code) || code == '-' || code == '.' || code == '_' || code == '~';
    };
    const auto isLetter = [](char32_t code) {
        return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || IsWideLetter(code);
    };
    const std::u32string_view labels = domain.substr(0, lastDot), last = domain.substr(lastDot + 1);
    return isEnd(labels.front()) && isEnd(labels.back()) && std::ranges::all_of(labels, isInner) &&
           !last.empty() && isLetter(last.front()) && isLetter(last.back()) &&
           std::ranges::all_of(last, isInner);
}

} // namespace

bool IsValidEmailAddress(std::string_view address) {
    const std::optional<std::u32string> codes = Strings::CodePointsOf(address);
    if (!codes)
        return false;
    const std::u32string_view text = *codes;
    const size_t at = text.rfind('@');
    if (at == text.npos)
        return false;
    const std::u32string_view local = text.substr(0, at), domain = text.substr(at + 1);
    return (IsDottedLocalPart(local) || IsQuotedLocalPart(local)) && IsDomain(domain);
}

} // namespace Corvanta
