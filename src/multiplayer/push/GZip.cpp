/*
 * Puts the text's length before the compressed stream, and uses it on the way back to check and
 * trim what was unpacked.
 */
#include "multiplayer/push/GZip.h"

#include "core/data/Bytes.h"

#include <boost/endian/conversion.hpp>

#include <stdexcept>

namespace Corvanta::Plexor::Client::Websocket::GZip {

constexpr size_t kLengthSize = 4;

std::string Compress(std::string_view text) {
    std::string length(kLengthSize, 0);
    // The length is that of the text before packing: 300 bytes give 2C 01 00 00.
    boost::endian::store_little_u32(reinterpret_cast<unsigned char*>(length.data()), uint32_t(text.size()));
    return length + Bytes::Gzip(text);
}

std::string Decompress(std::string_view bytes) {
    // The length is read straight from the first four bytes, so they must be there.
    if (bytes.size() < kLengthSize)
        throw std::invalid_argument("The payload has no length");
    const size_t length =
        boost::endian::load_little_u32(reinterpret_cast<const unsigned char*>(bytes.data()));
    const auto text = Bytes::TryGunzip(bytes.substr(kLengthSize), kMaxUnpackedSize);
    // Fewer bytes than announced means a damaged payload; surplus ones are cut off. With a length
    // of 5, 8 unpacked bytes give the first 5, and 4 throw.
    if (!text || text->size() < length)
        throw std::invalid_argument("The payload is damaged or too large");
    return text->substr(0, length);
}

} // namespace Corvanta::Plexor::Client::Websocket::GZip
