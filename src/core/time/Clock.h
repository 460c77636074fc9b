#pragma once

#include "core/time/DateTime.h"

namespace Corvanta {

/// Real time and UTC. Nothing else reads the system's clocks, so a test can hold and step these.
/// Any thread may use it.
namespace Clock {

DateTime UtcNow();

/// Never goes back, whatever happens to the system's date.
TimeSpan SinceStartup();

/// While held, time passes only through `Advance`. On release it runs on from where it stands.
void SetHeld(bool isHeld);
bool IsHeld();
void Advance(TimeSpan span);
void SetUtcNow(DateTime now);

} // namespace Clock

/// The time of the current frame: it stands still within one. Main thread only.
namespace Time {

/// Seconds since the last frame, following the time scale.
float DeltaTime();
float UnscaledDeltaTime();

/// The sum of all scaled frame times, as a span and in seconds.
TimeSpan SinceStartup();
float Now();

int64_t FrameCount();

float Scale();
void SetScale(float scale);

void BeginFrame(TimeSpan length);
void Reset();

} // namespace Time
} // namespace Corvanta
