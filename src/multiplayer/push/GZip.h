#pragma once

#include <string>
#include <string_view>

/// The packed form of a payload: its length in four bytes, low first, and then a gzip stream.
namespace Corvanta::Plexor::Client::Websocket::GZip {

/// Far above any real payload, and far below what a few crafted kilobytes could unpack to.
inline constexpr size_t kMaxUnpackedSize = 2 << 20;

std::string Compress(std::string_view text);

/// Throws `std::invalid_argument` if the bytes are damaged, cut short or unpack to too much.
std::string Decompress(std::string_view bytes);

} // namespace Corvanta::Plexor::Client::Websocket::GZip
