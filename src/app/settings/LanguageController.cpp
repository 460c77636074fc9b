#include "app/settings/LanguageController.h"

#include "app/text/LocKeys.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "engine/text/Localisation.h"

namespace Corvanta {

std::string LanguageController::CurrentLanguageCode() const {
    return Localisation::CurrentLanguage();
}

void LanguageController::SetCurrentLanguageCode(const std::string& code) {
    if (code != CurrentLanguageCode() && IsLanguageSupported(code))
        Localisation::SetLanguage(code);
}

std::vector<std::string> LanguageController::SupportedLanguages() const {
    const std::string current = CurrentLanguageCode();
    const auto switchTo = [](const std::string& code) {
        if (code != Localisation::CurrentLanguage())
            Localisation::SetLanguage(code);
    };
    const auto supported = Filter(Localisation::Languages(), [&](const std::string& code) {
        switchTo(code);
        return Strings::ToUpper(Localisation::Translate(LocKeys::General::IS_LANGUAGE_TRANSLATED)) !=
               "UNTRANSLATED";
    });
    switchTo(current);
    return supported;
}

bool LanguageController::IsLanguageSupported(const std::string& code) const {
    return Contains(SupportedLanguages(), code);
}

std::string LanguageController::DefaultLanguageCode() const {
    return IsLanguageSupported(CurrentLanguageCode()) ? CurrentLanguageCode() : SupportedLanguages().at(0);
}

} // namespace Corvanta
