#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Corvanta::Server {

class DatabaseException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A serialisation failure or a deadlock with another writer: nothing was wrong with the request, and the
/// same request run again in a transaction of its own may well succeed.
class DatabaseConflict : public DatabaseException {
    using DatabaseException::DatabaseException;
};

/// A value bound to a statement; `nullptr` binds NULL.
using StoreParameter = std::variant<std::string_view, int64_t, std::nullptr_t>;

/// One engine behind `Database`: it runs statements on its connection, and knows nothing of groups or of
/// what waits for them. Every failure throws a `DatabaseException`, whose text never names a secret.
class StoreEngine {
public:
    virtual ~StoreEngine() = default;

    /// `sql` is a literal in SQLite's dialect, prepared once and kept by its address. Returns the first
    /// column of every row, as SQLite prints it.
    virtual std::vector<std::string> Run(const char* sql, std::span<const StoreParameter> parameters) = 0;

    /// The same for a statement that is put together at run time; it is prepared each time.
    virtual std::vector<std::string> RunText(const std::string& sql,
                                             std::span<const StoreParameter> parameters) = 0;

    /// Whether a transaction is open, as after a failed statement that left it to be rolled back.
    virtual bool IsInTransaction() = 0;

    /// Starts a transaction that takes the write turn at once.
    virtual void Begin() = 0;

    /// Whether other servers write to the same store, so that a request must lock the key it changes.
    virtual bool IsShared() const = 0;

    /// Holds `key` against every other writer of it until `UnlockKeys`, past the end of the transaction.
    virtual void LockKey(std::string_view key) = 0;
    virtual void UnlockKeys() {}

    /// Tells every server that listens on `channel`: at once outside a transaction, else once it commits,
    /// and never if it is undone. Nobody else listens to a store of one server.
    virtual void Notify(std::string_view channel, std::string_view payload) = 0;

    /// Whether `COMMIT` returns only once the transaction is durable. Otherwise a sync of `LogFile` makes
    /// it so.
    virtual bool IsDurableAtCommit() const = 0;
    virtual std::string LogFile() const { return {}; }

    /// Whether each request is best given a transaction of its own, rather than a savepoint in the group.
    virtual bool IsTransactionPerRequest() const = 0;

    /// The tables that the services keep, by name, for copying and counting.
    virtual std::vector<std::string> Tables() = 0;

    /// A name fit to put in a statement: quoted, with any quote in it doubled.
    static std::string Quoted(std::string_view name);
};

} // namespace Corvanta::Server
