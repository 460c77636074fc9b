#pragma once

#include "core/data/JsonFwd.h"

#include <string_view>

namespace Corvanta::VLW::Hub::JwtPayloadExtractor {

/// The claims of an identity token: its second piece, URL-safe Base64 of a JSON object. A token that has
/// no second piece gives an empty object, and says so without the token; a piece that is not Base64 of an
/// object throws.
boost::json::object Extract(std::string_view token);

} // namespace Corvanta::VLW::Hub::JwtPayloadExtractor
