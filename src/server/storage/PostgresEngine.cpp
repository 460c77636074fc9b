/*
 * Runs SQL written in SQLite's dialect over one libpq connection and returns the first column of
 * each row as text. `Run` and `RunText` first see that the connection is up, then pass translated
 * SQL to `Execute`, which binds, sends and checks it; `Rows` converts the answer and `Fail` turns
 * an error into an exception. `Run` also keeps translations and prepared names in `m_Statements`,
 * which hold for one session only. Notices come in another way: `Listen` registers a channel, and
 * `TakeNotices` then reads the socket without going through `Execute`.
 */
#include "server/storage/PostgresEngine.h"

#include "server/storage/PostgresDialect.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

namespace Corvanta::Server {
namespace {

// From PostgreSQL's catalogue of types.
constexpr Oid kBoolean = 16, kJson = 114, kJsonb = 3802;

constexpr std::string_view kSerialisationFailure = "40001", kDeadlock = "40P01", kDiskFull = "53100";

/// PostgreSQL spaces what its JSON functions build; SQLite does not. Outside strings, every blank goes.
std::string Compact(std::string_view json) {
    std::string compact;
    compact.reserve(json.size());
    bool isInString = false;
    for (size_t at = 0; at < json.size(); ++at) {
        // Blanks go only between tokens: `{"a": "b c"}` becomes `{"a":"b c"}`. Inside a string a
        // backslash is copied together with the character after it, so that an escaped quote does
        // not end the string and the quote after an escaped backslash does.
        const char c = json[at];
        if (isInString) {
            compact += c;
            if (c == '\\' && at + 1 < json.size())
                compact += json[++at];
            else if (c == '"')
                isInString = false;
        } else if (c == '"') {
            isInString = true;
            compact += c;
        } else if (c != ' ' && c != '\n' && c != '\t' && c != '\r')
            compact += c;
    }
    return compact;
}

} // namespace

PostgresEngine::PostgresEngine(const std::string& url) : m_Url(url), m_Connection(nullptr, PQfinish) {
    Connect();
}

PostgresEngine::~PostgresEngine() = default;

void PostgresEngine::Connect() {
    // Prepared statements live in the server's session, so names from the old connection would
    // mean nothing on the new one.
    m_Statements.clear();
    m_Connection.reset(PQconnectdb(m_Url.c_str()));
    if (PQstatus(m_Connection.get()) != CONNECTION_OK) {
        // libpq's message names the host and the user, never the password.
        std::string message = PQerrorMessage(m_Connection.get());
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        // The message was copied first, since libpq's own text goes with the connection. A null
        // connection makes the next `Reconnect` try again.
        m_Connection.reset();
        throw DatabaseException("The database cannot be reached: " + message);
    }
    // libpq would otherwise print the server's warnings to stderr. These are not the notices that
    // `TakeNotices` collects.
    PQsetNoticeProcessor(m_Connection.get(), [](void*, const char*) {}, nullptr);
    // Whatever the server's default, an answer waits for the disk.
    Execute("", "SET synchronous_commit = on", {});
}

void PostgresEngine::Reconnect() {
    if (m_Connection && PQstatus(m_Connection.get()) == CONNECTION_OK)
        return;
    Connect();
    if (std::exchange(m_WasInTransaction, false))
        throw DatabaseException(
            "The database's connection was lost, and with it what this transaction wrote");
}

std::vector<std::string> PostgresEngine::Run(const char* sql, std::span<const StoreParameter> parameters) {
    Reconnect();
    // The key is the pointer, not the text, so `sql` must be a literal or otherwise keep its
    // address and content while the connection lasts. The lookup comes after `Reconnect`, which
    // may empty the map.
    auto found = m_Statements.find(sql);
    if (found == m_Statements.end()) {
        std::string translated = PostgresDialect::Translate(sql);
        // Entries are only added until the map is cleared, so its size gives an unused number. A
        // statement that cannot be prepared takes a place too: after one such entry, the next name
        // is `s1`.
        std::string name =
            PostgresDialect::IsPreparable(translated) ? fmt::format("s{0}", m_Statements.size()) : "";
        if (!name.empty()) {
            const Result prepared(PQprepare(m_Connection.get(), name.c_str(), translated.c_str(), 0, nullptr),
                                  PQclear);
            if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
                Fail(prepared.get());
        }
        // Stored only once the server has accepted it, so a statement that failed to prepare is
        // prepared afresh at the next call.
        found = m_Statements.try_emplace(sql, std::move(name), std::move(translated)).first;
    }
    // A statement of its own is its own transaction, and nothing else depends on it: it may be tried again.
    for (int tries = 1;; ++tries) {
        // Read before the statement runs: a `COMMIT` that meets a conflict therefore counts as
        // part of its transaction and is not repeated. With `kTries` at 3, the third conflict goes
        // to the caller.
        const bool isAlone = !IsInTransaction();
        try {
            return Execute(found->second.first, found->second.second, parameters);
        } catch (const DatabaseConflict&) {
            if (!isAlone || tries == kTries)
                throw;
        }
    }
}

std::vector<std::string> PostgresEngine::RunText(const std::string& sql,
                                                 std::span<const StoreParameter> parameters) {
    Reconnect();
    // Translated at each call, kept nowhere and not retried after a conflict, which suits text
    // built at run time.
    return Execute("", PostgresDialect::Translate(sql), parameters);
}

std::vector<std::string> PostgresEngine::Execute(const std::string& name, const std::string& translated,
                                                 std::span<const StoreParameter> parameters) {
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const StoreParameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string_view>(&parameter))
            texts.emplace_back(*text);
        else if (const auto* number = std::get_if<int64_t>(&parameter))
            texts.push_back(std::to_string(*number));
        else
            texts.emplace_back();
    }
    // The pointers are taken only once `texts` is complete, because a string that moves may take
    // its characters with it. The copies also supply the terminating zero that a `string_view`
    // need not have.
    for (size_t index = 0; index < texts.size(); ++index) {
        // An SQL null has an empty entry in `texts` as well, so only the parameter's type tells it
        // from an empty string.
        const bool isNull = std::holds_alternative<std::nullptr_t>(parameters[index]);
        values.push_back(isNull ? nullptr : texts[index].c_str());
        lengths.push_back(int(texts[index].size()));
    }
    const int count = int(values.size());
    // No parameter types are given, so the server infers them from the statement. `PQexec`, used
    // when there is neither a name nor a parameter, is the one call of the three that accepts
    // several statements in one text.
    const Result result(!name.empty() ? PQexecPrepared(m_Connection.get(), name.c_str(), count, values.data(),
                                                       lengths.data(), nullptr, 0)
                        : count > 0   ? PQexecParams(m_Connection.get(), translated.c_str(), count, nullptr,
                                                     values.data(), lengths.data(), nullptr, 0)
                                      : PQexec(m_Connection.get(), translated.c_str()),
                        PQclear);
    m_WasInTransaction = IsInTransaction();
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        Fail(result.get());
    return Rows(result);
}

