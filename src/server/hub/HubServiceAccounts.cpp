// The hub's passwords, the pages that its mailed links lead to, and deleting an account.
#include "core/data/Strings.h"
#include "hub/core/values/UseCases.h"
#include "server/hub/HubAssets.h"
#include "server/hub/HubReplies.h"
#include "server/hub/HubService.h"

namespace Corvanta::Server {
namespace {

namespace UseCases = Lumora::Cloud::Shared::Application::UseCases;
using Lumora::Cloud::Shared::HubResult;

constexpr const char* kReset = "reset";
constexpr const char* kVerify = "verify";
constexpr TimeSpan kResetValidFor = TimeSpan::FromHours(1), kVerifyValidFor = TimeSpan::FromDays(7);
constexpr size_t kLinkCodeLength = 64;

[[noreturn]] void Refuse(HubErrorType code, std::string message) {
    throw HubFailure(code, std::move(message));
}

std::string Member(const Json::Object& body, std::string_view name) {
    const Json::Value* member = body.if_contains(name);
    const auto* text = member ? member->if_string() : nullptr;
    return text ? std::string(*text) : "";
}

std::string LinkText(const std::string& purpose, const std::string& link) {
    if (purpose == kReset)
        return fmt::format("Somebody asked to set a new password for your Corvanta account. To choose one, "
                           "open this link within an hour:\n\n{0}\n\nIf it was not you, ignore this mail: "
                           "your password stays as it is.\n",
                           link);
    return fmt::format("To confirm that this address is yours, open this link:\n\n{0}\n\nIf you did not "
                       "make a Corvanta account, ignore this mail.\n",
                       link);
}

// The pages: plain forms, with no script, that take their code from the link.

/// A form's fields, from an application/x-www-form-urlencoded body.
std::map<std::string, std::string> FieldsOf(const std::string& body) {
    std::map<std::string, std::string> fields;
    for (const std::string& pair : Strings::Split(body, "&")) {
        const size_t equals = pair.find('=');
        std::string name = pair.substr(0, equals), value = equals == pair.npos ? "" : pair.substr(equals + 1);
        std::ranges::replace(name, '+', ' ');
        std::ranges::replace(value, '+', ' ');
        fields[Strings::UrlDecode(name)] = Strings::UrlDecode(value);
    }
    return fields;
}

bool IsLinkCode(const std::string& code) {
    return code.size() == kLinkCodeLength &&
           std::ranges::all_of(code, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

Response Page(const std::string& title, const std::string& content, Status status = Status::Ok) {
    return {.Status = status,
            .Body = fmt::format("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                                "<meta name=\"viewport\" content=\"width=device-width\"><title>{0}</title>"
                                "</head><body><h1>{0}</h1>\n{1}\n</body></html>\n",
                                title, content),
            .ContentType = "text/html; charset=utf-8"};
}

Response RunOut() {
    return Page("This link has run out",
                "<p>It has been used, or it is too old. Ask Corvanta for a new mail.</p>", Status::NotFound);
}

Response PasswordForm(const std::string& code, const std::string& error = "") {
    return Page("Choose a new password",
                fmt::format("{0}<form method=\"post\" action=\"/account/reset\">"
                            "<input type=\"hidden\" name=\"c\" value=\"{1}\">"
                            "<p><label>New password <input type=\"password\" name=\"password\" "
                            "minlength=\"6\" maxlength=\"128\" autocomplete=\"new-password\" required>"
                            "</label></p><p><label>The same again <input type=\"password\" name=\"repeat\" "
                            "autocomplete=\"new-password\" required></label></p>"
                            "<p><button type=\"submit\">Set the password</button></p></form>",
                            error.empty() ? "" : "<p><strong>" + error + "</strong></p>", code),
                error.empty() ? Status::Ok : Status::BadRequest);
}

} // namespace

std::string HubService::AddressOf(const PlayerProfile& profile) {
    return m_Accounts.AddressOf(profile.VellowayId);
}

bool HubService::MailLink(const Request& request, const PlayerProfile& profile, const std::string& address,
                          const std::string& purpose) {
    const auto code = m_Links.Issue(purpose, profile.VellowayId, address,
                                    purpose == kReset ? kResetValidFor : kVerifyValidFor);
    if (!code)
        return false;
    const std::string base = m_PublicUrl.empty() ? BaseOf(request) : m_PublicUrl;
    const std::string link = fmt::format("{0}/account/{1}?c={2}", base, purpose, *code);
    m_Outbox.Add(address, purpose == kReset ? "Set a new Corvanta password" : "Confirm your Corvanta address",
                 LinkText(purpose, link));
    return true;
}

PlayerProfile HubService::ClaimedByCode(PlayerProfile profile) {
    if (profile.IsEmailVerified)
        return profile;
    m_Passwords.Remove(profile.VellowayId);
    m_Tokens.EndAllBut(profile.VellowayId);
    profile.IsEmailVerified = true;
    m_Accounts.Save(profile);
    return profile;
}

void HubService::AddPasswordFunctions() {
    // A known address signs in with its password; an unknown one makes an account that waits for its
    // address to be confirmed.
    Add("PlayerContinuesWithProvider", [this](const Call& call) {
        const Json::Value* wrapper = call.Body.if_contains("PlayerContinuesWithProviderArgs");
        if (!wrapper || !wrapper->is_object())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");
        const auto args = Json::FromValue<UseCases::PlayerContinuesWithProviderArgs>(*wrapper);
        if (!args.ContinueWithEmailArgs)
            Refuse(HubErrorType::LoginProviderNotAvailable, "Only e-mail sign-in is offered by this server");
        const std::string address = HubAccounts::NormalisedAddress(args.ContinueWithEmailArgs->Email);
        const std::string& password = args.ContinueWithEmailArgs->Password;
        if (address.empty() || password.empty())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");

        if (const auto profile = m_Accounts.FindByAddress(address)) {
            if (!m_Passwords.Check(profile->VellowayId, password))
                Refuse(HubErrorType::InvalidPassword, "The password is wrong");
            return SignIn(*profile);
        }
        if (!Passwords::IsAcceptable(password))
            Refuse(HubErrorType::InvalidArguments, "A password has 6 to 128 characters");
        PlayerProfile profile = m_Accounts.Create(address, args.DisplayName, args.PushNotificationOptIn);
        profile.IsEmailVerified = false;
        m_Accounts.Save(profile);
        m_Passwords.Set(profile.VellowayId, password);
        MailLink(call.Http, profile, address, kVerify);
        return SignIn(profile);
    });

    Add("SendForgotPasswordEmail", [this](const Call& call) {
        const std::string address = HubAccounts::NormalisedAddress(Member(call.Body, "Email"));
        const auto profile = address.empty() ? std::nullopt : m_Accounts.FindByAddress(address);
        if (!profile)
            Refuse(HubErrorType::ProfileNotFound, "There is no account with this address");
        if (!MailLink(call.Http, *profile, address, kReset))
            Refuse(HubErrorType::ErrorSendingEmail, "Too many mails were asked for: try again in an hour");
        return HubReplies::Ok(HubResult{});
    });

    AddProtected("ResendVerificationEmail", [this](const Call& call, PlayerProfile& caller) {
        if (caller.IsEmailVerified)
            Refuse(HubErrorType::AlreadyVerified, "This address is confirmed already");
        if (!MailLink(call.Http, caller, AddressOf(caller), kVerify))
            Refuse(HubErrorType::ErrorSendingEmail, "Too many mails were asked for: try again in an hour");
        return HubReplies::Ok(HubResult{});
    });

    for (const char* name : {"PlayerContinuesWithGoogleOAuth", "PlayerContinuesWithAppleOAuth",
                             "AppPollsOAuthResponse", "PlayerRequestsNonce"})
        Add(name, [](const Call&) -> Response {
            Refuse(HubErrorType::NotSupportedOnThisPlatform, "Web sign-in is not offered by this server");
        });
}

void HubService::AddAccountPages() {
    // A form on another site must not set a password or confirm an address in the visitor's name.
    const auto refuseCrossSite = [this](const Request& request) {
        const std::string site = request.Header("sec-fetch-site");
        const std::string origin = request.Header("origin");
        const bool isCrossSite = (!site.empty() && site != "same-origin" && site != "none") ||
                                 (!origin.empty() && origin != BaseOf(request) && origin != m_PublicUrl);
        if (isCrossSite)
            throw Refusal(Status::Forbidden, "This form is only taken from its own page");
    };

    m_Router.Add("GET", "/account/reset", [this](const Request& request) {
        const std::string code = request.QueryValue("c");
        if (!IsLinkCode(code) || !m_Links.AccountOf(kReset, code))
            return RunOut();
        return PasswordForm(code);
    });

    m_Router.Add("POST", "/account/reset", [this, refuseCrossSite](const Request& request) {
        refuseCrossSite(request);
        auto fields = FieldsOf(request.Body);
        const std::string& code = fields["c"];
        if (!IsLinkCode(code) || !m_Links.AccountOf(kReset, code))
            return RunOut();
        if (!Passwords::IsAcceptable(fields["password"]))
            return PasswordForm(code, "A password has 6 to 128 characters.");
        if (fields["password"] != fields["repeat"])
            return PasswordForm(code, "The two passwords differ.");
        const auto account = m_Links.Redeem(kReset, code);
        m_Passwords.Set(*account, fields["password"]);
        m_Tokens.EndAllBut(*account);
        return Page(
            "Your password is set",
            "<p>Sign in to Corvanta with it. Every device that was signed in has been signed out.</p>");
    });

    m_Router.Add("GET", "/account/verify", [this](const Request& request) {
        const std::string code = request.QueryValue("c");
        if (!IsLinkCode(code) || !m_Links.AccountOf(kVerify, code))
            return RunOut();
        return Page("Confirm your address",
                    fmt::format("<form method=\"post\" action=\"/account/verify\">"
                                "<input type=\"hidden\" name=\"c\" value=\"{0}\">"
                                "<p><button type=\"submit\">This address is mine</button></p></form>",
                                code));
    });

    m_Router.Add("POST", "/account/verify", [this, refuseCrossSite](const Request& request) {
        refuseCrossSite(request);
        auto fields = FieldsOf(request.Body);
        const auto account = IsLinkCode(fields["c"]) ? m_Links.Redeem(kVerify, fields["c"]) : std::nullopt;
        auto profile = account ? m_Accounts.Find(*account) : std::nullopt;
        if (!profile)
            return RunOut();
        profile->IsEmailVerified = true;
        m_Accounts.Save(*profile);
        return Page("Your address is confirmed", "<p>You may close this page and go back to Corvanta.</p>");
    });
}

void HubService::AddDeletionFunctions() {
    AddProtected("PlayerDeletesAccount", [this](const Call&, PlayerProfile& caller) {
        m_Deletion.Erase(caller, AddressOf(caller));
        return HubReplies::Ok(UseCases::PlayerDeletesAccountResult::Success());
    });
}

} // namespace Corvanta::Server
