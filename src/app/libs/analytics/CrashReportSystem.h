#pragma once

#include "core/data/OrderedMap.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvanta::VLW::CrashReport {

/// One crash-report service. No edition has one, so nothing leaves the device.
class ICrashReportHandler {
public:
    using Options = OrderedMap<std::string, std::string>;

    virtual ~ICrashReportHandler() = default;

    virtual void Initialize(const Options& options) = 0;
    virtual void SetUserID(const std::string& userID) = 0;
    virtual void LogException(std::exception_ptr error) = 0;
    virtual void LogMessage(const std::string& message) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

/// Logs each report and passes it to every handler.
class CrashReportSystem {
public:
    void Init(const OrderedMap<std::shared_ptr<ICrashReportHandler>, ICrashReportHandler::Options>&
                  handlersWithInitOptions);

    void SetUserID(const std::string& userID);
    void LogException(std::exception_ptr error);
    void LogMessage(const std::string& message);
    void SetCustomKey(const std::string& key, const std::string& value);

private:
    /// Warns when `Init` has not run.
    bool ReportHandlerInitialized() const;
    void Report(const std::string& line, const std::function<void(ICrashReportHandler&)>& pass);

    std::optional<std::vector<std::shared_ptr<ICrashReportHandler>>> m_CrashReportHandlers;
};

} // namespace Corvanta::VLW::CrashReport
