#pragma once

#include "core/data/JsonFwd.h"

#include <string>
#include <string_view>

/// Two binary forms of a JSON value, for the serializers that keep records as bytes. Both read what
/// they wrote and refuse anything damaged or cut short with `std::invalid_argument`; neither creates a
/// type of its own accord: which record a value becomes is the JSON reader's choice.
namespace Corvanta::VLW::Storage::Serializers {

/// The published binary JSON format: one document, which must be an object at the top.
namespace Bson {

std::string Encode(const boost::json::value& document);
/// Reads the document at the start; bytes after its end are ignored.
boost::json::value Decode(std::string_view bytes);

} // namespace Bson

/// A tagged form of our own: a four-byte mark, then each value as a tag and its content.
namespace TaggedBinary {

std::string Encode(const boost::json::value& value);
boost::json::value Decode(std::string_view bytes);

} // namespace TaggedBinary

} // namespace Corvanta::VLW::Storage::Serializers
