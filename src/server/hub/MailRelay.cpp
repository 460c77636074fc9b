#include "server/hub/MailRelay.h"

#include "core/ScopeExit.h"
#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "server/config/Shown.h"
#include "server/http/QuietLog.h"

#include <curl/curl.h>

namespace Corvanta::Server {
namespace {

constexpr long kTimeoutSeconds = 30;

bool IsPlainAddress(std::string_view address) {
    const size_t at = address.find('@');
    if (at == 0 || at == address.npos || at + 1 == address.size() ||
        address.find('@', at + 1) != address.npos)
        return false;
    // What could end the envelope's command early, or start another.
    return std::ranges::none_of(address, [](unsigned char c) {
        return c <= ' ' || c == 0x7f || c == '<' || c == '>' || c == '(' || c == ')' || c == ',' ||
               c == ';' || c == ':' || c == '"' || c == '\\' || c == '[' || c == ']';
    });
}

/// The last refusal that the SMTP server answered, with anything that looks like an address left out.
struct LastReply {
    std::string Line;

    static int Keep(CURL*, curl_infotype type, char* data, size_t size, void* reply) {
        if (type != CURLINFO_HEADER_IN)
            return 0;
        std::string_view text(data, size);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.remove_suffix(1);
        // Only a refusal says what went wrong.
        if (text.empty() || (text.front() != '4' && text.front() != '5'))
            return 0;
        std::vector<std::string> words;
        for (std::string& word : Strings::Split(std::string(text.substr(0, 200)), " "))
            words.push_back(word.find('@') == word.npos ? std::move(word) : "…");
        static_cast<LastReply*>(reply)->Line = Strings::Join(words, " ");
        return 0;
    }
};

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
std::string MessageOf(const Sender& sender, const Mail& mail) {
    const std::string text = Strings::Replace(Strings::Replace(mail.Text, "\r\n", "\n"), "\n", "\r\n");
    std::string headers = fmt::format("From: {0}\r\nTo: {1}\r\n", sender.Header(), mail.To);
    if (!mail.ReplyTo.empty())
        headers += fmt::format("Reply-To: {0}\r\n", mail.ReplyTo);
    // The same for each try of one mail, so that a receiver can tell a second copy; and its own for each.
    const std::string id = Bytes::ToHex(Bytes::Sha256(fmt::format("{0}\n{1}\n{2}\n{3}", mail.Number, mail.To,
                                                                  mail.Subject, mail.Text)))
                               .substr(0, 32);
    headers += fmt::format("Subject: {0}\r\nDate: {1}\r\nMessage-ID: <{2}.{3}@{4}>\r\nMIME-Version: 1.0\r\n",
                           mail.Subject, MailDateOf(Clock::UtcNow()), mail.Number, id,
                           sender.Address.substr(sender.Address.find('@') + 1));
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

std::optional<Sender> Sender::Parse(std::string_view whole) {
    const std::string trimmed = Strings::Trim(whole);
    const std::string_view text = trimmed;
    const size_t open = text.rfind('<');
    if (open == text.npos)
        return IsPlainAddress(text) ? std::optional(Sender{.Address = std::string(text)}) : std::nullopt;
    if (!text.ends_with('>'))
        return std::nullopt;
    const std::string_view address = text.substr(open + 1, text.size() - open - 2);
    const std::string trimmedName = Strings::Trim(text.substr(0, open));
    std::string_view name = trimmedName;
    if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"'))
        name = name.substr(1, name.size() - 2);
    const bool isOneLine = std::ranges::none_of(name, [](unsigned char c) {
        return c < ' ' || c == 0x7f || c == '<' || c == '>' || c == '"' || c == '\\';
    });
    if (!IsPlainAddress(address) || !isOneLine)
        return std::nullopt;
    return Sender{.Name = std::string(name), .Address = std::string(address)};
}

std::string Sender::Header() const {
    if (Name.empty())
        return Address;
    if (std::ranges::any_of(Name, [](unsigned char c) { return c >= 0x80; }))
        return fmt::format("=?utf-8?B?{0}?= <{1}>", Bytes::ToBase64(Name), Address);
    return fmt::format("\"{0}\" <{1}>", Name, Address);
}

std::string Sender::Refused(std::string_view text) {
    return "--mail-from is not a mail address: " + Shown(text);
}

MailRelay::MailRelay(MailSettings settings, Database& database)
    : m_Settings(std::move(settings)), m_Outbox(database), m_Defer(database.Deferral()) {
    if (!Sender::Parse(m_Settings.From))
        throw std::invalid_argument(Sender::Refused(m_Settings.From));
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
    const auto sender = Sender::Parse(settings.From);
    if (!sender) {
        QuietLog::Error("The mail relay has no sender: --mail-from is not a mail address");
        return false;
    }
    const std::string from = "<" + sender->Address + ">", to = "<" + mail.To + ">";
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    const ScopeExit cleanUp([&] {
        curl_slist_free_all(recipients);
        curl_easy_cleanup(curl);
    });
    const std::string message = MessageOf(*sender, mail);
    LastReply reply;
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
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, LastReply::Keep);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        // Neither the addresses nor the text: they hold who signs in, and with what.
        QuietLog::Error(
            fmt::format("The mail relay failed: {0}{1}", curl_easy_strerror(result),
                        reply.Line.empty() ? "" : "; the SMTP server answered \"" + reply.Line + "\""));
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
