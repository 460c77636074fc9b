#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvanta::VLW::PS4::Languages {

/// The console's number for a language, by exact match; -1 if it has none.
int GetLanguageNumberFromLanguageCode(std::string_view languageCode);

} // namespace Corvanta::VLW::PS4::Languages

namespace Corvanta::VLW::GameCore::XboxStatusCodes {

std::string_view GetStatusName(uint32_t id);
std::string LoggableString(uint32_t hr);

} // namespace Corvanta::VLW::GameCore::XboxStatusCodes
