#include "ui/platforms/consoles/ConsoleCodes.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta::VLW {

int PS4::Languages::GetLanguageNumberFromLanguageCode(std::string_view languageCode) {
    constexpr std::string_view kByNumber[] = {
        "ja",      "en", "fr", "es", "de", "it", "nl",    "pt",    "ru", "ko",    "zh-Hant",
        "zh-Hans", "fi", "sv", "da", "no", "pl", "pt-BR", "en-GB", "tr", "es-LA", "ar",
        "fr-CA",   "cs", "hu", "el", "ro", "th", "vi",    "id",    "uk"};
    constexpr std::string_view kSameAsPlain[] = {"en-US", "es-ES", "pt-PT"};
    return IndexOf(kByNumber,
                   Contains(kSameAsPlain, languageCode) ? languageCode.substr(0, 2) : languageCode);
}

std::string_view GameCore::XboxStatusCodes::GetStatusName(uint32_t id) {
    switch (id) {
    case 0: return "S_OK";
    case 0xDEADBEEF: return "Invalid";
    case 0xBADBAD00: return "E_GET_SOCIALRESULT_OK_BUT_RETURNED_NULL";
    case 0x80004004: return "E_HTTP_ABORT";
    case 0x80004005: return "E_FAIL";
    case 0x80070057: return "E_INVALIDARG";
    // The console SDK is not linked, so the codes of its own facilities (saves, storage, runtime, users,
    // packages, store and streaming) go by the unknown name here.
    default: return "Unknown mystical error!!";
    }
}

std::string GameCore::XboxStatusCodes::LoggableString(uint32_t hr) {
    return fmt::format("{0}{1:08x} - {2}", int32_t(hr) < 0 ? "ERROR: 0x" : "Success: 0x", hr,
                       GetStatusName(hr));
}

} // namespace Corvanta::VLW
