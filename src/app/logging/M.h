#pragma once

#include "core/data/Strings.h"
#include "core/io/IStoredSettings.h"

#include <string>
#include <string_view>

namespace Corvanta::VLW::Debugging {

/// The channel logger. A channel is usually the caller's class name, perhaps with sub-channels after
/// dots; it starts switched on, and its state survives a restart. Any thread may log, but only the one
/// that called `Init` stores channel states.
class M {
public:
    /// Loads the stored channel states. With no `settings` they last for this run only.
    static void Init(IStoredSettings* settings = nullptr);

    /// Back to the state before `Init`. Call it before the settings go away.
    static void Reset();

    static void EnableChannel(std::string_view channel, bool enable);

    /// With `checkParents`, "A.B" is on only while "A" is too.
    static bool ChannelIsEnabled(std::string_view channel, bool checkParents = true);

    static std::string BuildMessage(std::string_view message, std::string_view channel);

    static void Log(std::string_view channel, std::string_view message);
    static void LogWarning(std::string_view channel, std::string_view message);
    static void LogError(std::string_view channel, std::string_view message);

    template <typename... Args>
    static void LogF(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        Log(channel, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarningF(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(channel, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogErrorF(std::string_view channel, fmt::format_string<Args...> format, Args&&... args) {
        LogError(channel, fmt::format(format, std::forward<Args>(args)...));
    }

    // Set these at start-up, before other threads log.
    static inline bool LogsEnabled = true;
    static inline bool DisabledChannelsSuppressErrors = false;
    static inline bool DisabledChannelsSuppressWarnings = false;
    static inline std::string StoredSettingsKey = "vlw_channels";
};

} // namespace Corvanta::VLW::Debugging

namespace Corvanta {
using VLW::Debugging::M;
}
