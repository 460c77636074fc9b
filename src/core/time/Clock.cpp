/*
 * Keeps two kinds of time. `Clock` reads the system's steady and UTC clocks through adjustable
 * offsets, under one mutex, and can hold or shift them. `Time` is frame time: it moves only when
 * `BeginFrame` is given a length, and its getters report that frame until the next call. `Time`
 * takes no lock and does not read `Clock`.
 */
#include "core/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace Corvanta {
namespace {

/// One of the system's clocks, shifted and perhaps held.
template <typename Source>
class AdjustableClock {
public:
    explicit AdjustableClock(TimeSpan offset) : m_Offset(offset) {}

    static TimeSpan ReadSource() {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
        return {std::chrono::duration_cast<Ticks>(Source::now().time_since_epoch()).count()};
    }

    TimeSpan Now() const { return (m_HeldAt ? *m_HeldAt : ReadSource()) + m_Offset; }
    bool IsHeld() const { return m_HeldAt.has_value(); }
    void Advance(TimeSpan span) { m_Offset += span; }

    // Keeps `Now` continuous by moving the difference into the offset. Held at 100 and released
    // when the source reads 130, the offset drops by 30, so the clock goes on from 100. Repeating
    // a hold changes nothing.
    void SetHeld(bool isHeld) {
        const TimeSpan source = ReadSource();
        m_Offset += m_HeldAt.value_or(source) - source;
        m_HeldAt = isHeld ? std::optional(source) : std::nullopt;
    }

private:
    TimeSpan m_Offset;
    std::optional<TimeSpan> m_HeldAt;
};

using SteadyClock = AdjustableClock<std::chrono::steady_clock>;

// Not recursive: code that holds it must use the clock objects directly, not `Clock`'s methods.
std::mutex s_Mutex;
// Starts at minus the present reading, so that it counts from about zero.
SteadyClock s_Steady(-SteadyClock::ReadSource());
AdjustableClock<std::chrono::system_clock> s_Utc({DateTime::UnixEpoch().Ticks});

struct {
    TimeSpan Length, ScaledLength, SinceStartup;
    int64_t Count = 0;
    float Scale = 1;
} s_Frame;

} // namespace

DateTime Clock::UtcNow() {
    const std::scoped_lock lock(s_Mutex);
    return DateTime::Min() + s_Utc.Now();
}

TimeSpan Clock::SinceStartup() {
    const std::scoped_lock lock(s_Mutex);
    return s_Steady.Now();
}

void Clock::SetHeld(bool isHeld) {
    const std::scoped_lock lock(s_Mutex);
    // Both change under one lock, so no thread sees one held and the other running, and `IsHeld`
    // need ask only one.
    s_Steady.SetHeld(isHeld);
    s_Utc.SetHeld(isHeld);
}

bool Clock::IsHeld() {
    const std::scoped_lock lock(s_Mutex);
    return s_Steady.IsHeld();
}

void Clock::Advance(TimeSpan span) {
    const std::scoped_lock lock(s_Mutex);
    s_Steady.Advance(span);
    s_Utc.Advance(span);
}

void Clock::SetUtcNow(DateTime now) {
    const std::scoped_lock lock(s_Mutex);
    // Shifts UTC by the difference, held or not; the steady clock does not jump.
    s_Utc.Advance(TimeSpan{now.Ticks} - s_Utc.Now());
}

float Time::DeltaTime() {
    return float(s_Frame.ScaledLength.TotalSeconds());
}

float Time::UnscaledDeltaTime() {
    return float(s_Frame.Length.TotalSeconds());
}

TimeSpan Time::SinceStartup() {
    return s_Frame.SinceStartup;
}

// Scaled time, unlike `Clock::SinceStartup`. A float grows coarse: past 131072 seconds its steps
// are 1/64 second.
float Time::Now() {
    return float(s_Frame.SinceStartup.TotalSeconds());
}

int64_t Time::FrameCount() {
    return s_Frame.Count;
}

float Time::Scale() {
    return s_Frame.Scale;
}

// Takes effect at the next `BeginFrame`. Negative scales become 0, which stops scaled time while
// frames still count.
void Time::SetScale(float scale) {
    s_Frame.Scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(TimeSpan length) {
    s_Frame.Length = length;
    // A frame of 20 ms at scale 0.5 adds 10 ms to `SinceStartup`.
    s_Frame.ScaledLength = length * s_Frame.Scale;
    s_Frame.SinceStartup += s_Frame.ScaledLength;
    ++s_Frame.Count;
}

void Time::Reset() {
    // Also puts the scale back to 1.
    s_Frame = {};
}

} // namespace Corvanta
