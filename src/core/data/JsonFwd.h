#pragma once

// Enough for a header to declare `ToJson` and `FromJson` without including the mapping.

namespace boost::json {
class value;
}

namespace Corvanta::Json {
using Value = boost::json::value;
struct Options;
} // namespace Corvanta::Json
