#pragma once

#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS#7 padding; the random 16-byte initialisation vector goes in front.
/// Failures, a wrong key or damaged bytes among them, throw `std::runtime_error`.
namespace Corvanta::Lumora::Crypto::AesEncryption {

inline constexpr size_t MaxIVSizeInBytes = 16;

std::string Encrypt(std::string_view key, std::string_view plainText);
std::string Decrypt(std::string_view key, std::string_view encryptedBytes);
std::string GenerateRandomBytes(size_t length);

} // namespace Corvanta::Lumora::Crypto::AesEncryption
