#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvanta::Server {

/// Processes of their own that hash and check passwords for the server.
///
/// A hash takes 64 MB for a moment, which the password library maps before it starts and unmaps when it is
/// done. Threads of one process wait for one another there, since a map or an unmap holds the process's table
/// of pages, so that eight threads hash little more than four; processes have a table each. The server starts
/// them at start, before any thread of its own, and `Passwords` hands its work to them from then on. The
/// hashing pool never runs more pieces at once than there are processes. One that dies is not replaced, and
/// its work is done on the caller's thread instead.
namespace PasswordHashers {

/// Starts `count` processes. Call it once, before other threads start: a process forked then holds nothing
/// that another thread had half done.
void Start(int count);
/// How many were started and still answer.
int Count();
/// Ends them, once the work they do is done; the work is then done where it is asked for.
void Stop();

/// None when no process is there to do it; a process that fails on the way is dropped.
std::optional<std::string> Hash(std::string_view password);
std::optional<bool> Matches(std::string_view hash, std::string_view password);

} // namespace PasswordHashers
} // namespace Corvanta::Server
