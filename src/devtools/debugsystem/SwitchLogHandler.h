#pragma once

#include "devtools/debugsystem/ILogHandler.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Corvanta::VLW::Debugging {

/// The interface of a host's own log handler: the line's type, the object it is about (empty for none),
/// the format and its arguments; and an exception with its object.
class IEngineLogHandler {
public:
    virtual ~IEngineLogHandler() = default;

    virtual void LogFormat(EngineLogType type, std::string_view context, std::string_view format,
                           const std::vector<std::string>& args) = 0;
    virtual void LogException(std::exception_ptr exception, std::string_view context) = 0;
};

/// Wraps a host's log handler so that each formatted line starts with the local date and time, for hosts
/// whose own log has none. Exceptions pass unchanged. Nothing in this program installs one; a host puts
/// it in place of its handler, which it captures here.
class SwitchLogHandler : public IEngineLogHandler {
public:
    explicit SwitchLogHandler(std::shared_ptr<IEngineLogHandler> defaultLogHandler);

    void LogFormat(EngineLogType type, std::string_view context, std::string_view format,
                   const std::vector<std::string>& args) override;
    void LogException(std::exception_ptr exception, std::string_view context) override;

private:
    std::shared_ptr<IEngineLogHandler> m_DefaultLogHandler;
};

} // namespace Corvanta::VLW::Debugging
