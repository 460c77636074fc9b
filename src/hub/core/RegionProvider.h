#pragma once

#include <string>

namespace Corvanta::VLW::Hub::RegionProvider {

/// The region of the current language: "US" for "en-US", and "GB" for plain English.
std::string GetTwoLetterISORegionName();

} // namespace Corvanta::VLW::Hub::RegionProvider
