#pragma once

namespace Corvanta::Server {

/// The name of SQLite's own file system with one change: the blocks of the WAL index are allocated
/// before it is mapped. SQLite writes one byte in each new page of it, which leaves the rest of the page
/// unallocated where blocks are smaller than pages; writing there later on a full disk would end the
/// process with a bus error, where this refuses the write.
const char* AllocatingVfs();

} // namespace Corvanta::Server
