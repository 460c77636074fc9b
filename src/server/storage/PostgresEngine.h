#pragma once

#include "server/storage/StoreEngine.h"

#include <chrono>
#include <map>
#include <memory>

struct pg_conn;
struct pg_result;

namespace Corvanta::Server {

/// A store shared by several servers: one connection to a PostgreSQL database, named by a
/// `postgresql://` URL. `COMMIT` returns once the transaction is durable (`synchronous_commit` is on),
/// so nothing waits for a sync of ours. Statements are translated from SQLite's dialect
/// (`PostgresDialect`) and prepared once each; what they return reads as SQLite prints it. A key is held by
/// an advisory lock of the session, against every server, so that it can outlast the transaction.
class PostgresEngine final : public StoreEngine {
public:
    explicit PostgresEngine(const std::string& url);
    ~PostgresEngine() override;

    std::vector<std::string> Run(const char* sql, std::span<const StoreParameter> parameters) override;
    std::vector<std::string> RunText(const std::string& sql,
                                     std::span<const StoreParameter> parameters) override;
    bool IsInTransaction() override;
    void Begin() override;
    bool IsShared() const override { return true; }
    void LockKey(std::string_view key) override;
    void UnlockKeys() override;
    void Notify(std::string_view channel, std::string_view payload) override;

    /// A server hears others' notices on a connection of its own, which does nothing else.
    struct Notice {
        std::string Channel, Payload;
    };
    void Listen(std::string_view channel);
    /// The notices that have come, waiting up to `wait` for the first. `Socket` is what to wait on in a
    /// loop of one's own.
    std::vector<Notice> TakeNotices(std::chrono::milliseconds wait);
    int Socket() const;
    bool IsDurableAtCommit() const override { return true; }
    bool IsTransactionPerRequest() const override { return true; }
    std::vector<std::string> Tables() override;

    /// How often a statement outside a transaction is tried when it meets a conflict.
    static constexpr int kTries = 3;

private:
    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

    void Connect();
    /// Connects again if the connection was lost. A transaction that was open then is gone, and its
    /// statements must not go on outside it: that throws.
    void Reconnect();
    /// Runs a translated statement: prepared under `name`, or as it is if that is empty.
    std::vector<std::string> Execute(const std::string& name, const std::string& translated,
                                     std::span<const StoreParameter> parameters);
    std::vector<std::string> Rows(const Result& result);
    [[noreturn]] void Fail(const pg_result* result);

    std::string m_Url;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> m_Connection;
    /// Each literal's name and translation, for as long as the connection lasts.
    std::map<const char*, std::pair<std::string, std::string>> m_Statements;
    bool m_WasInTransaction = false; ///< After the last statement.
};

} // namespace Corvanta::Server
