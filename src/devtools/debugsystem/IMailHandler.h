#pragma once

#include "core/async/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Debugging {

/// How bug reports leave the program: one mail to all recipients, with the files attached.
class IMailHandler : public TaskOwner {
public:
    /// Calls `onCompleted` at its end, whether the mail went or not: with the reason when it did not.
    virtual Task<> SendMail(std::vector<std::string> recipients, std::string subject, std::string message,
                            std::vector<std::string> files,
                            std::function<void(std::optional<std::string> error)> onCompleted) = 0;
};

} // namespace Corvanta::VLW::Debugging
