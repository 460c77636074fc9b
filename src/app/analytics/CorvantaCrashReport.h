#pragma once

#include "app/libs/analytics/CrashReportSystem.h"

namespace Corvanta {

/// Where the game reports what should not have happened. While it is off, only exceptions are logged.
class CorvantaCrashReport {
public:
    void Init(bool isEnabled);

    void SetUserID(const std::string& userID);
    void SetCustomKey(const std::string& key, const std::string& value);
    void LogException(const std::string& message);
    void LogException(std::exception_ptr error);
    void LogMessage(const std::string& message);
    void LogMessages(const std::vector<std::string>& messages);

private:
    std::optional<VLW::CrashReport::CrashReportSystem> m_System;
};

} // namespace Corvanta
