/*
 * Sends bug reports by mail and keeps the list of their recipients. For the running session,
 * `SendBugReport` first lets subscribers add their data, then flags the report in the log,
 * collects the session's files and hands all to the mail handler while the log handlers are
 * paused. Recipients live in memory for this run and, when stored settings are present, also as a
 * comma-separated text that `Init` reads back.
 */
#include "app/logging/M.h"
#include "core/data/EmailAddress.h"
#include "core/data/Strings.h"
#include "devtools/debugsystem/DebugSystem.h"
#include "devtools/debugsystem/DebugUtils.h"

#include <algorithm>

namespace Corvanta::VLW::Debugging {
namespace {

constexpr std::string_view kChannel = "DebugSystem";

} // namespace

Task<> DebugSystem::SendBugReport(std::vector<std::string> recipients, std::string report,
                                  std::string sessionId,
                                  std::function<void(std::optional<std::string> error)> onFinished) {
    // A report on an earlier session skips the event and the flag, as both would act on the
    // running session and not on the one being sent.
    const bool isCurrentSession = sessionId == SessionId;
    if (isCurrentSession) {
        // A subscriber that throws costs its own contribution, not the report.
        try {
            OnPreSendBugReport();
        } catch (const std::exception& error) {
            M::LogErrorF(kChannel, "Exception while firing OnPreSendBugReport(): '{0}'", error.what());
        }
        // So that the session log ends with the report.
        Instance().EmitFlag(report);
    }
    // Listed after the event and the flag, so that files they create are attached too.
    std::vector<std::string> files;
    for (const std::string& file : Utils::GetFiles(sessionId))
        files.push_back(Utils::GetFilePath(sessionId, file).string());
    const std::string subject = fmt::format("[{0}] In-game bug report ({1})", ProductName(),
                                            LocalNow().ToString("dd/MM/yyyy HH:mm:ss"));
    // An own share keeps the handler alive across the `co_await`, even if `SetMailHandler`
    // replaces it meanwhile.
    const std::shared_ptr<IMailHandler> mailHandler = s_MailHandler;
    if (!mailHandler) {
        M::LogError(kChannel, "SendBugReport: no mail handler configured");
        if (onFinished)
            onFinished(std::string(kNoMailHandler));
        co_return;
    }
    // Fills in the mail's text only; the flag above was written with the report as it came.
    if (report.empty())
        report = "In-game bug report from " + ProductName();
    // Paused while the mail is under way, so that the session log does not grow while it is being
    // sent.
    Instance().Pause(true);
    std::optional<std::string> failure;
    // The callback writes to a local of this coroutine, which stays valid while it is suspended
    // here. No reason given means that the mail went.
    co_await mailHandler->SendMail(
        std::move(recipients), subject, std::move(report), std::move(files),
        [&failure](std::optional<std::string> error) { failure = std::move(error); });
    Instance().Pause(false);
    // Only now, with the handlers running again, so that the session log keeps the reason.
    if (failure)
        M::LogError("MailApiHandler", "request error: " + *failure);
    if (onFinished)
        onFinished(std::move(failure));
}

// The address joins the list in memory first, so it serves this run even without stored settings.
void DebugSystem::AddBugReportRecipient(const std::string& email) {
    if (!IsValidEmailAddress(email) ||
        std::ranges::find(s_BugReportRecipients, email) != s_BugReportRecipients.end())
        return;
    s_BugReportRecipients.push_back(email);
    IStoredSettings* settings = StoredSettings();
    if (!settings)
        return;
    // The stored text is read again and extended, so addresses already there are kept: "A,B" and a
    // new C give "A,B,C", while an empty text gives "C" without a leading comma.
    const std::string stored = settings->Get(kRecipientsKey).value_or("");
    const std::vector<std::string> storedAddresses = Strings::Split(stored, ",");
    if (std::ranges::find(storedAddresses, email) != storedAddresses.end())
        return;
    settings->Set(kRecipientsKey, stored.empty() ? email : stored + "," + email);
}

void DebugSystem::AddBugReportRecipients(const std::vector<std::string>& emails) {
    for (const std::string& email : emails)
        AddBugReportRecipient(email);
}

std::vector<std::string> DebugSystem::GetBugReportRecipients() {
    // Sorts a copy; the list itself keeps the order in which addresses were added.
    std::vector<std::string> recipients = s_BugReportRecipients;
    // Equal addresses are equal texts, so an unstable sort keeps the order well defined.
    std::ranges::sort(recipients, Utils::ComesBefore);
    return recipients;
}

void DebugSystem::SetMailHandler(std::shared_ptr<IMailHandler> mailHandler) {
    s_MailHandler = std::move(mailHandler);
}

} // namespace Corvanta::VLW::Debugging
