/*
 * Takes the region from the last dash-separated part of the language name, upper-cased; bare "en"
 * is tested first because it names no region.
 */
#include "hub/core/RegionProvider.h"

#include "core/data/Strings.h"
#include "engine/text/Localisation.h"

namespace Corvanta::VLW::Hub {

std::string RegionProvider::GetCurrentCulture() {
    return Localisation::CurrentLanguage();
}

std::string RegionProvider::GetTwoLetterISORegionName() {
    const std::string language = GetCurrentCulture();
    return language == "en" ? "GB" : Strings::ToUpper(Strings::Split(language, "-").back());
}

} // namespace Corvanta::VLW::Hub
