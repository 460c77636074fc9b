/*
 * Reads and writes the files of debug sessions, each session in its own folder, and remembers
 * which file names this run has written. Writers go through `SessionFolder`, which creates the
 * folder on demand, and register the name once the file is written. Readers only build paths, so
 * asking about an unknown session creates nothing. The data folder and the register are shared by
 * the whole process, so a folder of the host's own has to be set before the first write.
 */
#include "devtools/debugsystem/DebugUtils.h"

#include "core/data/Strings.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"

#include <algorithm>
#include <fstream>

namespace Corvanta::VLW::Debugging {
namespace {

struct State {
    std::optional<Files::Path> DataFolder;
    // Keyed by file name alone, not by session. `std::less<>` allows lookups with a `string_view`
    // without building a string.
    std::map<std::string, EDebugFileTypes, std::less<>> Files;
};

State& Current() {
    static State state;
    return state;
}

void Register(std::string_view file, EDebugFileTypes type) {
    // `try_emplace` leaves an existing entry alone, so appending to a log many times costs one
    // entry and the first kind stands.
    Current().Files.try_emplace(std::string(file), type);
}

Files::Path SessionFolder(std::string_view session) {
    const Files::Path folder = Utils::GetSessionsDir() / session;
    Files::CreatePrivateFolder(folder);
    return folder;
}

} // namespace

void Utils::SetDataFolder(Files::Path folder) {
    Current().DataFolder = std::move(folder);
}

Files::Path Utils::GetSessionsDir() {
    // Looked up on each call, so a later `SetDataFolder` moves all following reads and writes.
    const auto& folder = Current().DataFolder;
    return (folder ? *folder : Application::DataFolder()) / "sessions";
}

Files::Path Utils::GetFilePath(std::string_view session, std::string_view file) {
    return GetSessionsDir() / session / file;
}

std::vector<std::string> Utils::GetSessionDirNames() {
    std::vector<std::string> names;
    // With the error code, a sessions folder that does not exist yet gives an empty list instead
    // of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GetSessionsDir(), error))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    // The file system lists them in no useful order; an id starts with its time, so by name is by age.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Utils::GetFiles(std::string_view sessionId, bool fullPath) {
    std::vector<std::string> files;
    // The names come from the register, already sorted by the map and without a folder.
    if (sessionId.empty()) {
        for (const auto& [name, type] : Current().Files)
            files.push_back(name);
        return files;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GetSessionsDir() / sessionId, error))
        if (entry.is_regular_file())
            files.push_back(fullPath ? entry.path().string() : entry.path().filename().string());
    // Directory order is unspecified; sorting gives callers the same list each time.
    std::ranges::sort(files);
    return files;
}

void Utils::AppendToFile(std::string_view session, std::string_view file, std::string_view text,
                         EDebugFileTypes type) {
    const Files::Path path = SessionFolder(session) / file;
    // Has to be asked before the stream opens, because opening for append creates the file.
    const bool isNew = !std::filesystem::exists(path);
    // Opened and closed for each call, so the text has left the program's buffer when this returns
    // and a later crash does not lose it.
    std::ofstream stream(path, std::ios::app | std::ios::binary);
    stream << text;
    stream.close();
    // The session's files are the owner's alone, as the data folder's others.
    if (isNew)
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
    Register(file, type);
}

void Utils::WriteFileContents(std::string_view session, std::string_view file, std::string_view content,
                              EDebugFileTypes type) {
    Files::WriteAtomically(SessionFolder(session) / file, content);
    Register(file, type);
}

// A missing file and an empty one look the same here; `FileLogHandler` starts a new list in both
// cases.
std::string Utils::GetFileContents(std::string_view session, std::string_view file) {
    return Files::ReadIfExists(GetFilePath(session, file)).value_or("");
}

void Utils::CopyFile(const Files::Path& fullPath, std::string_view session, std::string_view name,
                     EDebugFileTypes type) {
    // Throws when the copy fails, so a file that was not copied is not registered. An earlier copy
    // of the same name is replaced.
    std::filesystem::copy_file(fullPath, SessionFolder(session) / name,
                               std::filesystem::copy_options::overwrite_existing);
    Register(name, type);
}

Files::Path Utils::TakeScreenshot(std::string_view session, std::string_view name, bool attach) {
    const Files::Path path = SessionFolder(session) / name;
    Screen::SavePicture(path);
    // Affects the register only. The picture lies in the session folder either way, so `GetFiles`
    // with that session's id lists it.
    if (attach)
        Register(name, EDebugFileTypes::Screenshot);
    return path;
}

const std::map<std::string, EDebugFileTypes, std::less<>>& Utils::RegisteredFiles() {
    return Current().Files;
}

// For "alpha", "Beta", "beta" the lower-case texts put "alpha" first, where a plain comparison
// would start with "Beta". The last two are equal in lower case, so the plain comparison decides
// and the capital comes first.
bool Utils::ComesBefore(const std::string& a, const std::string& b) {
    const std::string lowerA = Strings::ToLower(a), lowerB = Strings::ToLower(b);
    return lowerA != lowerB ? lowerA < lowerB : a < b;
}

// Clears memory only; the folders and files on disk remain.
void Utils::Reset() {
    Current() = {};
}

} // namespace Corvanta::VLW::Debugging
