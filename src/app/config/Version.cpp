#include "app/config/Version.h"

#include "core/data/Json.h"

namespace Corvanta {

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    for (const std::string& part : Strings::Split(text, ".")) {
        const int number = Strings::TryParseInt(part).value_or(-1);
        if (number < 0)
            return std::nullopt;
        version.Parts.push_back(number);
    }
    return version.Parts.size() >= 2 && version.Parts.size() <= 4 ? std::optional(version) : std::nullopt;
}

Version Version::FromJson(const Json::Value& value, const Json::Options&) {
    const auto text = Json::FromValue<std::string>(value);
    if (const auto version = TryParse(text))
        return *version;
    throw Json::Exception(fmt::format("\"{0}\" is no version", text));
}

std::string Version::ToString() const {
    return Strings::Join(Parts, ".");
}

} // namespace Corvanta
