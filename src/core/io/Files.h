#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Failures throw `std::filesystem::filesystem_error`, which names the file.
namespace Corvanta::Files {

using Path = std::filesystem::path;

std::string Read(const Path& path);

/// Absent only if there is no such file.
std::optional<std::string> ReadIfExists(const Path& path);

/// Whenever the process dies, the file holds either its old or its new contents. It is readable by
/// its owner alone, as are the folders made for it.
void WriteAtomically(const Path& path, std::string_view contents);

void CreatePrivateFolder(const Path& path);

/// Moves a damaged file out of the way, never over an earlier one, and tells where it went.
Path SetAside(const Path& path);

/// The folder of the running program, and the packaged assets beside that.
Path ProgramFolder();
Path AssetsFolder();

/// Where an application of this name keeps a user's data, by the XDG rules.
Path UserDataFolder(std::string_view application);

} // namespace Corvanta::Files
