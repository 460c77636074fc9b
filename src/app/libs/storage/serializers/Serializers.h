#pragma once

#include "app/libs/storage/serializers/DocumentCodecs.h"
#include "core/data/Bytes.h"
#include "core/data/Json.h" // Source files only: it is slow to compile.

#include <memory>
#include <optional>
#include <stdexcept>

/// Turn a record into bytes and back. The compressing and encrypting serializers wrap a base one and
/// transform its bytes. Failures of a serializer or of its base reach the caller as exceptions.
namespace Corvanta::VLW::Storage::Serializers {

template <typename T>
class Serializer {
public:
    virtual ~Serializer() = default;

    virtual std::string Serialize(const T& record) = 0;
    virtual T Deserialize(std::string_view bytes) = 0;
};

/// Compact UTF-8 JSON, with no byte-order mark.
template <typename T>
class JsonSerializer : public Serializer<T> {
public:
    explicit JsonSerializer(std::optional<Json::Options> jsonSettings = {}) : m_JsonSettings(jsonSettings) {}

    std::string Serialize(const T& record) override { return Json::Write(record, Settings()); }
    T Deserialize(std::string_view bytes) override { return Json::Read<T>(bytes, Settings()); }

private:
    Json::Options Settings() const {
        Json::Options settings = m_JsonSettings.value_or(Json::Options{});
        settings.Indented = false;
        return settings;
    }

    std::optional<Json::Options> m_JsonSettings;
};

/// Records carry their type names, and reading refuses any type but the one asked for: stored bytes
/// never choose what is made of them.
inline constexpr Json::Options kNamedTypes{.EnumNames = true, .TypeNames = true};

/// One binary JSON document, followed by zeros up to the capacity of the buffer it was written into
/// (256 bytes at first, doubled as it grows). The document carries its length, so readers stop at its end.
template <typename T>
class BsonSerializer : public Serializer<T> {
public:
    std::string Serialize(const T& record) override {
        std::string bytes = Bson::Encode(Json::ToValue(record, kNamedTypes));
        size_t capacity = kInitialCapacity;
        while (capacity < bytes.size())
            capacity *= 2;
        bytes.resize(capacity, '\0');
        return bytes;
    }
    T Deserialize(std::string_view bytes) override {
        return Json::FromValue<T>(Bson::Decode(bytes), kNamedTypes);
    }

private:
    static constexpr size_t kInitialCapacity = 256;
};

/// A self-describing tagged form of our own.
template <typename T>
class BinarySerializer : public Serializer<T> {
public:
    std::string Serialize(const T& record) override {
        return TaggedBinary::Encode(Json::ToValue(record, kNamedTypes));
    }
    T Deserialize(std::string_view bytes) override {
        return Json::FromValue<T>(TaggedBinary::Decode(bytes), kNamedTypes);
    }
};

/// Gzip framing of the base serializer's bytes.
template <typename T>
class GzipSerializer : public Serializer<T> {
public:
    explicit GzipSerializer(std::shared_ptr<Serializer<T>> baseSerializer)
        : m_BaseSerializer(std::move(baseSerializer)) {}

    std::string Serialize(const T& record) override {
        return Bytes::Gzip(m_BaseSerializer->Serialize(record));
    }
    T Deserialize(std::string_view bytes) override {
        const auto unpacked = Bytes::TryGunzip(bytes, kMaxUnpackedSize);
        if (!unpacked)
            throw std::invalid_argument("GzipSerializer: the data is damaged, cut short or too large");
        return m_BaseSerializer->Deserialize(*unpacked);
    }

private:
    // Damaged or hostile data may claim to unpack to anything: a store of this size is no record of ours.
    static constexpr size_t kMaxUnpackedSize = 64 << 20;

    std::shared_ptr<Serializer<T>> m_BaseSerializer;
};

/// AES in CBC mode with PKCS#7 padding, under a key of 16, 24 or 32 bytes and a vector of 16.
template <typename T>
class AesSerializer : public Serializer<T> {
public:
    AesSerializer(std::string key, std::string iv, std::shared_ptr<Serializer<T>> baseSerializer)
        : m_BaseSerializer(std::move(baseSerializer)), m_Key(std::move(key)), m_IV(std::move(iv)) {}

    std::string Serialize(const T& record) override {
        return Bytes::AesCbcEncrypt(m_Key, m_IV, m_BaseSerializer->Serialize(record));
    }
    T Deserialize(std::string_view bytes) override {
        return m_BaseSerializer->Deserialize(Bytes::AesCbcDecrypt(m_Key, m_IV, bytes));
    }

private:
    std::shared_ptr<Serializer<T>> m_BaseSerializer;
    std::string m_Key, m_IV;
};

/// The signature, a fresh random vector, then the base serializer's bytes under AES-256 with the
/// SHA-256 of the key text. Neither text is kept, and neither is built into the program.
template <typename T>
class EncryptSerializer : public Serializer<T> {
public:
    static constexpr size_t IV_LENGTH = 16;

    EncryptSerializer(std::string_view signature, std::string_view key,
                      std::shared_ptr<Serializer<T>> baseSerializer)
        : m_BaseSerializer(std::move(baseSerializer)), m_Key(Bytes::Sha256(key)), m_Signature(signature) {}

    std::string Serialize(const T& record) override {
        std::string iv = Bytes::Random(IV_LENGTH);
        return m_Signature + iv + AesSerializer<T>(m_Key, iv, m_BaseSerializer).Serialize(record);
    }

    T Deserialize(std::string_view bytes) override {
        if (!bytes.starts_with(m_Signature))
            throw std::invalid_argument("VLW.Storage.Serializers.EncryptSerializer: Signature mismatch!");
        bytes.remove_prefix(m_Signature.size());
        if (bytes.size() < IV_LENGTH)
            throw std::invalid_argument("EncryptSerializer: the data ends inside its initialisation vector");
        AesSerializer<T> aes(m_Key, std::string(bytes.substr(0, IV_LENGTH)), m_BaseSerializer);
        return aes.Deserialize(bytes.substr(IV_LENGTH));
    }

private:
    std::shared_ptr<Serializer<T>> m_BaseSerializer;
    std::string m_Key, m_Signature;
};

} // namespace Corvanta::VLW::Storage::Serializers
