#pragma once

#include "core/Event.h"
#include "core/Log.h"
#include "devtools/functions/DebugFunction.h"

#include <deque>
#include <mutex>
#include <stdexcept>

namespace Corvanta {

/// Why a console line did not run: an unknown command, or an argument that does not convert.
class ConsoleError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The developer console of development builds: one registry of typed commands, the lines that ran and what
/// they logged, and whether the overlay is open. Components register their commands when they are created
/// and unregister them when they go; the overlay (`DeveloperConsoleView`) only shows this.
///
/// A line is a command's name followed by its arguments, separated by blanks. An argument in double quotes
/// may hold blanks. Each argument converts to its parameter's type, and trailing parameters with a default
/// may be left out.
class DeveloperConsole : public Tracked {
public:
    /// Called before the console opens or closes; returning false keeps it as it is.
    using Hook = std::function<bool()>;

    /// A file that a tool offers for saving: for instance the running game's events.
    struct SaveFile {
        std::string Name;
        std::string Content;
        bool IsJson = false;
    };
    using SaveFileProvider = std::function<std::vector<SaveFile>()>;

    static constexpr size_t kMaxOutputLines = 400;

    DeveloperConsole();

    // The registry. A name is unique across owners; registering it twice throws.
    void Register(const void* owner, std::vector<Debug::DebugFunction> commands);
    void Unregister(const void* owner);
    const Debug::DebugFunction* Find(std::string_view name) const;
    /// By name.
    std::vector<const Debug::DebugFunction*> Commands() const;
    /// "Name (aiCount: int32 = 2, ...)": how the listing spells a command.
    static std::string Signature(const Debug::DebugFunction& command);

    /// Runs a line on the main thread. Throws `ConsoleError` for an unknown command or an argument that does
    /// not convert; what the command itself throws goes to the caller too, after it is printed.
    void Run(std::string_view line);
    /// The line's words: blanks separate them, double quotes hold a word with blanks.
    static std::vector<std::string> SplitLine(std::string_view line);

    /// The lines that ran and what was logged meanwhile, the latest last. Lines logged on other threads
    /// arrive here when this is next asked for.
    const std::deque<std::string>& Output();
    void Print(std::string line);
    void ClearOutput();

    bool IsVisible() const { return m_IsVisible; }
    /// Each asks the hooks first.
    void Show();
    void Hide();

    void AddHooks(const void* owner, Hook beforeOpen, Hook beforeClose);
    void RemoveHooks(const void* owner);

    void AddSaveFileProvider(const void* owner, SaveFileProvider provider);
    void RemoveSaveFileProvider(const void* owner);
    std::vector<SaveFile> SaveFiles() const;

    Event<> OnOutputChanged;
    Event<> OnCommandsChanged;
    Event<bool> OnVisibilityChanged;

private:
    struct Registered {
        const void* Owner;
        Debug::DebugFunction Command;
    };
    struct Hooks {
        const void* Owner;
        Hook BeforeOpen, BeforeClose;
    };

    std::vector<Debug::Value> ConvertArguments(const Debug::DebugFunction& command,
                                               const std::vector<std::string>& words) const;
    void SetVisible(bool isVisible);

    std::vector<Registered> m_Commands;
    std::vector<Hooks> m_Hooks;
    std::vector<std::pair<const void*, SaveFileProvider>> m_SaveFileProviders;
    std::deque<std::string> m_Output;
    std::mutex m_PendingMutex;
    std::vector<std::string> m_Pending; ///< Logged, not yet in the output.
    bool m_IsVisible = false;
    LogListener m_Listener;
};

} // namespace Corvanta
