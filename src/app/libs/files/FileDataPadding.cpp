/*
 * Wraps data in a zero-padded envelope of whole blocks and unwraps it again. Block and DeBlock
 * share the header that SetHeader replaces, so an envelope has to be read under the header it was
 * written with.
 */
#include "app/libs/files/FileDataPadding.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Corvanta::VLW::FileSystem::FileDataPadding {
namespace {

constexpr size_t kLengthSize = 8;

std::string s_Header = "QZRK";

// Twice what the header takes, but the sizes of existing files follow from it.
size_t Reserved() {
    return 2 * s_Header.size() + kLengthSize;
}

} // namespace

void SetHeader(std::string header) {
    s_Header = std::move(header);
}

std::string Block(std::string_view data, int blockSize, int minimumNumBlocks) {
    if (blockSize <= 0)
        throw std::invalid_argument("The block size must be positive");
    // With the 4-byte header Reserved is 16, so 10 bytes in blocks of 16 give 26 / 16 + 1 = 2
    // blocks. An exact division still adds one: 16 bytes give 32 / 16 + 1 = 3.
    const int64_t blocks =
        std::max<int64_t>(int64_t(Reserved() + data.size()) / blockSize + 1, minimumNumBlocks);

    std::string envelope(size_t(blocks * blockSize), '\0');
    char* length = std::ranges::copy(s_Header, envelope.data()).out;
    boost::endian::store_little_u64(reinterpret_cast<unsigned char*>(length), data.size());
    std::ranges::copy(data, length + kLengthSize);
    return envelope;
}

std::string DeBlock(std::string_view data) {
    if (data.size() < Reserved() || !data.starts_with(s_Header))
        return std::string(data);
    const uint64_t length =
        boost::endian::load_little_u64(reinterpret_cast<const unsigned char*>(&data[s_Header.size()]));
    const std::string_view rest = data.substr(s_Header.size() + kLengthSize);
    // substr would quietly clip the length to what is there, so a cut-off file has to be caught
    // here.
    if (length > rest.size())
        throw std::length_error("The padded file is shorter than it says");
    return std::string(rest.substr(0, length));
}

} // namespace Corvanta::VLW::FileSystem::FileDataPadding
