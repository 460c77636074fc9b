#include "hub/core/utils/TextFontChecker.h"

#include "engine/text/Glyphs.h"
#include "engine/widgets/InputField.h"
#include "hub/core/extensions/StringExtensions.h"

#include <algorithm>

namespace Corvanta::VLW::Hub::Utils::TextFontChecker {
namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u16string ToUtf16(std::u32string_view codePoints) {
    std::u16string units;
    for (const char32_t c : codePoints) {
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return units;
}

bool Refuse(char16_t& addedChar) {
    addedChar = kEmptyChar;
    return false;
}

} // namespace

const SpriteSet* DefaultSpriteSet() {
    return nullptr;
}

CharacterInput InputOf(const InputField& field) {
    const SceneObject object = field.Object();
    return {.FontHolds = [object](char32_t c) { return Glyphs::FontHolds(object, c); },
            .Text = ToUtf16(StringExtensions::ToCodePoints(field.Value()).value_or(U"")),
            .CharacterLimit = field.CharacterLimit(),
            .Sprites = DefaultSpriteSet()};
}

bool IsValidCharacterInFontAsset(const std::function<bool(char32_t)>& fontHolds, char32_t character) {
    return character == kEmptyChar || IsWhiteSpace(character) || fontHolds(character);
}

int FindCharacterPairIndexInSpriteAsset(const SpriteSet& sprites, char16_t high, char16_t low) {
    if (!IsHighSurrogate(high) || !IsLowSurrogate(low))
        return -2;
    return FindCharacterIndexInSpriteAsset(sprites, 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00));
}

int FindCharacterIndexInSpriteAsset(const SpriteSet& sprites, char32_t character) {
    const auto found = std::ranges::find(sprites.Characters, character);
    return found == sprites.Characters.end() ? -1 : int(found - sprites.Characters.begin());
}

bool ValidateCharacterInputAndFix(CharacterInput& input, int index, char16_t& addedChar) {
    if (addedChar == kVariantSelectorChar || addedChar == kZeroWidthJoinerChar) {
        addedChar = kEmptyChar; // Joined and varied emoji are drawn as their parts.
        return true;
    }
    if (IsValidCharacterInFontAsset(input.FontHolds, addedChar))
        return true;
    if (index < 0 || index > int(input.Text.size()))
        return true;
    std::u16string candidate = input.Text;
    candidate.insert(candidate.begin() + index, addedChar);

    const SpriteSet* sprites = input.Sprites ? input.Sprites : DefaultSpriteSet();
    if (!sprites)
        return Refuse(addedChar);
    if (IsLowSurrogate(candidate[index])) {
        const char16_t before = index > 0 ? candidate[index - 1] : kEmptyChar;
        if (FindCharacterPairIndexInSpriteAsset(*sprites, before, candidate[index]) != -1)
            return true;
        if (index > 0) // Its first half is in the text already, and would stand there alone.
            input.Text.erase(index - 1, 1);
        return Refuse(addedChar);
    }
    if (IsHighSurrogate(candidate[index])) {
        // Its second half would not fit.
        if (input.CharacterLimit > 0 && index == input.CharacterLimit - 1)
            addedChar = kSpaceChar;
        return true;
    }
    return FindCharacterIndexInSpriteAsset(*sprites, candidate[index]) >= 0 || Refuse(addedChar);
}

} // namespace Corvanta::VLW::Hub::Utils::TextFontChecker
