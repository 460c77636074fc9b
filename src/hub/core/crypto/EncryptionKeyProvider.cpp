/*
 * Supplies the installation's key from memory, else from its file, else by making and storing a
 * new one.
 */
#include "hub/core/crypto/EncryptionKeyProvider.h"

#include "core/io/Files.h"
#include "hub/core/crypto/AesEncryption.h"
#include "hub/core/crypto/LocalDataStore.h"

namespace Corvanta::Lumora::Crypto {
namespace {

constexpr size_t kKeySize = 32;

} // namespace

std::string EncryptionKeyProvider::Get() {
    // Empty means not loaded yet, as a key has 32 bytes; later calls skip the file.
    if (!m_Cache.empty())
        return m_Cache;
    const Files::Path file = LocalDataStore::FileOf("AesEncryptionKey");
    if (auto stored = Files::ReadIfExists(file); stored && stored->size() == kKeySize) {
        m_Cache = std::move(*stored);
    } else {
        m_Cache = AesEncryption::GenerateRandomBytes(kKeySize);
        Files::WriteAtomically(file, m_Cache);
    }
    return m_Cache;
}

} // namespace Corvanta::Lumora::Crypto
