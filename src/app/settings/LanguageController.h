#pragma once

#include <string>
#include <vector>

namespace Corvanta {

/// Knows which languages the texts are really translated into.
class LanguageController {
public:
    std::string CurrentLanguageCode() const;

    /// Ignores a language that is not supported, as a stored one may no longer be.
    void SetCurrentLanguageCode(const std::string& code);

    std::vector<std::string> SupportedLanguages() const;
    bool IsLanguageSupported(const std::string& code) const;
    std::string DefaultLanguageCode() const;
};

} // namespace Corvanta
