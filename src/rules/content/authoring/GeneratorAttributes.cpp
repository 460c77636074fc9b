/*
 * Derives class and constant names from localization keys: the class from the part before the
 * first slash, the constant from the rest.
 */
#include "rules/content/authoring/GeneratorAttributes.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"

#include <cctype>

namespace Corvanta::VLW::DataImport {
namespace {

// The parameters are unsigned char because std::islower and its kin are undefined for negative
// values other than EOF.
bool StartsWord(unsigned char previous, unsigned char next) {
    return std::islower(previous) ? std::isupper(next) || std::isdigit(next)
                                  : std::isdigit(previous) && std::isupper(next);
}

} // namespace

std::string CreateLocalizationKeyConstantsAttribute::ClassNameOf(std::string_view key) const {
    std::string name(key.substr(0, key.find('/')));
    std::erase_if(name, [&](char letter) { return Contains(CharsToStripFromClassNames, letter); });
    return name;
}

std::string CreateLocalizationKeyConstantsAttribute::ConstantNameOf(std::string_view key) const {
    std::string name;
    // Without a slash, npos + 1 wraps to 0 and the whole key is used.
    for (const char letter : key.substr(key.find('/') + 1)) {
        // Compares with the last character written: "Menu/Player2Name" gives PLAYER_2_NAME, with
        // breaks at "r2" and "2N".
        if (!name.empty() && StartsWord(name.back(), letter))
            name += '_';
        name += letter == '/' || Contains(CharsToReplaceWithUnderscores, letter) ? '_' : letter;
    }
    return Strings::ToUpper(name);
}

} // namespace Corvanta::VLW::DataImport
