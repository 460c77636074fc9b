#pragma once

#include "core/time/DateTime.h"
#include "server/hub/Outbox.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Corvanta::Server {

/// Who a mail comes from. The address alone goes into the envelope, and the whole into the From header.
struct Sender {
    std::string Name; ///< May be empty.
    std::string Address;

    /// "address", "<address>" or "Name <address>", the name perhaps in quotes; none unless the address
    /// is a plain mail address and the name one line without angle brackets.
    static std::optional<Sender> Parse(std::string_view text);

    /// As the From header carries it: the name in quotes where it needs them, and encoded if it is not
    /// ASCII.
    std::string Header() const;

    /// Why `text` is refused, as a message that stays on one line: its control characters are written as
    /// escapes ("\\r", "\\n", "\\x1b").
    static std::string Refused(std::string_view text);
};

struct MailSettings {
    /// "smtp://host:port" or "smtps://…", perhaps with "user:password@"; without it nothing is relayed.
    std::string SmtpUrl;
    /// As `Sender::Parse` takes it.
    std::string From = "corvanta@localhost";
    /// How often the outbox is looked at.
    TimeSpan Interval = TimeSpan::FromSeconds(5);
    /// The key that a developer program's bug reports must carry; without it none is taken.
    std::string ApiKey;
};

/// Hands the outbox's mails to an SMTP server, on a thread of its own so that a slow one holds up no
/// request. A mail that fails is tried again later, for a day after it was written.
class MailRelay {
public:
    /// A sender that `Sender::Parse` does not take throws `std::invalid_argument`.
    MailRelay(MailSettings settings, Database& database);
    ~MailRelay();

    /// Sends one mail; false if the server did not take it, and the log tells what it answered. Any thread
    /// may call it.
    static bool Send(const MailSettings& settings, const Mail& mail);

private:
    void RelayUntilStopped(std::stop_token stop);
    /// Runs `action` on the database's thread and waits for it; false if it was stopped first.
    bool OnDatabaseThread(std::stop_token stop, const std::function<void()>& action);

    MailSettings m_Settings;
    Outbox m_Outbox;
    Database::Defer m_Defer;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    int64_t m_Requested = 0, m_Done = 0;
    std::jthread m_Thread;
};

} // namespace Corvanta::Server
