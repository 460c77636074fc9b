#pragma once

#include <string>

namespace Corvanta::VLW::Hub::RegionProvider {

/// The culture of the hub's current language, as its name: "en-US", or "en" for plain English.
std::string GetCurrentCulture();

/// The region of the current language: "US" for "en-US", and "GB" for plain English.
std::string GetTwoLetterISORegionName();

} // namespace Corvanta::VLW::Hub::RegionProvider
