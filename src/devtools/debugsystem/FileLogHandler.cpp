/*
 * Writes log lines to a text file of the session and keeps a JSON list of its first errors. The
 * overload that takes an `EngineLogType` writes the line through the text overload and then adds
 * errors and exceptions to the list. Pausing is checked in the text overload alone, which is why
 * errors are still recorded meanwhile. Both files go to the folder of the current
 * `DebugSystem::SessionId`, which has to be set before the first line.
 */
#include "devtools/debugsystem/FileLogHandler.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"

namespace Corvanta::VLW::Debugging {
namespace {

// Colons are dropped from the product, so "A:B" gives "Log_", the time to the millisecond, then
// "_AB.txt".
std::string FileName(std::string_view kind, std::string_view productName, std::string_view extension) {
    std::string product(productName);
    std::erase(product, ':');
    return fmt::format("{0}_{1}_{2}{3}", kind, DebugSystem::LocalNow().ToString("yyyyMMddHHmmssfff"), product,
                       extension);
}

} // namespace

FileLogHandler::FileLogHandler(std::string_view productName)
    : m_Filename(FileName("Log", productName, ".txt")),
      m_ErrorsFilename(FileName("Errors", productName, ".json")) {}

void FileLogHandler::Log(std::string_view log, std::string_view stack, EngineLogType type) {
    Log(log, stack, NameOf(type));
    // `Assert` is left out of the list, though `TagOf` marks it as an error in the text.
    if (type == EngineLogType::Error || type == EngineLogType::Exception)
        AddErrorRecord(log, stack, type);
}

void FileLogHandler::Log(std::string_view log, std::string_view stack, std::string_view) {
    if (m_Paused)
        return;
    // The line arrives with its time and tag, so the type is not written again.
    std::string entry = fmt::format("{0}\n", log);
    if (!stack.empty())
        entry += fmt::format("{0}\n", stack);
    Utils::AppendToFile(DebugSystem::SessionId, m_Filename, entry, EDebugFileTypes::DeviceLog);
}

void FileLogHandler::AddErrorRecord(std::string_view log, std::string_view stack, EngineLogType type) {
    // Counts before it compares: the calls that see 0 to 99 are recorded, the hundred-and-first
    // returns. The cap also bounds the cost, as the whole list is read and rewritten for each
    // error.
    if (m_NumErrorsAndExceptions++ >= MAX_ERRORS_FOR_JSON)
        return;
    Json::Array records;
    const std::string contents = Utils::GetFileContents(DebugSystem::SessionId, m_ErrorsFilename);
    // A file that is not our list was damaged or edited; it is set aside rather than appended to.
    if (!contents.empty()) {
        // Text that does not parse and JSON that is no array both throw; `records` is then still
        // empty and a new list begins.
        try {
            records = Json::Parse(contents).as_array();
        } catch (const std::exception&) {
            Files::SetAside(Utils::GetFilePath(DebugSystem::SessionId, m_ErrorsFilename));
        }
    }
    // The type is stored as its number, 0 for `Error` and 4 for `Exception`, so reordering the
    // enum would change the meaning of stored files.
    records.push_back(Json::Object{{"Log", log}, {"Stack", stack}, {"Type", static_cast<int>(type)}});
    Utils::WriteFileContents(DebugSystem::SessionId, m_ErrorsFilename, Json::Serialize(records),
                             EDebugFileTypes::StructuredErrors);
}

} // namespace Corvanta::VLW::Debugging
