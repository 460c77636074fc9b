/*
 * Keeps each value as scrambled text in a file named after its key, with no copy in memory.
 * Setters format their value and end in SetString. Getters go through the base class's GetParsed,
 * which calls ReadText, hands the text to a parser chosen here and returns the fallback when
 * either fails. ReadText's outcome decides the file's fate: one that cannot be read stays, one
 * that cannot be unscrambled is deleted.
 */
#include "hub/core/crypto/LocalDataStore.h"

#include "app/libs/files/FileSystem.h"
#include "core/Log.h"
#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "hub/core/crypto/ByteScrambler.h"
#include "hub/core/crypto/EncryptionKeyProvider.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace Corvanta::Lumora::Crypto {
namespace {

namespace fs = std::filesystem;

// A text whose bytes are not UTF-8 comes back with U+FFFD in place of each bad sequence.
std::string RepairUtf8(std::string_view bytes) {
    std::string repaired;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte's top bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte such as 0xA9 matches no case and gets 0, which marks it as bad.
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        // The bounds test comes first, so a sequence cut off by the end of the text is not read
        // past it.
        bool isValid = length != 0 && i + length <= bytes.size();
        for (size_t k = 1; isValid && k < length; ++k)
            isValid = (static_cast<unsigned char>(bytes[i + k]) >> 6) == 2;
        if (isValid) {
            repaired.append(bytes.substr(i, length));
            i += length;
        } else {
            repaired += "\xEF\xBF\xBD";
            // Skips one byte, not the length the lead claimed, so a good character after a bad
            // lead survives: C3 41 becomes U+FFFD and "A".
            ++i;
        }
    }
    return repaired;
}

// Case is ignored because SetBool writes "True" and "False". The throw makes GetParsed delete the
// value.
bool ParseBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    throw std::invalid_argument("not a truth value");
}

template <typename Number>
Number ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so without the end test "12abc" would
    // pass as 12. Numbers out of range set the error.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("not a number");
    return value;
}

} // namespace

LocalDataStore::LocalDataStore(IEncryptionKeyProvider& encryptionKeyProvider)
    : m_EncryptionKeyProvider(encryptionKeyProvider) {
    if (!fs::exists(DataDirectory()))
        Files::CreatePrivateFolder(DataDirectory());
}

Files::Path LocalDataStore::DataDirectory() {
    return VLW::FileSystem::Path::Combine(VLW::FileSystem::Application::persistentDataPath,
                                          {std::string(m_DataDirectory)});
}

Files::Path LocalDataStore::FileOf(std::string_view key) {
    std::string name = Bytes::ToBase64(key);
    std::ranges::replace(name, '+', '-');
    std::ranges::replace(name, '/', '_');
    return DataDirectory() / name;
}

void LocalDataStore::DeleteKey(std::string_view key) {
    // Removing a file that does not exist is no error.
    fs::remove(FileOf(key));
}

bool LocalDataStore::HasKey(std::string_view key) {
    const bool exists = fs::exists(FileOf(key));
    Log::Info(fmt::format("LocalDataStore: HasKey [{0}] [{1}]", key, exists ? "True" : "False"));
    return exists;
}

void LocalDataStore::DeleteAll() {
    Log::Info("LocalDataStore: DeleteAll");
    const Files::Path folder = DataDirectory();
    if (!fs::is_directory(folder)) {
        Log::Info("LocalDataStore: DeleteAll: Data directory not found [" + folder.string() + "]");
        return;
    }
    // Sub-folders stay. The file of EncryptionKeyProvider lies in this folder too and goes with
    // the values.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            fs::remove(entry.path());
}

ILocalDataStore::ReadOutcome LocalDataStore::ReadText(std::string_view key, std::string& text) {
    const Files::Path file = FileOf(key);
    std::optional<std::string> bytes;
    try {
        // Has a try block of its own, so that a failed read is not mistaken for damage and the
        // file is kept.
        bytes = Files::ReadIfExists(file);
    } catch (const std::exception& error) {
        Log::Warning(
            fmt::format("LocalDataStore: the value of [{0}] could not be read: {1}", key, error.what()));
        return ReadOutcome::Unreadable;
    }
    if (!bytes)
        return ReadOutcome::Missing;
    try {
        // Unscramble rejects a value shorter than its header; other damage shows up later, if the
        // parser refuses the text.
        text = RepairUtf8(ByteScrambler::Unscramble(*bytes));
        return ReadOutcome::Read;
    } catch (const std::exception&) {
        fs::remove(file);
        return ReadOutcome::Damaged;
    }
}

void LocalDataStore::ReportFailure(std::string_view operation, std::string_view key,
                                   std::string_view fallback, bool isDeleted) {
    Log::Warning(fmt::format(
        "LocalDataStore: {0}: Error trying to get key [{1}]. {2} and returning fallback [{3}]", operation,
        key, isDeleted ? "Deleting file (if possible)" : "Keeping the file", fallback));
}

bool LocalDataStore::GetBool(std::string_view key, bool fallback) {
    return GetParsed<bool>(key, fallback, "GetBool", ParseBool);
}

float LocalDataStore::GetFloat(std::string_view key, float fallback) {
    return GetParsed<float>(key, fallback, "GetFloat", ParseNumber<float>);
}

int LocalDataStore::GetInt(std::string_view key, int fallback) {
    // The caught error goes to the log ahead of the failure line.
    return GetParsed<int>(key, fallback, "GetInt", [](std::string_view text) {
        try {
            return ParseNumber<int>(text);
        } catch (const std::exception& error) {
            // Rethrown so that GetParsed still deletes the value and returns the fallback.
            Log::Warning(error.what());
            throw;
        }
    });
}

// The parser accepts any text, so a value stored by SetInt as 5 comes back as "5".
std::string LocalDataStore::GetString(std::string_view key, std::string_view fallback) {
    return GetParsed<std::string>(key, std::string(fallback), "GetString",
                                  [](std::string_view text) { return std::string(text); });
}

void LocalDataStore::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

void LocalDataStore::SetFloat(std::string_view key, float value) {
    // Gives the shortest text that reads back as the same float.
    SetString(key, fmt::format("{}", value));
}

void LocalDataStore::SetInt(std::string_view key, int value) {
    SetString(key, fmt::format("{}", value));
}

void LocalDataStore::SetString(std::string_view key, std::string_view value) {
    // The pass count goes into the file's header, so true is stored as the bytes 1 and 3 followed
    // by "eruT".
    Files::WriteAtomically(FileOf(key), ByteScrambler::Scramble(value, kPasses));
}

} // namespace Corvanta::Lumora::Crypto