std::vector<std::string> PostgresEngine::Rows(const Result& result) {
    std::vector<std::string> rows;
    if (PQnfields(result.get()) == 0)
        return rows;
    const Oid type = PQftype(result.get(), 0);
    const int count = PQntuples(result.get());
    rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        const std::string_view text(PQgetvalue(result.get(), row, 0), PQgetlength(result.get(), row, 0));
        // Null and empty text both come back as an empty string; a query that must tell them apart
        // has to do so in its SQL.
        if (PQgetisnull(result.get(), row, 0))
            rows.emplace_back();
        else if (type == kBoolean)
            rows.emplace_back(text == "t" ? "1" : "0");
        else if (type == kJson || type == kJsonb)
            rows.push_back(Compact(text));
        else
            rows.emplace_back(text);
    }
    return rows;
}

bool PostgresEngine::IsInTransaction() {
    if (!m_Connection)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(m_Connection.get());
    // A transaction that has failed still counts as open until it is rolled back. A lost
    // connection reports an unknown status, which counts as none.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void PostgresEngine::Begin() {
    Run("BEGIN", {});
}

void PostgresEngine::LockKey(std::string_view key) {
    const StoreParameter parameters[] = {key};
    // The lock is on a hash of the key, so two keys with the same hash wait for each other. It
    // belongs to the session and stays after a commit or rollback, until `UnlockKeys`.
    Run("SELECT pg_advisory_lock(hashtext(?))", parameters);
}

void PostgresEngine::UnlockKeys() {
    // A connection that was lost took its locks with it.
    if (m_Connection && PQstatus(m_Connection.get()) == CONNECTION_OK)
        Run("SELECT pg_advisory_unlock_all()", {});
}

void PostgresEngine::Notify(std::string_view channel, std::string_view payload) {
    const StoreParameter parameters[] = {channel, payload};
    // Inside a transaction, the server delivers this only when it commits.
    Run("SELECT pg_notify(?, ?)", parameters);
}

void PostgresEngine::Listen(std::string_view channel) {
    // A channel is an identifier and cannot be a parameter. Quoting keeps its case, as `pg_notify`
    // does: unquoted, `Jobs` would become `jobs` and hear nothing sent to `Jobs`.
    RunText("LISTEN " + Quoted(channel), {});
}

int PostgresEngine::Socket() const {
    return m_Connection ? PQsocket(m_Connection.get()) : -1;
}

std::vector<PostgresEngine::Notice> PostgresEngine::TakeNotices(std::chrono::milliseconds wait) {
    std::vector<Notice> notices;
    const auto take = [&] {
        // Reads what has arrived without blocking; `PQnotifies` then hands over one parsed notice
        // at a time, which the caller must free.
        if (!PQconsumeInput(m_Connection.get()))
            Fail(nullptr);
        while (const std::unique_ptr<PGnotify, void (*)(void*)> notice{PQnotifies(m_Connection.get()),
                                                                       PQfreemem})
            notices.push_back({notice->relname, notice->extra});
    };
    take();
    // The first `take` must precede the wait, since `poll` does not see notices that libpq has
    // already read into its buffer. A timeout or an interrupted wait returns an empty list.
    if (notices.empty() && wait.count() > 0) {
        pollfd socket{.fd = Socket(), .events = POLLIN, .revents = 0};
        if (poll(&socket, 1, int(wait.count())) > 0)
            take();
    }
    return notices;
}

std::vector<std::string> PostgresEngine::Tables() {
    return Run("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() AND "
               "table_type = 'BASE TABLE' ORDER BY table_name",
               {});
}

void PostgresEngine::Fail(const pg_result* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Without a result, or when libpq itself raised the error, there is no state; the code is then
    // empty and the general exception at the end is thrown.
    const std::string_view code = state ? state : "";
    std::string message = result && *PQresultErrorMessage(result) ? PQresultErrorMessage(result)
                                                                  : PQerrorMessage(m_Connection.get());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    if (code == kDiskFull)
        throw DatabaseException("The database cannot be written: its disk is full");
    // `Run` catches only this type for its retries, so a code added here also makes lone
    // statements run again.
    if (code == kSerialisationFailure || code == kDeadlock)
        throw DatabaseConflict("The database met another writer: " + message);
    throw DatabaseException("The database failed: " + message);
}

} // namespace Corvanta::Server
