/*
 * Normalises a text's spelling: spaces go first, then word boundaries are rewritten, then the
 * letter case. The style has to come before the case, because `CamelCaseToUnderscores` finds words
 * by their capitals, which a change of case would erase.
 */
#include "rules/content/authoring/StringUtils.h"

#include "core/data/Strings.h"

namespace Corvanta::VLW::DataImport::StringUtils {
namespace {

bool IsInner(std::string_view text, size_t index) {
    return index > 0 && index + 1 < text.size();
}

} // namespace

std::string ApplyStringSettings(std::string_view content, EStringStyle stringStyle, EStringCase stringCase) {
    std::string text = Strings::Replace(content, " ", "");
    if (stringStyle == EStringStyle::CamelCase)
        text = UnderscoresToCamelCase(text);
    else if (stringStyle == EStringStyle::SnakeCase)
        text = CamelCaseToUnderscores(text, true);

    if (stringCase == EStringCase::Retain)
        return text;
    return stringCase == EStringCase::UpperCase ? Strings::ToUpper(text) : Strings::ToLower(text);
}

// Each inner capital starts a word, so "NewGame" gives "New_Game" and "ABCd" gives "A_B_Cd", while
// the last letter of "PlanB" is not split off.
std::string CamelCaseToUnderscores(std::string_view text, bool toLower) {
    std::string result;
    for (size_t index = 0; index < text.size(); ++index) {
        if (IsInner(text, index) && text[index] >= 'A' && text[index] <= 'Z')
            result += '_';
        result += text[index];
    }
    return toLower ? Strings::ToLower(result) : result;
}

// "new_game" gives "NewGame". In a doubled underscore the second one counts as the word's start
// and is kept: "a__b" gives "A_b".
std::string UnderscoresToCamelCase(std::string_view text) {
    std::string result;
    size_t wordStart = 0;
    for (size_t index = 0; index < text.size(); ++index) {
        if (index == wordStart)
            result += Strings::ToUpper(text.substr(index, 1));
        else if (IsInner(text, index) && text[index] == '_')
            wordStart = index + 1;
        else
            result += text[index];
    }
    return result;
}

} // namespace Corvanta::VLW::DataImport::StringUtils
