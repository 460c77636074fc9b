/*
 * Implements the store on one map of texts, with numbers converted on the way in and out. Because
 * the types share that map, a key holds one value: after WriteInt of 7, ReadString gives "7", and
 * a later WriteFloat replaces it.
 */
#pragma once

#include "app/libs/storage/PersistentStorage.h"

#include <map>

namespace Corvanta {

/// A store that never touches the disk.
class InMemoryStorage : public PersistentStorage {
public:
    std::map<std::string, std::string, std::less<>> Values;

protected:
    float ReadFloat(std::string_view key, float fallback) override {
        // Text that does not parse as a number gives the fallback.
        return float(Strings::TryParseDouble(ReadString(key, "")).value_or(fallback));
    }
    void WriteFloat(std::string_view key, float value) override {
        WriteString(key, fmt::format("{0}", value));
    }
    int ReadInt(std::string_view key, int fallback) override {
        return Strings::TryParseInt(ReadString(key, "")).value_or(fallback);
    }
    void WriteInt(std::string_view key, int value) override { WriteString(key, std::to_string(value)); }
    std::string ReadString(std::string_view key, std::string_view fallback) override {
        // The map's transparent comparison lets find take the view without building a string.
        return _HasKey(key) ? Values.find(key)->second : std::string(fallback);
    }
    void WriteString(std::string_view key, std::string value) override {
        Values[std::string(key)] = std::move(value);
    }
    bool _HasKey(std::string_view key) override { return Values.contains(key); }
    void _DeleteAll() override { Values.clear(); }
    void _DeleteKey(std::string_view key) override { Values.erase(std::string(key)); }
    void WriteToStorage() override {}
};

} // namespace Corvanta
