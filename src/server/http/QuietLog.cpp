/*
 * Writes an error text at most once a minute and counts its repeats in between. One table, shared
 * by all threads, holds when each text was last written and how many repeats wait; `Error` decides
 * under its lock and writes after releasing it.
 */
#include "server/http/QuietLog.h"

#include "core/Log.h"
#include "core/time/Clock.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <string>

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kQuietSpan = TimeSpan::FromMinutes(1);
// Texts may hold what a caller sent, so there may be any number of them: past this many, the rest
// share one count.
constexpr size_t kMaxTexts = 256;
constexpr std::string_view kOthers = "Other errors";

struct Repeats {
    TimeSpan LastWritten;
    int64_t Unwritten = 0;
};

struct Tally {
    std::mutex Mutex;
    std::map<std::string, Repeats, std::less<>> ByText;
};

Tally& TheTally() {
    static Tally tally;
    return tally;
}

} // namespace

void QuietLog::Error(std::string_view text) {
    auto& tally = TheTally();
    const TimeSpan now = Clock::SinceStartup();
    int64_t unwritten = 0;
    {
        const std::scoped_lock lock(tally.Mutex);
        // A full table first drops the entries whose minute has passed. If it is still full, the
        // text counts under `kOthers`, which may itself be one entry more, so the table never
        // passes 257.
        if (tally.ByText.size() >= kMaxTexts && !tally.ByText.contains(text)) {
            std::erase_if(tally.ByText,
                          [&](const auto& entry) { return entry.second.LastWritten + kQuietSpan <= now; });
            if (tally.ByText.size() >= kMaxTexts)
                text = kOthers;
        }
        auto [entry, isNew] = tally.ByText.try_emplace(std::string(text), Repeats{now});
        Repeats& repeats = entry->second;
        // A new entry already carries `now`, so without `isNew` its first line would be held back.
        // A text written at 10 s and repeated at 30 s and 50 s is only counted; at 70 s it goes
        // out with "and 2 more times".
        if (!isNew && now < repeats.LastWritten + kQuietSpan) {
            ++repeats.Unwritten;
            return;
        }
        repeats.LastWritten = now;
        unwritten = std::exchange(repeats.Unwritten, 0);
    }
    Log::Error(unwritten == 0
                   ? std::string(text)
                   : fmt::format("{0} (and {1} more times since it was last written)", text, unwritten));
}

void QuietLog::Catching(const std::function<void()>& function) {
    try {
        function();
    } catch (...) {
        Error("Exception: " + MessageOf(std::current_exception()));
    }
}

} // namespace Corvanta::Server
