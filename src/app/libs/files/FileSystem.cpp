/*
 * Implements file, folder and path operations on top of std::filesystem and the core file helpers.
 * Both listings go through Entries and the writing functions end in Write, so order and error
 * handling are settled there. Fail turns an error number into the exception that callers expect.
 */
#include "app/libs/files/FileSystem.h"

#include "core/data/Strings.h"
#include "core/io/Files.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace Corvanta::VLW::FileSystem {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so errno is read before anything in here can
// change it.
[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno) {
    throw fs::filesystem_error(action, path, std::error_code(error, std::generic_category()));
}

std::vector<std::string> Entries(const std::string& folder, bool wantsFolders) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_directory() == wantsFolders)
            paths.push_back(entry.path());
    // directory_iterator promises no order, so without the sort the result could differ between
    // devices.
    std::ranges::sort(paths);
    return paths;
}

void Write(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream file(path, mode | std::ios::binary);
    // The flush brings out errors such as a full disk while they can still be reported; the
    // destructor would swallow them. A file that failed to open fails here too.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        Fail("Cannot write", path);
}

} // namespace

bool Directory::Exists(const std::string& path) {
    return fs::is_directory(path);
}

void Directory::CreateDirectory(const std::string& path) {
    Files::CreatePrivateFolder(path);
}

void Directory::Delete(const std::string& path, bool recursive) {
    // fs::remove and fs::remove_all do not throw for a missing path, so it is reported here. A
    // path that names a file counts as missing too.
    if (!Exists(path))
        Fail("Cannot delete", path, ENOENT);
    if (recursive)
        fs::remove_all(path);
    else
        fs::remove(path);
}

std::vector<std::string> Directory::GetDirectories(const std::string& path) {
    return Entries(path, true);
}

std::vector<std::string> Directory::GetFiles(const std::string& path) {
    return Entries(path, false);
}

bool File::Exists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string File::ReadAllBytes(const std::string& path) {
    return Files::Read(path);
}

std::string File::ReadAllText(const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string text = Files::Read(path);
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

void File::WriteAllBytes(const std::string& path, std::string_view bytes) {
    Write(path, bytes, std::ios::trunc);
}

void File::WriteAllText(const std::string& path, std::string_view text) {
    WriteAllBytes(path, text);
}

void File::AppendAllText(const std::string& path, std::string_view text) {
    Write(path, text, std::ios::app);
}

void File::Delete(const std::string& path) {
    // A file that is already gone is no error, unlike a missing folder in Directory::Delete.
    fs::remove(path);
}

void File::Move(const std::string& source, const std::string& destination) {
    // A POSIX rename silently replaces an existing file, so the destination is checked first.
    if (fs::exists(destination))
        Fail("Cannot move to", destination, EEXIST);
    fs::rename(source, destination);
}

void File::Copy(const std::string& source, const std::string& destination) {
    fs::copy_file(source, destination);
}

std::string Path::Combine(const std::string& path, const std::vector<std::string>& parts) {
    fs::path combined = path;
    for (const std::string& part : parts)
        combined /= part;
    return Strings::Replace(combined.string(), "\\", "/");
}

} // namespace Corvanta::VLW::FileSystem
