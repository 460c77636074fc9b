/*
 * Registers a listener that copies each logged text into lists by level.
 */
#pragma once

#include "core/Log.h"

#include <string>
#include <vector>

namespace Corvanta {

/// Collects what is logged while it lives.
struct LogCapture {
    // Declared ahead of the listener that writes to them, so they are built before it and
    // destroyed after it.
    std::vector<std::string> Lines, Warnings, Errors, Mistakes;

private:
    LogListener m_Listener{[this](LogLevel level, std::string_view text) {
        Lines.emplace_back(text);
        if (level != LogLevel::Info)
            (level == LogLevel::Warning ? Warnings
             : level == LogLevel::Error ? Errors
                                        : Mistakes)
                .emplace_back(text);
    }};
};

} // namespace Corvanta
