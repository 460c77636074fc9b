#pragma once

#include "server/storage/Database.h"

#include <functional>

namespace Corvanta::Server {

/// How many rows of one table were copied; the same number was counted on both sides.
struct CopiedTable {
    std::string Name;
    int64_t Rows = 0;
};

/// Copies a household's SQLite store, every table of it, into an empty PostgreSQL database, for several
/// servers to share. Both are first given the services' tables at the latest version by `makeTables`, as a
/// server would at start. The rows then go over in one transaction, which commits only if every table
/// counts as many rows on both sides. A target with a row in any table is refused before anything is
/// changed; on any failure the target is left with its tables and no rows, and the file is as it was.
std::vector<CopiedTable> CopyStore(const Files::Path& file, const StoreLocation& target,
                                   const std::function<void(Database&)>& makeTables);

} // namespace Corvanta::Server
