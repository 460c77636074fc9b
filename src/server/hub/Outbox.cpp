/*
 * Keeps outgoing mails as rows of hub_outbox until a relay or the `mail` command has dealt with
 * them. The constructor brings the tables and the key up to date, and the rest relies on that.
 * `Add` writes rows due at once, `Unsent` and `List` read them back through `Select`, and the
 * relay answers each with `MarkSent` or `MarkFailed`. Texts with a secret pass through `Sealed` on
 * the way in and `Opened` on the way out. The two counters follow `Add` and `DropFirstToGo`, and
 * may lag behind the table until `Sweep` counts again.
 */
#include "server/hub/Outbox.h"

#include "core/data/Bytes.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"

#include <sodium.h>

namespace Corvanta::Server {
namespace {

// A mail is relayed during its first day; one that still waits after that stays for `List` until
// the seventh.
constexpr TimeSpan kKept = TimeSpan::FromDays(7), kRelayedFor = TimeSpan::FromDays(1);
// Marks a text that `Opened` has to unseal; a text without it is taken as plain.
constexpr std::string_view kSealed = "sealed:";

// A database moved to another folder needs this file moved along. Otherwise a writer makes a new
// key there, and the mails sealed before show only the notice at the end of `Opened`.
Files::Path KeyFileOf(const Database& database) {
    return database.File().parent_path() / "outbox.key";
}

/// After the nth failure: 2 to the nth minutes, up to an hour.
TimeSpan RetryDelay(int attempts) {
    // One failure gives 2 minutes, five give 32, and six give 64, cut to 60. The inner limit also
    // keeps the shift small however many attempts there were.
    return TimeSpan::FromMinutes(std::min(60, 1 << std::min(attempts, 6)));
}

} // namespace

// A writer creates or upgrades the tables, while a reader leaves the stored ones as they are. The
// steps for old tables look for a column before they add it, so that each start can run them
// again.
Outbox::Outbox(Database& database, bool isReader) : m_Database(database) {
    // It answers 1 when the library already runs, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("The outbox's seal cannot be started");
    const Files::Path keyFile = KeyFileOf(database);
    // A key that exists is kept, since another would open none of the mails sealed so far. A
    // reader that finds no file goes on with an empty key, with which `Opened` shows its notice
    // and `Signed` throws.
    if (exists(keyFile))
        m_Key = Files::Read(keyFile);
    else if (!isReader) {
        m_Key = Bytes::Random(crypto_secretbox_KEYBYTES);
        Files::WriteAtomically(keyFile, m_Key); // Readable by the server's user alone, as the database is.
    }
    // Empty temporary tables let `Select` run unchanged where no server has made an outbox yet.
    // They have no secret_until column, so `ForgetRead` stops early on them.
    if (isReader && database.Read("SELECT name FROM sqlite_master WHERE name = 'hub_outbox'").empty()) {
        database.Read("CREATE TEMPORARY TABLE hub_outbox (number INTEGER, recipient TEXT, subject TEXT, text "
                      "TEXT, attempts "
                      "INTEGER, reply_to TEXT, attachments INTEGER)");
        database.Read("CREATE TEMPORARY TABLE hub_outbox_attachments (batch INTEGER, position INTEGER, name "
                      "TEXT, content "
                      "TEXT)");
    }
    // The counters of a reader are left at 0 here.
    if (isReader)
        return;
    // AUTOINCREMENT keeps the number of a deleted mail from being given out again. A late
    // `MarkSent` thus cannot hit a newer mail, and a new batch cannot clash with files that still
    // wait for the sweep under an old number.
    database.Write("CREATE TABLE IF NOT EXISTS hub_outbox (number INTEGER PRIMARY KEY AUTOINCREMENT, "
                   "written INTEGER NOT NULL, recipient TEXT NOT NULL, subject TEXT NOT NULL, text TEXT "
                   "NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, next_attempt INTEGER NOT NULL, sent "
                   "INTEGER NOT NULL DEFAULT 0)");
    // Outboxes written before mails could answer elsewhere or carry files gain the columns for both.
    if (database.Read("SELECT name FROM pragma_table_info('hub_outbox') WHERE name = 'reply_to'").empty()) {
        // SQLite adds a NOT NULL column only with a default; here the defaults mean no other
        // address to answer to and no files. Both columns come together, so looking for one is
        // enough.
        database.Write("ALTER TABLE hub_outbox ADD COLUMN reply_to TEXT NOT NULL DEFAULT ''");
        database.Write("ALTER TABLE hub_outbox ADD COLUMN attachments INTEGER NOT NULL DEFAULT 0");
    }
    // The mails of one batch share its files, which go once no mail of the batch is left.
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_outbox_attachments (batch INTEGER NOT NULL, position INTEGER "
        "NOT NULL, name TEXT NOT NULL, content TEXT NOT NULL, PRIMARY KEY (batch, position))");
    // Outboxes written before secrets were sealed gain the time until which a mail's secret holds.
    if (database.Read("SELECT name FROM pragma_table_info('hub_outbox') WHERE name = 'secret_until'").empty())
        database.Write("ALTER TABLE hub_outbox ADD COLUMN secret_until INTEGER NOT NULL DEFAULT 0");
    // Outboxes written before some mails could make room for others gain the mark of those.
    if (database.Read("SELECT name FROM pragma_table_info('hub_outbox') WHERE name = 'first_to_go'").empty())
        database.Write("ALTER TABLE hub_outbox ADD COLUMN first_to_go INTEGER NOT NULL DEFAULT 0");
    // Holds just the rows that `DropFirstToGo` chooses from, in order of number. SQLite uses such
    // a partial index only where the query implies its condition, so the two must change together.
    database.Write(
        "CREATE INDEX IF NOT EXISTS hub_outbox_first_to_go ON hub_outbox (number) WHERE first_to_go "
        "!= 0 AND sent = 0");
    database.Write("CREATE INDEX IF NOT EXISTS hub_outbox_by_time ON hub_outbox (written)");
    // Mails without a secret have 0 here and stay out of the index; `Sweep` repeats the condition
    // so that it can use it.
    database.Write("CREATE INDEX IF NOT EXISTS hub_outbox_by_secret ON hub_outbox (secret_until) WHERE "
                   "secret_until != 0");
    // Has to follow the step that adds first_to_go, which it reads.
    CountHeld();
    database.Write("CREATE INDEX IF NOT EXISTS hub_outbox_by_batch ON hub_outbox (attachments)");
    // What `Drop` writes, as a kept mail is written, until the next sweep; no relay or reader looks here.
    database.Write(
        "CREATE TABLE IF NOT EXISTS hub_outbox_dropped (number INTEGER PRIMARY KEY AUTOINCREMENT, "
        "written INTEGER NOT NULL, recipient TEXT NOT NULL, subject TEXT NOT NULL, text TEXT NOT NULL, "
        "next_attempt INTEGER NOT NULL, secret_until INTEGER NOT NULL)");
    // These two mirror the indexes on hub_outbox, so that a dropped mail is entered in them as a
    // kept one is. No query of this class searches by them.
    database.Write("CREATE INDEX IF NOT EXISTS hub_outbox_dropped_by_time ON hub_outbox_dropped (written)");
    database.Write(
        "CREATE INDEX IF NOT EXISTS hub_outbox_dropped_by_secret ON hub_outbox_dropped (secret_until)");
}

// Mails go before files, because a file is kept as long as some row still names its batch.
void Outbox::Sweep() {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("DELETE FROM hub_outbox WHERE written < ?", {(now - kKept).Ticks});
    m_Database.Write("DELETE FROM hub_outbox WHERE secret_until != 0 AND secret_until < ?", {now.Ticks});
    m_Database.Write(
        "DELETE FROM hub_outbox_attachments WHERE batch NOT IN (SELECT attachments FROM hub_outbox)");
    // `MarkSent` and `ForgetRead` delete rows without touching the counters, and another `Outbox`
    // on the same database, such as the relay's, has counters of its own. Counting afresh brings
    // these back in line.
    CountHeld();
    m_Database.Write("DELETE FROM hub_outbox_dropped");
}

// Sent mails that are still kept count in the first number but not in the second, which tells how
// many `DropFirstToGo` could take.
void Outbox::CountHeld() {
    m_Held = std::stoll(m_Database.Read("SELECT count(*) FROM hub_outbox").front());
    m_HeldFirstToGo = std::stoll(
        m_Database.Read("SELECT count(*) FROM hub_outbox WHERE first_to_go != 0 AND sent = 0").front());
}

bool Outbox::DropFirstToGo() {
    const auto dropped = m_Database.Write("DELETE FROM hub_outbox WHERE number = (SELECT min(number) FROM "
                                          "hub_outbox WHERE first_to_go != 0 AND "
                                          "sent = 0) RETURNING number");
    if (dropped.empty())
        return false;
    --m_Held;
    // The counter can be lower than the table until the next sweep, so it stops at 0.
    m_HeldFirstToGo = std::max<int64_t>(0, m_HeldFirstToGo - 1);
    return true;
}

std::string Outbox::Signed(std::string_view text) const {
    // One key serves both the seal and the signature, so both must want the same length.
    static_assert(crypto_auth_hmacsha256_KEYBYTES == crypto_secretbox_KEYBYTES);
    if (m_Key.size() != crypto_auth_hmacsha256_KEYBYTES)
        throw std::runtime_error("The outbox has no key to sign with");
    // Apart from the seal's use of the key by a name of its own.
    const std::string message = "signed:" + std::string(text);
    std::string mac(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256(reinterpret_cast<unsigned char*>(mac.data()),
                           reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                           reinterpret_cast<const unsigned char*>(m_Key.data()));
    return Bytes::ToHex(mac);
}

// The result is the mark, then base64 of nonce, authentication code and encrypted text. A text of
// 10 bytes gives 24 + 16 + 10 = 50 bytes before base64. The nonce is drawn anew for each mail,
// since one key must not use a nonce twice; it is no secret and travels along.
std::string Outbox::Sealed(const std::string& text) const {
    std::string nonce = Bytes::Random(crypto_secretbox_NONCEBYTES);
    std::string box(text.size() + crypto_secretbox_MACBYTES, '\0');
    crypto_secretbox_easy(reinterpret_cast<unsigned char*>(box.data()),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                          reinterpret_cast<const unsigned char*>(nonce.data()),
                          reinterpret_cast<const unsigned char*>(m_Key.data()));
    return std::string(kSealed) + Bytes::ToBase64(nonce + box);
}

// Undoes `Sealed`. A text that cannot be opened becomes a notice instead of an exception, so that
// one such mail does not keep `Select` from returning the others.
std::string Outbox::Opened(const std::string& text) const {
    if (!text.starts_with(kSealed))
        return text;
    const auto bytes = Bytes::TryFromBase64(std::string_view(text).substr(kSealed.size()));
    const size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // The length is checked before the subtraction below, which would wrap around for fewer than
    // 40 bytes.
    if (bytes && bytes->size() >= overhead && m_Key.size() == crypto_secretbox_KEYBYTES) {
        std::string opened(bytes->size() - overhead, '\0');
        const auto* nonce = reinterpret_cast<const unsigned char*>(bytes->data());
        // Fails if the key is another one or if a byte has changed, as the authentication code
        // then does not fit.
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()),
                                       nonce + crypto_secretbox_NONCEBYTES,
                                       bytes->size() - crypto_secretbox_NONCEBYTES, nonce,
                                       reinterpret_cast<const unsigned char*>(m_Key.data())) == 0)
            return opened;
    }
    return "(This mail is sealed with a key that is not beside the database.)\n";
}

