#pragma once

#include "core/ScopeExit.h"
#include "core/io/Files.h"

namespace Corvanta::Server {

/// The name of SQLite's own file system with one change: the blocks of the WAL index are allocated
/// before it is mapped. SQLite writes one byte in each new page of it, which leaves the rest of the page
/// unallocated where blocks are smaller than pages; writing there later on a full disk would end the
/// process with a bus error, where this refuses the write.
///
/// And a second: a sync of a database's own file (not its log) that SQLite asks for on a thread while what
/// `LeaveFileSyncsDue` gave it lives is left due rather than run, so that a checkpoint finished on a serving
/// thread copies its frames without waiting for the disk. What is due is done by `SyncWhatIsDue`, or else
/// before the log's header is next written: a log begun anew no longer holds the frames that the file then
/// lacks on disk, so the file must be on disk first. Until then the log keeps every frame, and a crash finds
/// them there.
const char* AllocatingVfs();

/// While what it gives lives, the syncs of a database's own file that SQLite asks for on this thread are
/// left due.
ScopeExit<void (*)()> LeaveFileSyncsDue();

/// Runs the sync of the database `file` that was left due, if one is. Returns false only if it failed, when
/// it stays due. Any thread may call it.
bool SyncWhatIsDue(const Files::Path& file);
/// Whether a sync of the database `file` is due.
bool IsSyncDue(const Files::Path& file);

} // namespace Corvanta::Server
