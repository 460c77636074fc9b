/*
 * Gives each distinct text a number through one table for the whole process. Making a name looks
 * its text up under a lock and learns it if it is new; reading the text back goes straight from
 * the number to a slot in a block. The JSON form passes through the same two ways.
 */
#include "rules/Name.h"

#include "core/data/Json.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <unordered_map>

namespace Corvanta {
namespace {

/// The texts, in blocks that never move, so that a text is read without a lock: a name reaches another
/// thread only with what holds it, after its text was written.
class Texts {
public:
    // The empty text is learnt before any other, so it gets number 0, which `Name` counts on.
    Texts() { Learn(""); }

    std::optional<uint32_t> Find(std::string_view text) const {
        const std::scoped_lock lock(m_Mutex);
        const auto found = m_Numbers.find(text);
        return found == m_Numbers.end() ? std::nullopt : std::optional(found->second);
    }

    uint32_t NumberOf(std::string_view text) {
        const std::scoped_lock lock(m_Mutex);
        if (const auto found = m_Numbers.find(text); found != m_Numbers.end())
            return found->second;
        // Only a new text gets this far, so the limits in `Learn` never refuse a known one.
        return Learn(text);
    }

    const std::string& Text(uint32_t number) const {
        // Number 2500 is slot 452 of block 2. The acquire pairs with the release in `Learn`:
        // whoever sees the block also sees its strings constructed.
        return m_Blocks[number / kBlockSize].load(std::memory_order_acquire)[number % kBlockSize];
    }

private:
    static constexpr uint32_t kBlockSize = 1024;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>()(text);
        }
    };

    // The caller holds the mutex, except in the constructor, when no other thread can reach the
    // table yet. Both limits are checked before anything changes, so a refusal uses up no number.
    uint32_t Learn(std::string_view text) {
        if (text.size() > Name::kLongestText)
            throw std::length_error(fmt::format("The id \"{0}…\" is longer than {1} bytes",
                                                text.substr(0, 64), Name::kLongestText));
        if (m_Count == Name::kMostTexts)
            throw std::length_error(fmt::format("No room for the id \"{0}\": {1} ids are known already",
                                                text.substr(0, 64), Name::kMostTexts));
        const uint32_t number = m_Count;
        // Relaxed is enough here, since blocks are stored only under the mutex.
        std::string* block = m_Blocks[number / kBlockSize].load(std::memory_order_relaxed);
        if (!block) {
            block = new std::string[kBlockSize];
            m_Blocks[number / kBlockSize].store(block, std::memory_order_release);
        }
        std::string& stored = block[number % kBlockSize];
        stored = text;
        // The key is a view of the stored string, not of the caller's text, which may be gone
        // after the call. So the slot must be filled first and never changed afterwards.
        m_Numbers.emplace(std::string_view(stored), number);
        ++m_Count;
        return number;
    }

    mutable std::mutex m_Mutex;
    std::unordered_map<std::string_view, uint32_t, Hash, std::equal_to<>> m_Numbers;
    std::array<std::atomic<std::string*>, Name::kMostTexts / kBlockSize> m_Blocks{};
    uint32_t m_Count = 0;
};

// Never destroyed: names outlive every other static.
Texts& AllTexts() {
    static auto* texts = new Texts();
    return *texts;
}

} // namespace

Name::Name(std::string_view text) : m_Number(text.empty() ? 0 : AllTexts().NumberOf(text)) {}

std::optional<Name> Name::Find(std::string_view text) {
    const auto number = AllTexts().Find(text);
    return number ? std::optional(Name(*number, nullptr)) : std::nullopt;
}

const std::string& Name::Text() const {
    return AllTexts().Text(m_Number);
}

std::ostream& operator<<(std::ostream& stream, Name name) {
    return stream << name.Text();
}

Json::Value Name::ToJson(const Json::Options& options) const {
    // The number would mean nothing elsewhere: it depends on the order in which this process met
    // its texts.
    return Json::ToValue(Text(), options);
}

Name Name::FromJson(const Json::Value& value, const Json::Options& options) {
    const auto text = Json::FromValue<std::string>(value, options);
    try {
        return Name(text);
    } catch (const std::length_error& refused) {
        throw Json::Exception(refused.what());
    }
}

} // namespace Corvanta