// Seals and inserts as the `Add` for secrets does, but leaves the counters alone, as the row is
// not part of the outbox.
void Outbox::Drop(const std::string& to, const std::string& subject, const std::string& text,
                  DateTime secretUntil) {
    const DateTime now = Clock::UtcNow();
    m_Database.Write("INSERT INTO hub_outbox_dropped (written, recipient, subject, text, next_attempt, "
                     "secret_until) VALUES (?, ?, ?, ?, ?, ?)",
                     {now.Ticks, to, subject, Sealed(text), now.Ticks, secretUntil.Ticks});
}

// Without `secretUntil` the mail takes the plain path below, where the text is stored as it is and
// `isFirstToGo` has no effect.
void Outbox::Add(const std::string& to, const std::string& subject, const std::string& text,
                 std::optional<DateTime> secretUntil, bool isFirstToGo) {
    if (!secretUntil)
        return Add(std::vector{to}, subject, text, "", {});
    const DateTime now = Clock::UtcNow();
    m_Database.Write(
        "INSERT INTO hub_outbox (written, recipient, subject, text, next_attempt, secret_until, "
        "first_to_go) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {now.Ticks, to, subject, Sealed(text), now.Ticks, secretUntil->Ticks, int64_t(isFirstToGo)});
    ++m_Held;
    m_HeldFirstToGo += isFirstToGo;
}

// The batch is named after its first mail. With three addresses and files, the first row is
// written with batch 0, gets, say, number 41 and is updated to batch 41; rows 42 and 43 are then
// inserted with 41 directly. Without files the batch stays 0, and without addresses nothing is
// written.
void Outbox::Add(const std::vector<std::string>& to, const std::string& subject, const std::string& text,
                 const std::string& replyTo, const std::vector<Attachment>& attachments) {
    const DateTime now = Clock::UtcNow();
    int64_t batch = 0;
    m_Held += int64_t(to.size());
    for (const std::string& recipient : to) {
        const auto numbers = m_Database.Write(
            "INSERT INTO hub_outbox (written, recipient, subject, text, next_attempt, reply_to, attachments) "
            "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING number",
            {now.Ticks, recipient, subject, text, now.Ticks, replyTo, batch});
        if (batch != 0 || attachments.empty())
            continue;
        batch = std::stoll(numbers.front());
        m_Database.Write("UPDATE hub_outbox SET attachments = ? WHERE number = ?", {batch, batch});
        for (int64_t position = 0; const Attachment& file : attachments)
            m_Database.Write(
                "INSERT INTO hub_outbox_attachments (batch, position, name, content) VALUES (?, ?, "
                "?, ?)",
                {batch, position++, file.Name, Bytes::ToBase64(file.Content)});
    }
}

// Sent mails are listed too, as long as they are kept.
std::vector<Mail> Outbox::List(const std::string& to) {
    if (to.empty())
        return Select("SELECT json_array(number, recipient, subject, text, attempts, reply_to, attachments) "
                      "FROM hub_outbox ORDER "
                      "BY number",
                      {});
    return Select("SELECT json_array(number, recipient, subject, text, attempts, reply_to, attachments) FROM "
                  "hub_outbox WHERE "
                  "recipient = ? ORDER BY number",
                  {to});
}

std::vector<Mail> Outbox::Unsent() {
    const DateTime now = Clock::UtcNow();
    // A mail must be due and at most a day old. One that fails 23 and a half hours after it was
    // written, with an hour to wait, is therefore not offered again.
    return Select("SELECT json_array(number, recipient, subject, text, attempts, reply_to, attachments) FROM "
                  "hub_outbox WHERE sent = "
                  "0 AND next_attempt <= ? AND written >= ? ORDER BY number",
                  {now.Ticks, (now - kRelayedFor).Ticks});
}

// A mail with a secret is deleted first, and the update then finds no row. Any other mail is only
// marked, and stays until it is 7 days old.
void Outbox::MarkSent(int64_t number) {
    m_Database.Write("DELETE FROM hub_outbox WHERE number = ? AND secret_until != 0", {number});
    m_Database.Write("UPDATE hub_outbox SET sent = 1 WHERE number = ?", {number});
}

// A `Mail` does not tell whether it held a secret, so the statement checks, and a whole listing
// can be passed in.
void Outbox::ForgetRead(const std::vector<Mail>& mails) {
    // An outbox of an older server keeps no secrets apart; it has none sealed.
    if (m_Database.Read("SELECT name FROM pragma_table_info('hub_outbox') WHERE name = 'secret_until'")
            .empty())
        return;
    // A reader has no group to write in, so each goes on its own.
    for (const Mail& mail : mails)
        m_Database.Read("DELETE FROM hub_outbox WHERE number = ? AND secret_until != 0", {mail.Number});
}

void Outbox::MarkFailed(int64_t number) {
    // The mail may have left since the relay read it; then there is nothing to try again.
    const auto attempts = m_Database.Read("SELECT attempts FROM hub_outbox WHERE number = ?", {number});
    if (attempts.empty())
        return;
    const int64_t count = std::stoll(attempts.front()) + 1;
    m_Database.Write("UPDATE hub_outbox SET attempts = ?, next_attempt = ? WHERE number = ?",
                     {count, (Clock::UtcNow() + RetryDelay(int(count))).Ticks, number});
}

// Each query must give one JSON array per row, with its columns in the order in which they are
// taken out here.
std::vector<Mail> Outbox::Select(const char* sql, Database::Parameters parameters) {
    std::vector<Mail> mails;
    for (const std::string& row : m_Database.Read(sql, parameters)) {
        const Json::Array columns = Json::Parse(row).as_array();
        Mail& mail = mails.emplace_back(Mail{columns.at(0).to_number<int64_t>(),
                                             std::string(columns.at(1).as_string()),
                                             std::string(columns.at(2).as_string()),
                                             Opened(std::string(columns.at(3).as_string())),
                                             columns.at(4).to_number<int>(),
                                             std::string(columns.at(5).as_string()),
                                             {}});
        // Batch 0 means no files. Mails of one batch each get their own copy of the files in
        // memory.
        if (const int64_t batch = columns.at(6).to_number<int64_t>(); batch != 0)
            for (const std::string& file : m_Database.Read("SELECT json_array(name, content) FROM "
                                                           "hub_outbox_attachments WHERE batch = ? ORDER BY "
                                                           "position",
                                                           {batch})) {
                const Json::Array parts = Json::Parse(file).as_array();
                // Content is kept as base64 because JSON text cannot carry arbitrary bytes. If it
                // does not decode, the file stays in the mail under its name, but empty.
                mail.Attachments.push_back({std::string(parts.at(0).as_string()),
                                            Bytes::TryFromBase64(parts.at(1).as_string()).value_or("")});
            }
    }
    return mails;
}

} // namespace Corvanta::Server
