#pragma once

#include "core/time/DateTime.h"
#include "server/storage/Database.h"

#include <optional>

namespace Corvanta::Server {

struct Attachment {
    std::string Name, Content; ///< The name has no folder; the content is its bytes.
};

struct Mail {
    int64_t Number = 0;
    std::string To, Subject, Text;
    int Attempts = 0;
    std::string ReplyTo; ///< Empty for the hub's own mails.
    std::vector<Attachment> Attachments;
};

/// The mails that the hub sends, kept as rows for 7 days: `corvanta-server mail` prints them, and a relay
/// hands them on. A mail that holds a secret (a code, a link) is kept sealed with a key that lives in a file
/// beside the database, never in it, and leaves once it is relayed, read with `mail`, or its secret has run
/// out, so that no copy of the database signs anybody in.
class Outbox {
public:
    /// A reader, such as `corvanta-server mail`, makes no table, and finds no mail where there is none.
    Outbox(Database& database, bool isReader = false);

    /// With `secretUntil`, the text holds a secret that is good until then. A mail `isFirstToGo` is the first
    /// that `DropFirstToGo` takes to make room.
    void Add(const std::string& to, const std::string& subject, const std::string& text,
             std::optional<DateTime> secretUntil = std::nullopt, bool isFirstToGo = false);
    /// Writes a mail that holds a secret as `Add` does, but where nothing sends or prints it, and only until
    /// the next sweep: a mail to nobody costs its asker as long as one to somebody.
    void Drop(const std::string& to, const std::string& subject, const std::string& text,
              DateTime secretUntil);
    /// One mail to each address, sharing one copy of the attachments.
    void Add(const std::vector<std::string>& to, const std::string& subject, const std::string& text,
             const std::string& replyTo, const std::vector<Attachment>& attachments);

    /// Oldest first; with `to`, only those to that address.
    std::vector<Mail> List(const std::string& to = "");
    /// Oldest first: those that no relay has handed on, and that are due to be tried again.
    std::vector<Mail> Unsent();

    /// A keyed hash of the text under the outbox's key, in hex: only a holder of the key can make it, and
    /// it tells nothing of the key.
    std::string Signed(std::string_view text) const;

    /// A mail that holds a secret leaves at once.
    void MarkSent(int64_t number);
    /// Those of these mails that hold a secret leave, as `mail` has shown them. Readers may call it.
    void ForgetRead(const std::vector<Mail>& mails);
    /// How many mails it holds, counted again at each sweep.
    int64_t Held() const { return m_Held; }
    /// How many of them are first to go.
    int64_t HeldFirstToGo() const { return m_HeldFirstToGo; }
    /// Deletes the oldest mail that is first to go and waits to be sent; false if there is none.
    bool DropFirstToGo();
    /// It is tried again later, for a day after it was written.
    void MarkFailed(int64_t number);

    /// Deletes the mails older than 7 days or whose secret has run out, and the files that no mail holds
    /// any more.
    void Sweep();

private:
    std::vector<Mail> Select(const char* sql, Database::Parameters parameters);
    void CountHeld();
    std::string Sealed(const std::string& text) const;
    std::string Opened(const std::string& text) const;

    Database& m_Database;
    std::string m_Key; ///< Empty for a reader that finds none.
    int64_t m_Held = 0, m_HeldFirstToGo = 0;
};

} // namespace Corvanta::Server
