#include "core/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Corvanta {
namespace {

struct Outputs {
    std::recursive_mutex Mutex;
    std::vector<const LogListener::Function*> Listeners;
    std::atomic<bool> IsEnabled = true;
    std::atomic<size_t> ListenerCount = 0;
};

// Never destroyed: the destructors of other statics may still log.
Outputs& TheOutputs() {
    static auto* outputs = new Outputs;
    return *outputs;
}

thread_local int t_Muted = 0;

void Write(LogLevel level, std::string_view prefix, std::string_view text) {
    if (t_Muted > 0)
        return;
    auto& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.Mutex);
    if (outputs.IsEnabled)
        std::fputs(fmt::format("{0}{1}\n", prefix, text).c_str(), stderr);
    for (size_t i = 0; i < outputs.Listeners.size(); ++i)
        (*outputs.Listeners[i])(level, text);
}

} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, "", text);
}

void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, "warning: ", text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, "error: ", text);
}

void Log::Mistake(std::string_view text) {
    Write(LogLevel::Mistake, "mistake: ", text);
}

void Log::Exception(std::exception_ptr exception) {
    Error("Exception: " + MessageOf(exception));
}

bool Log::IsEnabled() {
    return TheOutputs().IsEnabled;
}

void Log::SetEnabled(bool isEnabled) {
    TheOutputs().IsEnabled = isEnabled;
}

bool Log::IsHeard() {
    return t_Muted == 0 && (TheOutputs().IsEnabled || TheOutputs().ListenerCount > 0);
}

Log::Muted::Muted() {
    ++t_Muted;
}

Log::Muted::~Muted() {
    --t_Muted;
}

void Log::Catching(const std::function<void()>& function) {
    try {
        function();
    } catch (...) {
        Exception(std::current_exception());
    }
}

LogListener::LogListener(Function function) : m_Function(std::move(function)) {
    const std::scoped_lock lock(TheOutputs().Mutex);
    TheOutputs().Listeners.push_back(&m_Function);
    TheOutputs().ListenerCount = TheOutputs().Listeners.size();
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheOutputs().Mutex);
    std::erase(TheOutputs().Listeners, &m_Function);
    TheOutputs().ListenerCount = TheOutputs().Listeners.size();
}

std::string MessageOf(std::exception_ptr exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

} // namespace Corvanta
