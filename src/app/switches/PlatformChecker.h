/*
 * Answers platform questions by reading one field of Edition::Current() per call. No answer is
 * worked out from another, so broad and narrow switches agree only if the edition's fields do.
 */
#pragma once

#include "app/switches/Edition.h"

namespace Corvanta {

/// The platform switches of the running edition.
struct PlatformChecker {
    static bool IsAndroid() { return Edition::Current().IsAndroid; }
    static bool IsMobile() { return Edition::Current().IsMobile; }
    static bool IsIos() { return Edition::Current().IsIos; }
    static bool IsConsole() { return Edition::Current().IsConsole; }
    static bool IsPs() { return Edition::Current().IsPs; }
    static bool IsPs4() { return Edition::Current().IsPs4; }
    static bool IsPs5() { return Edition::Current().IsPs5; }
    // Has a field of its own instead of combining IsPs() and IsGameCoreEnabled(), so a change to
    // either leaves this one as it was.
    static bool IsPsOrGameCore() { return Edition::Current().IsPsOrGameCore; }
    static bool IsGameCoreEnabled() { return Edition::Current().IsGameCoreEnabled; }
    static bool IsSwitch() { return Edition::Current().IsSwitch; }
    static bool IsStandalone() { return Edition::Current().IsStandalone; }
    static bool IsWebGL() { return Edition::Current().IsWebGL; }
    static bool IsEditor() { return Edition::Current().IsEditor; }
};

} // namespace Corvanta
