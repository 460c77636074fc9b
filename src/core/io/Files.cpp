/*
 * Reads and replaces whole files through POSIX calls, and works out the folders that a program
 * uses. Failed system calls go through `Check`, which turns `errno` into an exception, while a
 * `ScopeExit` closes the descriptor. `WriteAtomically` makes the folder, fills a temporary file,
 * renames it over the target and syncs the folder, in that order.
 */
#include "core/io/Files.h"

#include "core/ScopeExit.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace Corvanta::Files {
namespace {

/// Passes on the result of a system call, or throws its error.
template <typename Result>
Result Check(Result result, const char* action, const Path& path) {
    if (result < 0)
        throw std::filesystem::filesystem_error(action, path,
                                                std::error_code(errno, std::generic_category()));
    return result;
}

// A rename is a change to the folder, so the folder itself must be synced before the new name is
// sure to outlast a power cut.
void SyncFolder(const Path& folder) {
    const int file = Check(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "cannot open", folder);
    const ScopeExit closing([&] { close(file); });
    Check(fsync(file), "cannot sync", folder);
}

} // namespace

std::string Read(const Path& path) {
    const int file = Check(open(path.c_str(), O_RDONLY | O_CLOEXEC), "cannot open", path);
    const ScopeExit closing([&] { close(file); });

    std::string contents;
    char chunk[16 * 1024];
    while (const ssize_t count = Check(read(file, chunk, sizeof chunk), "cannot read", path))
        contents.append(chunk, size_t(count));
    return contents;
}

std::optional<std::string> ReadIfExists(const Path& path) {
    return exists(path) ? std::optional(Read(path)) : std::nullopt;
}

void WriteAtomically(const Path& path, std::string_view contents) {
    // `absolute` gives a bare file name a parent folder; its own `parent_path` would be empty.
    const Path folder = absolute(path).parent_path();
    CreatePrivateFolder(folder);

    // Sits beside the target because a rename cannot cross file systems. `mkostemp` replaces the
    // six X's in place and opens the file for its owner alone.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = Check(mkostemp(temporary.data(), O_CLOEXEC), "cannot create", path);
    const ScopeExit closing([&] {
        close(file);
        unlink(temporary.c_str());
    });
    // `write` may take only part of the contents, so the rest is offered again.
    while (!contents.empty())
        contents.remove_prefix(
            size_t(Check(write(file, contents.data(), contents.size()), "cannot write", path)));
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    Check(fsync(file), "cannot write", path);
    std::filesystem::rename(temporary, path);
    SyncFolder(folder);
}

void CreatePrivateFolder(const Path& path) {
    if (path.empty() || is_directory(path))
        return;
    // Parents come first; the recursion ends at a folder that exists or at the empty parent of a
    // relative path. Existing folders keep their permissions.
    CreatePrivateFolder(path.parent_path());
    // `EEXIST` is fine if a folder is there, for instance when another process made it in the
    // meantime.
    if (mkdir(path.c_str(), S_IRWXU) < 0 && !(errno == EEXIST && is_directory(path)))
        Check(-1, "cannot create", path);
}

Path SetAside(const Path& path) {
    // A rename would replace an existing file, so the first unused number is taken: with
    // ".damaged-1" present, the file becomes ".damaged-2".
    for (int number = 1;; ++number) {
        const Path aside = fmt::format("{0}.damaged-{1}", path.string(), number);
        if (!exists(aside)) {
            std::filesystem::rename(path, aside);
            return aside;
        }
    }
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// A program in /opt/game/bin has its assets in /opt/game/assets.
Path AssetsFolder() {
    return ProgramFolder().parent_path() / "assets";
}

Path UserDataFolder(std::string_view application) {
    // An empty or relative value is ignored, and the default below `HOME` applies.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute())
        return Path(data) / application;
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share" / application;
}

} // namespace Corvanta::Files
