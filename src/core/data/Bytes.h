#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Encodings, hashes and secrets. Bytes are held in strings.
namespace Corvanta::Bytes {

std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> TryFromBase64(std::string_view text);

std::string Gzip(std::string_view bytes);

/// Absent if the data is damaged or cut short, or would unpack to more than `maxSize` bytes.
std::optional<std::string> TryGunzip(std::string_view bytes, size_t maxSize);

std::string Sha256(std::string_view bytes);

/// Unpredictable bytes, fit for secrets.
std::string Random(size_t count);

/// AES in CBC mode with PKCS#7 padding; a key of 16, 24 or 32 bytes picks AES-128, -192 or -256, and the
/// vector has 16 bytes. A wrong key, vector or padding throws `std::runtime_error`.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

/// Takes as long wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Corvanta::Bytes
