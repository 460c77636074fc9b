#pragma once

#include "core/io/Files.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta::VLW::Debugging {

/// The kinds of file that a debug session holds.
enum class EDebugFileTypes { DeviceLog, TrackFile, GameData, Screenshot, StructuredErrors, Benchmark, Debug };

/// The debug sessions' folders: one a session, named by its id, under "sessions" in the data folder.
namespace Utils {

/// Where the sessions are kept; by default the engine's data folder.
void SetDataFolder(Files::Path folder);

Files::Path GetSessionsDir();
Files::Path GetFilePath(std::string_view session, std::string_view file);

/// The sessions' folder names, oldest first.
std::vector<std::string> GetSessionDirNames();

/// For no session, the files written in this run; else the files of that session's folder, by name.
std::vector<std::string> GetFiles(std::string_view sessionId, bool fullPath = false);

void AppendToFile(std::string_view session, std::string_view file, std::string_view text,
                  EDebugFileTypes type);
void WriteFileContents(std::string_view session, std::string_view file, std::string_view content,
                       EDebugFileTypes type);
/// Empty when the file does not exist.
std::string GetFileContents(std::string_view session, std::string_view file);
void CopyFile(const Files::Path& fullPath, std::string_view session, std::string_view name,
              EDebugFileTypes type);

/// A picture of the window into the session folder; registered as a screenshot when `attach` is set and
/// the name is new. Gives its path.
Files::Path TakeScreenshot(std::string_view session, std::string_view name, bool attach);

/// Every file written in this run, with the kind of its first registration.
const std::map<std::string, EDebugFileTypes, std::less<>>& RegisteredFiles();

/// Sorts as a person reads: letters alike whatever their case, and then by case.
bool ComesBefore(const std::string& a, const std::string& b);

/// Forgets the files of this run and the data folder, for tests.
void Reset();

} // namespace Utils
} // namespace Corvanta::VLW::Debugging
