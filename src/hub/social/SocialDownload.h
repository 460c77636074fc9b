#pragma once

#include "core/Log.h"
#include "core/async/Task.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// Waits for a download of the social managers. A failure leaves nothing to show, and the next login asks
/// again, so it is only logged.
template <typename Result>
Task<> AwaitSocialDownload(TaskOwner& /*owner*/, Task<Result> request, std::string what) {
    try {
        co_await std::move(request);
    } catch (const std::exception& exception) {
        Log::Warning(fmt::format("Hub: {0} download failed: {1}", what, exception.what()));
    }
}

} // namespace Corvanta::VLW::Hub
