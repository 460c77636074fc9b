#pragma once

#include "core/io/Files.h"

#include <string>

namespace Corvanta::Server {

/// Where the store lives: the data folder's SQLite file, as a household has it, or a PostgreSQL database
/// that several servers share, named by a `postgresql://` URL. The data folder holds the keys kept
/// beside the store either way.
struct StoreLocation {
    Files::Path File;
    std::string Url; ///< Empty for SQLite.

    /// From `--database` (or `CORVANTA_DATABASE`): empty for the file in `dataFolder`, else a URL that
    /// starts `postgresql://` or `postgres://`. Anything else throws `std::invalid_argument`.
    static StoreLocation Of(const std::string& database, const Files::Path& dataFolder);

    bool IsPostgres() const { return !Url.empty(); }

    /// The location as the log may show it: a URL's password, in its user part or its query, is masked.
    std::string Shown() const;
};

} // namespace Corvanta::Server
