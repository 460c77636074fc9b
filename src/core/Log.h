#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Corvanta {

/// `Mistake` is for slips that would otherwise pass in silence: an unknown binding id, a missing
/// term, asset or sound, a template's warning. Any one of them fails a whole-application test.
enum class LogLevel { Info, Warning, Error, Mistake };

/// The process's log. It goes to standard error while enabled, and to its listeners always.
/// Any thread may write.
namespace Log {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Mistake(std::string_view text);
void Exception(std::exception_ptr exception);

bool IsEnabled();
void SetEnabled(bool isEnabled);
/// Whether a line written now goes anywhere, to standard error or to a listener: a line that costs
/// something to make, on a path that runs often, is made only then.
bool IsHeard();

/// Runs `function`, and logs what it throws in place of passing it on.
void Catching(const std::function<void()>& function);

/// While one lives, what this thread writes goes nowhere, and `IsHeard` says so: for code whose lines
/// belong to another program's log, as the game's rules are when the server runs them.
class Muted {
public:
    Muted();
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;
    ~Muted();
};

} // namespace Log

/// Hears every line for as long as it lives: one line at a time, on the thread that wrote it.
class LogListener {
public:
    using Function = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Function function);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Function m_Function;
};

/// The exception's own message.
std::string MessageOf(std::exception_ptr exception);

} // namespace Corvanta
