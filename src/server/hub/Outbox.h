#pragma once

#include "server/storage/Database.h"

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
/// hands them on.
class Outbox {
public:
    /// A reader, such as `corvanta-server mail`, makes no table, and finds no mail where there is none.
    Outbox(Database& database, bool isReader = false);

    void Add(const std::string& to, const std::string& subject, const std::string& text);
    /// One mail to each address, sharing one copy of the attachments.
    void Add(const std::vector<std::string>& to, const std::string& subject, const std::string& text,
             const std::string& replyTo, const std::vector<Attachment>& attachments);

    /// Oldest first; with `to`, only those to that address.
    std::vector<Mail> List(const std::string& to = "");
    /// Oldest first: those that no relay has handed on, and that are due to be tried again.
    std::vector<Mail> Unsent();

    void MarkSent(int64_t number);
    /// It is tried again later, for a day after it was written.
    void MarkFailed(int64_t number);

    /// Deletes the mails older than 7 days, and the files that no mail holds any more.
    void Sweep();

private:
    std::vector<Mail> Select(const char* sql, Database::Parameters parameters);

    Database& m_Database;
};

} // namespace Corvanta::Server
