/*
 * Decides by channel whether a message reaches the core log, and remembers the channels' states.
 * `s_Channels` holds the states in use; the settings hold a copy as one joined string, which
 * `Init` loads and `Store` updates entry by entry. A channel is registered, switched on, the first
 * time it is asked about. One mutex guards the shared state.
 */
#include "app/logging/M.h"

#include "core/Log.h"

#include <map>
#include <mutex>
#include <thread>

namespace Corvanta::VLW::Debugging {
namespace {

constexpr std::string_view PREFS_ARRAY_SEPARATOR = "##||##";

// Recursive, because `ChannelIsEnabled` calls `EnableChannel` and itself while it holds the lock.
std::recursive_mutex s_Mutex;
// `std::less<>` allows look-ups by `std::string_view` without building a string.
std::map<std::string, bool, std::less<>> s_Channels;
IStoredSettings* s_Settings = nullptr;
std::thread::id s_MainThreadId;
bool s_Initialized = false;

/// Each entry is "name:1" or "name:0".
std::vector<std::string> StoredEntries() {
    const auto stored = s_Settings ? s_Settings->Get(M::StoredSettingsKey) : std::nullopt;
    return stored ? Strings::Split(*stored, PREFS_ARRAY_SEPARATOR) : std::vector<std::string>();
}

void Store(std::string_view channel, bool isEnabled) {
    // On other threads a change reaches only `s_Channels` and lasts until the next `Init` or
    // `Reset`.
    if (!s_Settings || std::this_thread::get_id() != s_MainThreadId)
        return;

    // `:d` prints the bool as a digit, giving for example "Lobby:1".
    const auto updated = fmt::format("{0}:{1:d}", channel, isEnabled);
    auto entries = StoredEntries();
    bool isListed = false;
    for (auto& entry : entries) {
        if (const auto parts = Strings::Split(entry, ":"); parts.size() == 2 && parts[0] == channel) {
            entry = updated;
            isListed = true;
        }
    }
    if (!isListed)
        entries.push_back(updated);
    s_Settings->Set(M::StoredSettingsKey, Strings::Join(entries, PREFS_ARRAY_SEPARATOR));
}

void Write(void (*write)(std::string_view), std::string_view channel, std::string_view message,
           bool needsEnabledChannel) {
    // A missing `Init` only adds this warning; the message itself is still handled below. The lock
    // ends with this `if`, so the message is written without it.
    if (const std::scoped_lock lock(s_Mutex); !s_Initialized)
        Log::Warning("[VLWLogger] Logger not initialized! The application should call VLWLogger.M.Init() "
                     "before any Debug logs are fired!");
    // `ChannelIsEnabled` stands first so that a channel is registered even by a warning or error
    // that would be written anyway.
    if (M::LogsEnabled && (M::ChannelIsEnabled(channel) || !needsEnabledChannel))
        write(M::BuildMessage(message, channel));
}

} // namespace

void M::Init(IStoredSettings* settings) {
    const std::scoped_lock lock(s_Mutex);
    // Must be set before `StoredEntries` is called, which reads from it. The thread is noted here
    // too, as the one allowed to store.
    s_Settings = settings;
    s_MainThreadId = std::this_thread::get_id();
    s_Channels.clear();
    // Entries that do not split into exactly two parts are skipped, and any state other than "1"
    // counts as off.
    for (const auto& entry : StoredEntries())
        if (const auto parts = Strings::Split(entry, ":"); parts.size() == 2)
            s_Channels[parts[0]] = parts[1] == "1";
    s_Initialized = true;
}

void M::Reset() {
    const std::scoped_lock lock(s_Mutex);
    s_Settings = nullptr;
    s_Channels.clear();
    s_Initialized = false;
}

void M::EnableChannel(std::string_view channel, bool enable) {
    const std::scoped_lock lock(s_Mutex);
    s_Channels[std::string(channel)] = enable;
    Store(channel, enable);
}

bool M::ChannelIsEnabled(std::string_view channel, bool checkParents) {
    const std::scoped_lock lock(s_Mutex);
    if (!s_Channels.contains(channel))
        EnableChannel(channel, true);
    // For "A.B.C" this asks about "A", then "A.B". Passing false keeps each of those calls from
    // walking the same parents again. Parents not seen before are registered as well.
    for (size_t dot = channel.find('.'); checkParents && dot != channel.npos;
         dot = channel.find('.', dot + 1))
        if (!ChannelIsEnabled(channel.substr(0, dot), false))
            return false;
    // The entry exists, since it was added above if need be and the lock has been held since.
    return s_Channels.find(channel)->second;
}

std::string M::BuildMessage(std::string_view message, std::string_view channel) {
    return channel.empty() ? std::string(message) : fmt::format("[{0}] {1}", channel, message);
}

void M::Log(std::string_view channel, std::string_view message) {
    Write(Log::Info, channel, message, true);
}

void M::LogWarning(std::string_view channel, std::string_view message) {
    Write(Log::Warning, channel, message, DisabledChannelsSuppressWarnings);
}

void M::LogError(std::string_view channel, std::string_view message) {
    Write(Log::Error, channel, message, DisabledChannelsSuppressErrors);
}

} // namespace Corvanta::VLW::Debugging
