#pragma once

#include <string>
#include <string_view>

namespace Corvanta::VLW::DataImport::StringUtils {

enum class EStringStyle { CamelCase, SnakeCase, Retain };
enum class EStringCase { UpperCase, LowerCase, Retain };

/// Removes spaces, then applies the style, then the case.
std::string ApplyStringSettings(std::string_view content, EStringStyle stringStyle, EStringCase stringCase);

// Neither splits a text at its first or last character.
std::string CamelCaseToUnderscores(std::string_view text, bool toLower);
std::string UnderscoresToCamelCase(std::string_view text);

} // namespace Corvanta::VLW::DataImport::StringUtils
