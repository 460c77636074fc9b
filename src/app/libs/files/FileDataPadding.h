#pragma once

#include <string>
#include <string_view>

/// An envelope that pads a file's contents to whole blocks: the header, the length of the payload as
/// 64 bits with the lowest byte first, the payload, and zeros.
namespace Corvanta::VLW::FileSystem::FileDataPadding {

void SetHeader(std::string header);

std::string Block(std::string_view data, int blockSize, int minimumNumBlocks = 1);

/// What is no envelope comes back unchanged. One with an impossible length throws `std::length_error`.
std::string DeBlock(std::string_view data);

} // namespace Corvanta::VLW::FileSystem::FileDataPadding
