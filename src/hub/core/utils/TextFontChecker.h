#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Corvanta {
class InputField;
}

/// Which typed characters the chat accepts: those that its font draws, and emoji that it draws from
/// pictures. A refused character never reaches the text, so nobody is sent a message that shows boxes.
///
/// Texts here are UTF-16, as the field's limit counts them, since an emoji arrives as two typed units.
namespace Corvanta::VLW::Hub::Utils::TextFontChecker {

inline constexpr char16_t kEmptyChar = 0x0000, kSpaceChar = 0x0020, kZeroWidthJoinerChar = 0x200D,
                          kVariantSelectorChar = 0xFE0F;

/// Emoji drawn from pictures: a picture for each code point, the index being the picture's.
struct SpriteSet {
    std::vector<char32_t> Characters;
};

/// The set for a label that names none. The game ships no emoji pictures, so there is none: whatever
/// the font lacks is refused.
const SpriteSet* DefaultSpriteSet();

/// What the check needs of the field that is typed into.
struct CharacterInput {
    std::function<bool(char32_t)> FontHolds;
    std::u16string Text; ///< A refused half of an emoji is cut from it: write it back.
    int CharacterLimit = 0;
    const SpriteSet* Sprites = nullptr; ///< The label's own, else the default.
};
CharacterInput InputOf(const InputField& field);

/// For a unit about to be inserted at `index`. Tells whether it is accepted; `addedChar` becomes
/// `kEmptyChar` when nothing is to be inserted, or a space for half an emoji that would end at the limit.
bool ValidateCharacterInputAndFix(CharacterInput& input, int index, char16_t& addedChar);

/// True for nothing at all, for white space and for what the font holds.
bool IsValidCharacterInFontAsset(const std::function<bool(char32_t)>& fontHolds, char32_t character);

/// The picture's index; -1 when the set has none, and -2 when the two units are no surrogate pair.
int FindCharacterPairIndexInSpriteAsset(const SpriteSet& sprites, char16_t high, char16_t low);
/// The picture's index, or -1.
int FindCharacterIndexInSpriteAsset(const SpriteSet& sprites, char32_t character);

} // namespace Corvanta::VLW::Hub::Utils::TextFontChecker

namespace Corvanta {
namespace TextFontChecker = VLW::Hub::Utils::TextFontChecker;
}
