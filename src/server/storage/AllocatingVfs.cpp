#include "server/storage/AllocatingVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace Corvanta::Server {
namespace {

constexpr const char* kName = "corvanta-allocating";

/// What a log's frames have written since the last that reached the file: they go in one write.
struct Pending {
    sqlite3_int64 Offset = 0;
    std::string Bytes;
    bool IsCommitting = false; ///< The commit's last frame has begun.
};

/// A database's sync that was left due, shared by every file of the database that this process opened: its
/// own (where the sync was left) and its log (whose header waits for it).
struct DueSync {
    std::mutex Mutex;
    sqlite3_file* Left = nullptr; ///< SQLite's file whose sync is due, or null.
    int Flags = 0;
};

/// Our file wraps SQLite's, which follows it in the same block of memory.
struct File {
    sqlite3_file Base;
    sqlite3_file* Real;
    const char* Name;              ///< Valid until the file is closed, as SQLite promises.
    Pending* ToWrite;              ///< A log's, or null.
    std::shared_ptr<DueSync>* Due; ///< A database's or its log's, or null.
};

thread_local int t_SyncsLeftDue = 0;

/// The same database by whatever path it is named.
std::string KeyOf(const std::string& path) {
    std::error_code error;
    const auto canonical = std::filesystem::canonical(path, error);
    return error ? path : canonical.string();
}

std::mutex g_DueMutex;
/// Held while any file of the database is open.
std::map<std::string, std::weak_ptr<DueSync>> g_Due;

std::shared_ptr<DueSync> DueSyncOf(const std::string& databasePath, bool isMade) {
    const std::string key = KeyOf(databasePath);
    const std::scoped_lock lock(g_DueMutex);
    std::erase_if(g_Due, [&](const auto& entry) { return entry.first != key && entry.second.expired(); });
    auto& entry = g_Due[key];
    auto due = entry.lock();
    if (!due && isMade)
        entry = due = std::make_shared<DueSync>();
    if (!due)
        g_Due.erase(key);
    return due;
}

/// Runs the due sync, if one is, under the lock: false if it failed. SQLite's own file syncs by its
/// descriptor and reads nothing that its connection changes, so another thread may run it while the
/// connection works.
bool RunDue(DueSync& due) {
    const std::scoped_lock lock(due.Mutex);
    if (!due.Left)
        return true;
    if (due.Left->pMethods->xSync(due.Left, due.Flags) != SQLITE_OK)
        return false;
    due.Left = nullptr;
    return true;
}

/// How much of a log may wait, and how much SQLite's file writes at once (it takes no more than 128 kB).
constexpr size_t kMostPending = 1 << 20, kMostWritten = 1 << 16;
/// The size of a frame's header in the log, which holds the file's size in pages at a commit.
constexpr int kFrameHeader = 24;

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

/// Writes what the log's frames left waiting; what failed is dropped, since SQLite undoes what it was for.
int WritePending(sqlite3_file* file) {
    Pending* pending = reinterpret_cast<File*>(file)->ToWrite;
    if (!pending || pending->Bytes.empty())
        return SQLITE_OK;
    sqlite3_file* real = RealOf(file);
    int status = SQLITE_OK;
    for (size_t done = 0; done < pending->Bytes.size() && status == SQLITE_OK; done += kMostWritten)
        status = real->pMethods->xWrite(real, pending->Bytes.data() + done,
                                        int(std::min(kMostWritten, pending->Bytes.size() - done)),
                                        pending->Offset + sqlite3_int64(done));
    pending->Bytes.clear();
    pending->IsCommitting = false;
    return status;
}

/// A commit writes its frames one after another, each a header and a page: in the log they wait until the
/// commit's last frame is whole, and go to the file in one write, before SQLite lets any other connection
/// read them. Anything else, on any file, goes straight through.
int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    Pending* pending = reinterpret_cast<File*>(file)->ToWrite;
    sqlite3_file* real = RealOf(file);
    if (!pending)
        return real->pMethods->xWrite(real, data, amount, offset);
    // The log's header is written as it begins anew: its frames go, so the file must be on disk first.
    if (std::shared_ptr<DueSync>* due = reinterpret_cast<File*>(file)->Due;
        offset == 0 && due && !RunDue(**due))
        return SQLITE_IOERR_FSYNC;
    if (!pending->Bytes.empty() && offset != pending->Offset + sqlite3_int64(pending->Bytes.size()))
        if (const int status = WritePending(file); status != SQLITE_OK)
            return status;
    if (pending->Bytes.empty())
        pending->Offset = offset;
    const bool isLast = pending->IsCommitting;
    const auto* bytes = static_cast<const unsigned char*>(data);
    pending->Bytes.append(reinterpret_cast<const char*>(bytes), size_t(amount));
    // A frame's header names the file's size after the commit only in its last frame.
    if (amount == kFrameHeader && (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0)
        pending->IsCommitting = true;
    return isLast || pending->Bytes.size() >= kMostPending ? WritePending(file) : SQLITE_OK;
}

/// A sync of a database's own file, left due on a thread that asks for it.
int Sync(sqlite3_file* file, int flags) {
    auto* ours = reinterpret_cast<File*>(file);
    if (t_SyncsLeftDue > 0 && ours->Due && !ours->ToWrite) {
        DueSync& due = **ours->Due;
        const std::scoped_lock lock(due.Mutex);
        if (!due.Left || due.Left == ours->Real) {
            due.Left = ours->Real;
            due.Flags = flags;
            return SQLITE_OK;
        }
    }
    if (const int status = WritePending(file); status != SQLITE_OK)
        return status;
    return ours->Real->pMethods->xSync(ours->Real, flags);
}

int Close(sqlite3_file* file) {
    auto* ours = reinterpret_cast<File*>(file);
    sqlite3_file* real = RealOf(file);
    const int written = real->pMethods ? WritePending(file) : SQLITE_OK;
    delete std::exchange(ours->ToWrite, nullptr);
    if (std::shared_ptr<DueSync>* due = std::exchange(ours->Due, nullptr)) {
        // What was left due on this file is done before it goes; another file of the database may do it.
        {
            const std::scoped_lock lock((*due)->Mutex);
            if ((*due)->Left == real) {
                real->pMethods->xSync(real, (*due)->Flags);
                (*due)->Left = nullptr;
            }
        }
        delete due;
    }
    const int status = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    return written != SQLITE_OK ? written : status;
}

// Everything else goes to SQLite's file, once a log's waiting frames are there.
template <auto Method, typename... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
    if (const int status = WritePending(file); status != SQLITE_OK)
        return status;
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
    Write,
    Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
    Sync,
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
    ours->ToWrite = nullptr;
    ours->Due = nullptr;
    const int status = TheReal()->xOpen(TheReal(), name, ours->Real, flags, outFlags);
    ours->Base.pMethods = ours->Real->pMethods ? &kMethods : nullptr;
    if (!ours->Base.pMethods || !name)
        return status;
    if (flags & SQLITE_OPEN_WAL)
        ours->ToWrite = new Pending;
    if (flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_DB)) {
        std::string database = name;
        if (flags & SQLITE_OPEN_WAL)
            database.resize(database.size() - std::min(database.size(), std::string_view("-wal").size()));
        ours->Due = new std::shared_ptr<DueSync>(DueSyncOf(database, true));
    }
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

ScopeExit<void (*)()> LeaveFileSyncsDue() {
    ++t_SyncsLeftDue;
    return ScopeExit<void (*)()>([] { --t_SyncsLeftDue; });
}

bool SyncWhatIsDue(const Files::Path& file) {
    const auto due = DueSyncOf(file.string(), false);
    return !due || RunDue(*due);
}

bool IsSyncDue(const Files::Path& file) {
    const auto due = DueSyncOf(file.string(), false);
    if (!due)
        return false;
    const std::scoped_lock lock(due->Mutex);
    return due->Left != nullptr;
}

} // namespace Corvanta::Server
