#pragma once

#include "core/data/Json.h"

namespace Corvanta::Server {

/// The JSON that the database keeps, which must stay readable: a record nested deeper than what is
/// read back, with room for the list that a reply may put it in, is refused with a 400 before any of it
/// is written. Otherwise one request could make a listing unreadable for everybody, for good.
namespace StoredJson {

/// Throws a `Refusal` if `value` could not be read back.
std::string Write(const Json::Value& value);

template <typename Record>
std::string Write(const Record& record) {
    return Write(Json::ToValue(record));
}

} // namespace StoredJson
} // namespace Corvanta::Server
