#include "server/storage/AllocatingVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace Corvanta::Server {
namespace {

constexpr const char* kName = "corvanta-allocating";

/// Our file wraps SQLite's, which follows it in the same block of memory.
struct File {
    sqlite3_file Base;
    sqlite3_file* Real;
    const char* Name; ///< Valid until the file is closed, as SQLite promises.
};

sqlite3_vfs* TheReal() {
    static sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    return real;
}

sqlite3_file* RealOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->Real;
}

/// SQLite's own descriptor of the file: opening and closing another would release its locks.
int DescriptorOf(const std::string& path) {
    std::error_code error;
    const auto wanted = std::filesystem::canonical(path, error);
    if (error)
        return -1;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error))
        if (std::filesystem::read_symlink(entry.path(), error) == wanted && !error)
            return std::stoi(entry.path().filename().string());
    return -1;
}

/// Whether every block up to `size` is there, or could not be asked for.
bool Allocate(const std::string& path, off_t size) {
    const int descriptor = DescriptorOf(path);
    if (descriptor < 0)
        return true;
    const int status = posix_fallocate(descriptor, 0, size);
    if (status == 0 || status == EOPNOTSUPP || status == EINVAL)
        return true;
    errno = status; // for the message
    return false;
}

int MapIndex(sqlite3_file* file, int region, int regionSize, int isExtending, void volatile** memory) {
    sqlite3_file* real = RealOf(file);
    // Maps what is there; it also opens the index, and empties it for the first connection.
    if (const int status = real->pMethods->xShmMap(real, region, regionSize, 0, memory); status != SQLITE_OK)
        return status;
    if (!*memory && !isExtending)
        return SQLITE_OK;
    const std::string path = std::string(reinterpret_cast<File*>(file)->Name) + "-shm";
    if (!Allocate(path, off_t(region + 1) * regionSize)) {
        *memory = nullptr;
        return SQLITE_IOERR_SHMSIZE;
    }
    return *memory ? SQLITE_OK : real->pMethods->xShmMap(real, region, regionSize, 1, memory);
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = RealOf(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

// Everything else goes straight to SQLite's file.
template <auto Method, typename... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = RealOf(file);
    return (real->pMethods->*Method)(real, arguments...);
}

template <auto Method, typename Result, typename... Arguments>
Result ForwardAny(sqlite3_file* file, Arguments... arguments) {
    sqlite3_file* real = RealOf(file);
    return (real->pMethods->*Method)(real, arguments...);
}

const sqlite3_io_methods kMethods = {
    3,
    Close,
    Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    Forward<&sqlite3_io_methods::xSync, int>,
    Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    Forward<&sqlite3_io_methods::xLock, int>,
    Forward<&sqlite3_io_methods::xUnlock, int>,
    Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    Forward<&sqlite3_io_methods::xSectorSize>,
    Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    MapIndex,
    Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    ForwardAny<&sqlite3_io_methods::xShmBarrier, void>,
    Forward<&sqlite3_io_methods::xShmUnmap, int>,
    Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<File*>(file);
    ours->Real = reinterpret_cast<sqlite3_file*>(ours + 1);
    ours->Name = name;
    const int status = TheReal()->xOpen(TheReal(), name, ours->Real, flags, outFlags);
    ours->Base.pMethods = ours->Real->pMethods ? &kMethods : nullptr;
    return status;
}

sqlite3_vfs* Register() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs copy = *TheReal();
        copy.szOsFile = int(sizeof(File)) + TheReal()->szOsFile;
        copy.zName = kName;
        copy.pNext = nullptr;
        copy.xOpen = Open;
        return copy;
    }();
    sqlite3_vfs_register(&vfs, 0);
    return &vfs;
}

} // namespace

const char* AllocatingVfs() {
    static const sqlite3_vfs* vfs = Register();
    return vfs->zName;
}

} // namespace Corvanta::Server
