/*
 * Encrypts and decrypts byte strings under a caller's key, keeping the initialisation vector in
 * front of the ciphertext so that decryption needs no other input.
 */
#include "hub/core/crypto/AesEncryption.h"

#include "core/data/Bytes.h"

#include <stdexcept>

namespace Corvanta::Lumora::Crypto::AesEncryption {

std::string Encrypt(std::string_view key, std::string_view plainText) {
    // A new vector for each call makes equal texts encrypt differently.
    const std::string iv = GenerateRandomBytes(MaxIVSizeInBytes);
    return iv + Bytes::AesCbcEncrypt(key, iv, plainText);
}

std::string Decrypt(std::string_view key, std::string_view encryptedBytes) {
    // Without this check the second substr could throw std::out_of_range.
    if (encryptedBytes.size() < MaxIVSizeInBytes)
        throw std::runtime_error("AES decryption failed: the data is shorter than its initialisation vector");
    return Bytes::AesCbcDecrypt(key, encryptedBytes.substr(0, MaxIVSizeInBytes),
                                encryptedBytes.substr(MaxIVSizeInBytes));
}

std::string GenerateRandomBytes(size_t length) {
    return Bytes::Random(length);
}

} // namespace Corvanta::Lumora::Crypto::AesEncryption
