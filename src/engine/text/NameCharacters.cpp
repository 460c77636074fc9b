#include "engine/text/NameCharacters.h"

#include "core/data/Strings.h"

#include <QChar>

namespace Corvanta::NameCharacters {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kEmojiPresentation = 0xFE0F;

struct Range {
    char32_t First, Last;
};

// The characters that Unicode says a renderer may leave out, where Qt's categories call them letters or
// marks: the Hangul fillers, the grapheme joiner, the Khmer inherent vowels, the Mongolian and other
// variation selectors, and the unassigned places kept for more of them.
constexpr Range kIgnorable[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x2065, 0x2065}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsIgnorable(char32_t point) {
    for (const Range& range : kIgnorable)
        if (point >= range.First && point <= range.Last)
            return true;
    return false;
}

bool IsSpace(char32_t point) {
    return QChar::category(point) == QChar::Separator_Space;
}

bool IsHidden(char32_t point) {
    switch (QChar::category(point)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    case QChar::Separator_Space: return point != ' ';
    default: return point == kBrailleBlank || IsIgnorable(point);
    }
}

bool Shows(char32_t point) {
    if (point == kBrailleBlank || IsIgnorable(point))
        return false;
    return QChar::isLetterOrNumber(point) || QChar::isSymbol(point);
}

// Qt knows no emoji property; the pictographs are its other symbols, and a keycap stands on a digit, # or *.
bool IsEmoji(char32_t point) {
    return QChar::category(point) == QChar::Symbol_Other || QChar::isDigit(point) || point == '#' ||
           point == '*';
}

bool IsSkinTone(char32_t point) {
    return point >= 0x1F3FB && point <= 0x1F3FF;
}

/// Whether the character at `at`, which shows nothing, belongs where it stands: a presentation selector
/// after an emoji, an ideographic variation selector after an ideograph, the joiner between two emoji (after
/// the first one's selector or skin tone, if any).
bool BelongsWhereItStands(const std::u32string& points, size_t at) {
    const char32_t point = points[at];
    const char32_t before = at > 0 ? points[at - 1] : 0;
    if (point == kTextPresentation || point == kEmojiPresentation)
        return at > 0 && IsEmoji(before);
    if (point >= 0xE0100 && point <= 0xE01EF)
        return at > 0 && QChar::script(before) == QChar::Script_Han;
    if (point != kJoiner || at + 1 >= points.size() || !IsEmoji(points[at + 1]))
        return false;
    size_t base = at;
    while (base > 0 && (points[base - 1] == kEmojiPresentation || IsSkinTone(points[base - 1])))
        --base;
    return base > 0 && QChar::category(points[base - 1]) == QChar::Symbol_Other;
}

} // namespace

bool IsFitForAName(std::string_view text) {
    const auto points = Strings::CodePointsOf(text);
    if (!points)
        return false;
    bool shows = false;
    for (size_t at = 0; at < points->size(); ++at) {
        const char32_t point = (*points)[at];
        if (IsHidden(point) && !IsSpace(point) && !BelongsWhereItStands(*points, at))
            return false;
        shows |= Shows(point);
    }
    return shows;
}

} // namespace Corvanta::NameCharacters
