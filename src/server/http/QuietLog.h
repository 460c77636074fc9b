#pragma once

#include <functional>
#include <string_view>

namespace Corvanta::Server {

/// The services' error log, which no caller can use to fill the disk: a text that was written less than
/// a minute ago is only counted, and the count goes out with its next line. Any thread may write.
namespace QuietLog {

void Error(std::string_view text);

/// Runs `function`, and logs what it throws in place of passing it on.
void Catching(const std::function<void()>& function);

} // namespace QuietLog
} // namespace Corvanta::Server
