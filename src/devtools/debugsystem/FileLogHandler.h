#pragma once

#include "devtools/debugsystem/ILogHandler.h"

namespace Corvanta::VLW::Debugging {

/// Writes the session log, every line as it comes, and the structured errors file: a JSON list of the first
/// `MAX_ERRORS_FOR_JSON` errors and exceptions. While paused it still records errors, so that a bug report
/// being sent cannot hide one.
class FileLogHandler : public ILogHandler {
public:
    static constexpr int MAX_ERRORS_FOR_JSON = 100;

    /// Names both files after the product and the time.
    explicit FileLogHandler(std::string_view productName);

    std::string_view TypeName() const override { return "VLW.Debugging.FileLogHandler"; }
    const std::string& Filename() const { return m_Filename; }
    const std::string& ErrorsFilename() const { return m_ErrorsFilename; }

    void Log(std::string_view log, std::string_view stack, EngineLogType type) override;
    void Log(std::string_view log, std::string_view stack, std::string_view type) override;
    void OnEnabled(std::string_view, bool) override {}
    void Update() override {}
    void Pause(bool pause) override { m_Paused = pause; }

private:
    void AddErrorRecord(std::string_view log, std::string_view stack, EngineLogType type);

    std::string m_Filename, m_ErrorsFilename;
    bool m_Paused = false;
    int m_NumErrorsAndExceptions = 0;
};

} // namespace Corvanta::VLW::Debugging
