/*
 * Holds the console's commands, output and visibility, apart from any drawing. Log lines from the
 * listener wait in m_Pending under a mutex until Output() moves them to m_Output; nothing else
 * here is locked, so all other calls belong on one thread. Run splits a line into words, finds the
 * command, converts the arguments and invokes it. Commands, hooks and save file providers are each
 * stored with an owner pointer, which is the key for removing them.
 */
#include "devtools/console/DeveloperConsole.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvanta {
namespace {

// Any level other than Info and Warning counts as an error.
const char* LevelPrefix(LogLevel level) {
    return level == LogLevel::Info ? "" : level == LogLevel::Warning ? "Warning: " : "Error: ";
}

} // namespace

DeveloperConsole::DeveloperConsole()
    : m_Listener([this](LogLevel level, std::string_view text) {
          // The line is only queued, so logging neither touches m_Output nor fires OnOutputChanged
          // on the logging thread.
          const std::scoped_lock lock(m_PendingMutex);
          m_Pending.push_back(fmt::format("{0}{1}", LevelPrefix(level), text));
      }) {}

void DeveloperConsole::Register(const void* owner, std::vector<Debug::DebugFunction> commands) {
    for (auto& command : commands) {
        // Names are unique across all owners, because Find goes by name alone. Commands earlier in
        // the same list count too.
        if (Find(command.Name))
            throw std::logic_error(fmt::format("The console already has a command \"{0}\"", command.Name));
        m_Commands.push_back({owner, std::move(command)});
    }
    OnCommandsChanged();
}

void DeveloperConsole::Unregister(const void* owner) {
    if (std::erase_if(m_Commands, [&](const Registered& entry) { return entry.Owner == owner; }) > 0)
        OnCommandsChanged();
}

// Matches the exact name and gives null when there is none. The pointer leads into m_Commands, so
// do not keep it across Register or Unregister.
const Debug::DebugFunction* DeveloperConsole::Find(std::string_view name) const {
    const auto* found =
        FindIf(m_Commands, [&](const Registered& entry) { return entry.Command.Name == name; });
    return found ? &found->Command : nullptr;
}

std::vector<const Debug::DebugFunction*> DeveloperConsole::Commands() const {
    std::vector<const Debug::DebugFunction*> commands;
    for (const auto& entry : m_Commands)
        commands.push_back(&entry.Command);
    std::ranges::sort(commands, {}, &Debug::DebugFunction::Name);
    return commands;
}

// An enum lists its choices in place of its type, as in "Spawn (mode: Easy|Hard)"; a command
// without parameters is just its name.
std::string DeveloperConsole::Signature(const Debug::DebugFunction& command) {
    std::vector<std::string> parameters;
    for (const auto& parameter : command.Parameters) {
        const bool isEnum = parameter.Type.Kind == Debug::ParameterKind::Enum;
        std::string text =
            fmt::format("{0}: {1}", parameter.Name,
                        isEnum ? Strings::Join(parameter.Type.EnumNames, "|") : parameter.Type.FullName);
        if (parameter.Default)
            text += " = " + Debug::ToText(*parameter.Default, parameter.Type);
        parameters.push_back(std::move(text));
    }
    return parameters.empty() ? command.Name
                              : fmt::format("{0} ({1})", command.Name, Strings::Join(parameters, ", "));
}

std::vector<std::string> DeveloperConsole::SplitLine(std::string_view line) {
    std::vector<std::string> words;
    // Empty optional means no word has begun, which differs from a word that is empty.
    std::optional<std::string> word;
    bool isQuoted = false;
    for (const char c : line) {
        if (c == '"') {
            isQuoted = !isQuoted;
            // A quote starts a word even if nothing follows, so "" passes an empty argument.
            // Quotes inside a word only shield blanks: a"b c"d is the one word ab cd. An unclosed
            // quote runs to the end of the line.
            word.emplace(word.value_or(""));
        } else if (!isQuoted && (c == ' ' || c == '\t')) {
            if (word)
                words.push_back(*std::exchange(word, std::nullopt));
        } else {
            word = word.value_or("") + c;
        }
    }
    if (word)
        words.push_back(*word);
    return words;
}

