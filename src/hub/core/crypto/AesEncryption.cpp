#include "hub/core/crypto/AesEncryption.h"

#include "core/data/Bytes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Corvanta::Lumora::Crypto::AesEncryption {
namespace {

constexpr size_t kKeySize = 32;

std::string Run(bool isEncrypting, std::string_view key, std::string_view iv, std::string_view input) {
    if (key.size() != kKeySize)
        throw std::runtime_error("An AES key must have 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
    std::string output(input.size() + MaxIVSizeInBytes, '\0');
    int written = 0, last = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const bool isDone =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, isEncrypting) &&
        EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), out + written, &last);
    if (!isDone)
        throw std::runtime_error(isEncrypting ? "AES encryption failed"
                                              : "AES decryption failed: wrong key or damaged data");
    output.resize(static_cast<size_t>(written + last));
    return output;
}

} // namespace

std::string Encrypt(std::string_view key, std::string_view plainText) {
    const std::string iv = GenerateRandomBytes(MaxIVSizeInBytes);
    return iv + Run(true, key, iv, plainText);
}

std::string Decrypt(std::string_view key, std::string_view encryptedBytes) {
    if (encryptedBytes.size() < MaxIVSizeInBytes)
        throw std::runtime_error("AES decryption failed: the data is shorter than its initialisation vector");
    return Run(false, key, encryptedBytes.substr(0, MaxIVSizeInBytes),
               encryptedBytes.substr(MaxIVSizeInBytes));
}

std::string GenerateRandomBytes(size_t length) {
    return Bytes::Random(length);
}

} // namespace Corvanta::Lumora::Crypto::AesEncryption
