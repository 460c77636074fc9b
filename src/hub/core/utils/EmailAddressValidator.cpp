#include "hub/core/utils/EmailAddressValidator.h"

#include "hub/core/extensions/StringExtensions.h"

#include <algorithm>

// The rule is a regular expression of the hub's own, written out by hand: its classes reach beyond
// ASCII, which std::regex cannot express over UTF-8. Each function is one of its groups.
namespace Corvanta::VLW::Hub::Utils::EmailAddressValidator {
namespace {

using Text = std::u32string_view;

bool IsWide(char32_t c) {
    return (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFEF);
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsInAny(char32_t c, std::string_view signs) {
    return c < 0x80 && signs.find(static_cast<char>(c)) != signs.npos;
}

// A character of an unquoted local part.
bool IsAtom(char32_t c) {
    return IsLetter(c) || IsDigit(c) || IsWide(c) || IsInAny(c, "!#$%&'*+-/=?^_`{|}~");
}

// What may stand alone inside quotes: anything printable but the quote and the backslash, and the
// control characters that are no white space.
bool IsQuotedText(char32_t c) {
    return (c >= 0x01 && c <= 0x08) || c == 0x0B || c == 0x0C || (c >= 0x0E && c <= 0x1F) || c == 0x7F ||
           c == 0x21 || (c >= 0x23 && c <= 0x5B) || (c >= 0x5D && c <= 0x7E) || IsWide(c);
}

// What may follow a backslash inside quotes: anything but a line feed.
bool IsEscapable(char32_t c) {
    return (c >= 0x01 && c <= 0x09) || c == 0x0B || c == 0x0C || (c >= 0x0D && c <= 0x7F) || IsWide(c);
}

bool IsLabelEnd(char32_t c) {
    return IsLetter(c) || IsDigit(c) || IsWide(c);
}

bool IsTopLabelEnd(char32_t c) {
    return IsLetter(c) || IsWide(c);
}

bool IsLabelInside(char32_t c) {
    return IsLabelEnd(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

bool IsDotAtom(Text local) {
    if (local.empty() || local.front() == '.' || local.back() == '.')
        return false;
    for (size_t i = 0; i < local.size(); ++i) {
        const bool isDoubleDot = local[i] == '.' && local[i + 1] == '.';
        if (isDoubleDot || (local[i] != '.' && !IsAtom(local[i])))
            return false;
    }
    return true;
}

// Folded white space: blanks, optionally a line break before them. Moves `at` past it, if there is any.
bool SkipFoldedSpace(Text text, size_t& at) {
    size_t end = at;
    while (end < text.size() && IsSpace(text[end]))
        ++end;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
        const size_t afterBreak = end + 2;
        end = afterBreak;
        while (end < text.size() && IsSpace(text[end]))
            ++end;
        if (end == afterBreak) // A line break must be followed by a blank.
            return false;
    } else if (end == at) {
        return true; // None, which is allowed.
    }
    at = end;
    return true;
}

bool IsQuotedString(Text local) {
    if (local.size() < 2 || local.front() != '"' || local.back() != '"')
        return false;
    const Text inside = local.substr(1, local.size() - 2);
    size_t at = 0;
    while (at < inside.size()) {
        if (!SkipFoldedSpace(inside, at))
            return false;
        if (at == inside.size())
            return true; // White space just before the closing quote.
        if (inside[at] == '\\') {
            if (at + 1 >= inside.size() || !IsEscapable(inside[at + 1]))
                return false;
            at += 2;
        } else if (IsQuotedText(inside[at])) {
            ++at;
        } else {
            return false;
        }
    }
    return true;
}

// Every label but the last, each with its dot. Since a label may hold dots itself, the whole run is one
// label as soon as it starts and ends with a letter or digit.
bool IsLabelsWithDots(Text labels) {
    return labels.size() >= 2 && labels.back() == '.' && IsLabelEnd(labels.front()) &&
           IsLabelEnd(labels[labels.size() - 2]) && std::ranges::all_of(labels, IsLabelInside);
}

bool IsTopLabel(Text label) {
    return !label.empty() && IsTopLabelEnd(label.front()) && IsTopLabelEnd(label.back()) &&
           std::ranges::all_of(label, IsLabelInside);
}

bool IsDomain(Text domain) {
    if (!domain.empty() && domain.back() == '.')
        domain.remove_suffix(1);
    for (size_t split = 1; split < domain.size(); ++split)
        if (domain[split - 1] == '.' && IsLabelsWithDots(domain.substr(0, split)) &&
            IsTopLabel(domain.substr(split)))
            return true;
    return false;
}

} // namespace

bool IsValidEmail(std::string_view emailAddress) {
    const auto address = StringExtensions::ToCodePoints(emailAddress);
    if (!address || address->empty())
        return false;
    // A quoted local part may hold an "@", the domain never does.
    const size_t at = address->rfind(U'@');
    if (at == std::u32string::npos)
        return false;
    const Text local = Text(*address).substr(0, at), domain = Text(*address).substr(at + 1);
    return (IsDotAtom(local) || IsQuotedString(local)) && IsDomain(domain);
}

} // namespace Corvanta::VLW::Hub::Utils::EmailAddressValidator