std::vector<Debug::Value> DeveloperConsole::ConvertArguments(const Debug::DebugFunction& command,
                                                             const std::vector<std::string>& words) const {
    const auto& parameters = command.Parameters;
    // The first word is the command's name, so words must not be empty or this would wrap around;
    // Run returns early in that case.
    const size_t given = words.size() - 1;
    if (given > parameters.size())
        throw ConsoleError(fmt::format("{0} takes at most {1} arguments: {2}", command.Name,
                                       parameters.size(), Signature(command)));
    std::vector<Debug::Value> values;
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& parameter = parameters[i];
        // Arguments go by position, so only trailing ones can be left out. With two parameters and
        // one word after the name, given is 1 and the second parameter takes its default.
        if (i >= given) {
            if (!parameter.Default)
                throw ConsoleError(fmt::format("{0} needs its argument {1}: {2}", command.Name,
                                               parameter.Name, Signature(command)));
            values.push_back(*parameter.Default);
            continue;
        }
        const auto value = Debug::ConvertObjectToType(words[i + 1], parameter.Type);
        if (!value)
            throw ConsoleError(fmt::format("Cannot convert \"{0}\" to {1} for the argument {2} of {3}",
                                           words[i + 1], parameter.Type.FullName, parameter.Name,
                                           command.Name));
        values.push_back(*value);
    }
    return values;
}

void DeveloperConsole::Run(std::string_view line) {
    Output(); // What was logged before belongs above the line.
    const auto words = SplitLine(line);
    if (words.empty())
        return;
    // Echoed before the lookup, so that an error appears beneath the line that caused it.
    Print("> " + std::string(Strings::Trim(line)));
    try {
        const auto* command = Find(words.front());
        if (!command)
            throw ConsoleError(fmt::format("There is no command \"{0}\"", words.front()));
        // All arguments are converted before the call, so a bad one means the command does not run
        // at all.
        const auto arguments = ConvertArguments(*command, words);
        // A copy, since the command may unregister itself and so free its description.
        const auto invoke = command->Invoke;
        invoke(arguments);
    } catch (const std::exception& error) {
        // Brings in what the command logged before it failed, so the error stands below it. The
        // exception then goes on to the caller.
        Output();
        Print(fmt::format("Error: {0}", error.what()));
        throw;
    }
}

const std::deque<std::string>& DeveloperConsole::Output() {
    std::vector<std::string> pending;
    {
        const std::scoped_lock lock(m_PendingMutex);
        // Swapped out under the lock but printed after it is released: Print fires
        // OnOutputChanged, and a handler that logs would come back to the listener, which takes
        // the same mutex.
        pending.swap(m_Pending);
    }
    for (auto& line : pending)
        Print(std::move(line));
    return m_Output;
}

void DeveloperConsole::Print(std::string line) {
    m_Output.push_back(std::move(line));
    // The oldest lines go first once the limit is passed.
    while (m_Output.size() > kMaxOutputLines)
        m_Output.pop_front();
    OnOutputChanged();
}

void DeveloperConsole::ClearOutput() {
    // Pulls in waiting lines first, or they would turn up after the clearing.
    Output();
    m_Output.clear();
    OnOutputChanged();
}

void DeveloperConsole::Show() {
    SetVisible(true);
}

void DeveloperConsole::Hide() {
    SetVisible(false);
}

void DeveloperConsole::SetVisible(bool isVisible) {
    // Hooks run only for a real change, so showing a visible console does nothing.
    if (isVisible == m_IsVisible)
        return;
    // Every hook hears of it, even after one has said no.
    bool isAllowed = true;
    // Walks a copy, so a hook may add or remove hooks while it runs. An empty hook counts as
    // consent.
    for (const auto& hooks : std::vector(m_Hooks)) {
        const Hook& hook = isVisible ? hooks.BeforeOpen : hooks.BeforeClose;
        if (hook && !hook())
            isAllowed = false;
    }
    if (!isAllowed)
        return;
    // Set before the event, so its handlers already see the new state.
    m_IsVisible = isVisible;
    OnVisibilityChanged(isVisible);
}

void DeveloperConsole::AddHooks(const void* owner, Hook beforeOpen, Hook beforeClose) {
    m_Hooks.push_back({owner, std::move(beforeOpen), std::move(beforeClose)});
}

// Owners call this before they go away, as ConsoleEnableViaButton does in OnDestroyed; it drops
// every pair the owner added.
void DeveloperConsole::RemoveHooks(const void* owner) {
    std::erase_if(m_Hooks, [&](const Hooks& hooks) { return hooks.Owner == owner; });
}

void DeveloperConsole::AddSaveFileProvider(const void* owner, SaveFileProvider provider) {
    m_SaveFileProviders.emplace_back(owner, std::move(provider));
}

void DeveloperConsole::RemoveSaveFileProvider(const void* owner) {
    std::erase_if(m_SaveFileProviders, [&](const auto& entry) { return entry.first == owner; });
}

// Asks each provider anew on every call and keeps the order in which they were added, without
// sorting or removing duplicates.
std::vector<DeveloperConsole::SaveFile> DeveloperConsole::SaveFiles() const {
    std::vector<SaveFile> files;
    for (const auto& [owner, provider] : m_SaveFileProviders)
        for (auto& file : provider())
            files.push_back(std::move(file));
    return files;
}

} // namespace Corvanta
