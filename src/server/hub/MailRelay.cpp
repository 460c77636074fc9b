#include "server/hub/MailRelay.h"

#include "core/ScopeExit.h"
#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/http/QuietLog.h"

#include <curl/curl.h>

namespace Corvanta::Server {
namespace {

constexpr long kTimeoutSeconds = 30;

/// As mail writes a date: "Mon, 01 Jun 2026 12:00:00 +0000".
std::string MailDateOf(DateTime time) {
    constexpr std::string_view kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The first day of year 1 was a Monday.
    return fmt::format("{0}, {1} {2} {3}", kDays[time.Ticks / TimeSpan::kTicksPerDay % 7],
                       time.ToString("dd"), kMonths[time.Month() - 1], time.ToString("yyyy HH:mm:ss +0000"));
}

/// Base64 in lines of 76, as a mail part carries it.
std::string WrappedBase64Of(std::string_view bytes) {
    const std::string text = Bytes::ToBase64(bytes);
    std::string lines;
    for (size_t at = 0; at < text.size(); at += 76)
        lines += text.substr(at, 76) + "\r\n";
    return lines;
}

/// The message as SMTP carries it: headers, a blank line, and lines that end in CR LF. Files go in parts
/// of their own after the text.
std::string MessageOf(const MailSettings& settings, const Mail& mail) {
    const std::string text = Strings::Replace(Strings::Replace(mail.Text, "\r\n", "\n"), "\n", "\r\n");
    std::string headers = fmt::format("From: {0}\r\nTo: {1}\r\n", settings.From, mail.To);
    if (!mail.ReplyTo.empty())
        headers += fmt::format("Reply-To: {0}\r\n", mail.ReplyTo);
    headers += fmt::format("Subject: {0}\r\nDate: {1}\r\nMIME-Version: 1.0\r\n", mail.Subject,
                           MailDateOf(Clock::UtcNow()));
    if (mail.Attachments.empty())
        return headers + "Content-Type: text/plain; charset=utf-8\r\n\r\n" + text;
    // Base64 holds no "_", so only the text could hold the line that parts the parts.
    std::string boundary = fmt::format("=_corvanta_{0}", mail.Number);
    while (text.find(boundary) != std::string::npos)
        boundary += "_";
    std::string message =
        headers + fmt::format("Content-Type: multipart/mixed; boundary=\"{0}\"\r\n\r\n"
                              "--{0}\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n{1}\r\n",
                              boundary, text);
    for (const Attachment& file : mail.Attachments)
        message +=
            fmt::format("--{0}\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: "
                        "base64\r\nContent-Disposition: attachment; filename=\"{1}\"\r\n\r\n{2}",
                        boundary, file.Name, WrappedBase64Of(file.Content));
    return message + fmt::format("--{0}--\r\n", boundary);
}

struct Upload {
    std::string_view Rest;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* upload) {
    auto& rest = static_cast<Upload*>(upload)->Rest;
    const size_t taken = std::min(size * count, rest.size());
    std::copy_n(rest.data(), taken, buffer);
    rest.remove_prefix(taken);
    return taken;
}

/// A password in the address may only travel encrypted.
bool HasCredentials(std::string_view url) {
    const size_t start = url.find("://");
    const size_t at = url.find('@', start == url.npos ? 0 : start);
    return at != url.npos && url.substr(0, at).find('/', start + 3) == url.npos;
}

} // namespace

MailRelay::MailRelay(MailSettings settings, Database& database)
    : m_Settings(std::move(settings)), m_Outbox(database), m_Defer(database.Deferral()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Thread = std::jthread([this](std::stop_token stop) { RelayUntilStopped(stop); });
}

MailRelay::~MailRelay() {
    m_Thread = {};
}

bool MailRelay::Send(const MailSettings& settings, const Mail& mail) {
    CURL* curl = curl_easy_init();
    if (!curl)
        return false;
    const std::string from = "<" + settings.From + ">", to = "<" + mail.To + ">";
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    const ScopeExit cleanUp([&] {
        curl_slist_free_all(recipients);
        curl_easy_cleanup(curl);
    });
    const std::string message = MessageOf(settings, mail);
    Upload upload{message};
    curl_easy_setopt(curl, CURLOPT_URL, settings.SmtpUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     HasCredentials(settings.SmtpUrl) ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        // Neither the address nor the text: they hold who signs in, and with what.
        QuietLog::Error(fmt::format("The mail relay failed: {0}", curl_easy_strerror(result)));
    return result == CURLE_OK;
}

bool MailRelay::OnDatabaseThread(std::stop_token stop, const std::function<void()>& action) {
    int64_t ticket = 0;
    {
        const std::scoped_lock lock(m_Mutex);
        ticket = ++m_Requested;
    }
    m_Defer([this, action, ticket] {
        QuietLog::Catching(action);
        {
            const std::scoped_lock lock(m_Mutex);
            m_Done = ticket;
        }
        m_Wake.notify_all();
    });
    std::unique_lock lock(m_Mutex);
    return m_Wake.wait(lock, stop, [&] { return m_Done >= ticket; });
}

void MailRelay::RelayUntilStopped(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::vector<Mail> due;
        if (!OnDatabaseThread(stop, [&] { due = m_Outbox.Unsent(); }))
            return;
        for (const Mail& mail : due) {
            const bool isSent = Send(m_Settings, mail);
            if (!OnDatabaseThread(stop, [&] {
                    isSent ? m_Outbox.MarkSent(mail.Number) : m_Outbox.MarkFailed(mail.Number);
                }))
                return;
        }
        std::unique_lock lock(m_Mutex);
        m_Wake.wait_for(lock, stop, std::chrono::microseconds(m_Settings.Interval.Ticks / 10),
                        [] { return false; });
    }
}

} // namespace Corvanta::Server
