#pragma once

#include <string>

namespace Corvanta::Lumora::Crypto {

class IEncryptionKeyProvider {
public:
    virtual ~IEncryptionKeyProvider() = default;

    /// The installation's 32 key bytes, made on first use.
    virtual std::string Get() = 0;
};

/// Keeps a random key for this installation in a file of the hub's data folder, readable by its owner
/// alone. A file that does not hold exactly 32 bytes is no key: a new one replaces it.
class EncryptionKeyProvider : public IEncryptionKeyProvider {
public:
    std::string Get() override;

private:
    std::string m_Cache;
};

} // namespace Corvanta::Lumora::Crypto
