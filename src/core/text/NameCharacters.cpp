/*
 * Decides which invisible characters a text may hold, by looking at each code point and its
 * neighbours. Both text checks first decode the UTF-8 and then ask `IsHidden` about each point.
 * `HasHiddenCharacters` excuses only joiners that their script needs, while `IsFitForAName` also
 * accepts spaces, emoji sequences and variation selectors in their place, and demands something
 * visible. The properties come from ICU, so answers for newer characters depend on its Unicode
 * data.
 */
#include "core/text/NameCharacters.h"

#include "core/data/Strings.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

namespace Corvanta::NameCharacters {
namespace {

constexpr char32_t kBrailleBlank = 0x2800;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kNonJoiner = 0x200C;
constexpr char32_t kTextPresentation = 0xFE0E;
constexpr char32_t kEmojiPresentation = 0xFE0F;
/// The canonical combining class of a virama, which IDNA's contextual rules look for before a joiner.
constexpr uint8_t kVirama = 9;

bool Has(char32_t point, UProperty property) {
    return u_hasBinaryProperty(UChar32(point), property);
}

int JoiningType(char32_t point) {
    return u_getIntPropertyValue(UChar32(point), UCHAR_JOINING_TYPE);
}

// The emoji property also covers the digits, # and *, so a presentation selector may follow "1",
// as in a keycap.
bool IsEmoji(char32_t point) {
    return Has(point, UCHAR_EMOJI) || Has(point, UCHAR_EXTENDED_PICTOGRAPHIC);
}

// 0x180E is left out: it is the Mongolian vowel separator, not a variation selector.
bool IsMongolianVariationSelector(char32_t point) {
    return (point >= 0x180B && point <= 0x180D) || point == 0x180F;
}

bool IsMongolian(char32_t point) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(point), &status) == USCRIPT_MONGOLIAN && U_SUCCESS(status) &&
           (U_GET_GC_MASK(UChar32(point)) & U_GC_L_MASK) != 0;
}

/// The joiner between two emoji (after the first one's presentation selector or skin tone, if any).
bool IsEmojiJoiner(const std::u32string& points, size_t at) {
    if (points[at] != kJoiner || at + 1 >= points.size() || !IsEmoji(points[at + 1]))
        return false;
    // Steps back over selectors and skin tones, which are not pictographic themselves. In 2764
    // FE0F 200D 1F525 the joiner is at 2, `base` moves to 1, and the heart at 0 makes it valid.
    size_t base = at;
    while (base > 0 &&
           (points[base - 1] == kEmojiPresentation || Has(points[base - 1], UCHAR_EMOJI_MODIFIER)))
        --base;
    return base > 0 && Has(points[base - 1], UCHAR_EXTENDED_PICTOGRAPHIC);
}

/// Whether the character at `at`, which shows nothing, belongs where it stands in a name.
bool BelongsWhereItStands(const std::u32string& points, size_t at) {
    const char32_t point = points[at];
    const char32_t before = at > 0 ? points[at - 1] : 0;
    if (point == kTextPresentation || point == kEmojiPresentation)
        return at > 0 && IsEmoji(before);
    if (point >= 0xE0100 && point <= 0xE01EF)
        return at > 0 && Has(before, UCHAR_IDEOGRAPHIC);
    if (IsMongolianVariationSelector(point))
        return at > 0 && IsMongolian(before);
    return IsJoinerInContext(points, at) || IsEmojiJoiner(points, at);
}

// Marks and punctuation do not count, so a name of dots alone is unfit. The two exclusions are
// needed because the braille blank is classed as a symbol and the Hangul filler as a letter.
bool Shows(char32_t point) {
    constexpr uint32_t kShows = U_GC_L_MASK | U_GC_N_MASK | U_GC_S_MASK;
    return point != kBrailleBlank && (U_GET_GC_MASK(UChar32(point)) & kShows) != 0 &&
           !Has(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

} // namespace

bool IsHidden(char32_t point) {
    switch (u_charType(UChar32(point))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    case U_SPACE_SEPARATOR: return point != ' ';
    // Variation selectors are classed as marks and Hangul fillers as letters, so only the property
    // reveals them.
    default: return point == kBrailleBlank || Has(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

// `at` must be a valid index into `points`.
bool IsJoinerInContext(const std::u32string& points, size_t at) {
    const char32_t point = points[at];
    if (point != kJoiner && point != kNonJoiner)
        return false;
    if (at > 0 && u_getCombiningClass(UChar32(points[at - 1])) == kVirama)
        return true;
    // A joiner has no other valid context than the virama; the rule for joining letters is for the
    // non-joiner alone.
    if (point == kJoiner)
        return false;
    // A non-joiner keeps apart two letters that would join: one that joins on its left side (or both)
    // before it, one that joins on its right side (or both) after it, marks that join through between.
    size_t before = at;
    while (before > 0 && JoiningType(points[before - 1]) == U_JT_TRANSPARENT)
        --before;
    size_t after = at + 1;
    while (after < points.size() && JoiningType(points[after]) == U_JT_TRANSPARENT)
        ++after;
    if (before == 0 || after == points.size())
        return false;
    // In the Persian name Alireza, the yeh before the non-joiner joins on both sides and the reh
    // after it on its right, so it is needed. After a reh it would not be, as reh never joins to
    // the next letter.
    const int left = JoiningType(points[before - 1]);
    const int right = JoiningType(points[after]);
    return (left == U_JT_LEFT_JOINING || left == U_JT_DUAL_JOINING) &&
           (right == U_JT_RIGHT_JOINING || right == U_JT_DUAL_JOINING);
}

// Stricter than `IsFitForAName` about spaces and emoji: a no-break space or an emoji's
// presentation selector counts as hidden here. Empty text has none.
bool HasHiddenCharacters(std::string_view text) {
    const auto points = Strings::CodePointsOf(text);
    if (!points)
        return true;
    for (size_t at = 0; at < points->size(); ++at)
        if (IsHidden((*points)[at]) && !IsJoinerInContext(*points, at))
            return true;
    return false;
}

bool IsFitForAName(std::string_view text) {
    const auto points = Strings::CodePointsOf(text);
    if (!points)
        return false;
    bool shows = false;
    for (size_t at = 0; at < points->size(); ++at) {
        const char32_t point = (*points)[at];
        // Spaces of every width pass here, but they do not count as showing, so a name of spaces
        // alone is still unfit, as is an empty one.
        if (IsHidden(point) && u_charType(UChar32(point)) != U_SPACE_SEPARATOR &&
            !BelongsWhereItStands(*points, at))
            return false;
        shows |= Shows(point);
    }
    return shows;
}

} // namespace Corvanta::NameCharacters
