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
constexpr const char* kConsent = "consent";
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

std::string SubjectOf(const std::string& purpose) {
    if (purpose == kConsent)
        return "Your child asks to use Corvanta";
    return purpose == kReset ? "Set a new Corvanta password" : "Confirm your Corvanta address";
}

std::string LinkText(const std::string& purpose, const std::string& link) {
    if (purpose == kConsent)
        return fmt::format("Your child has asked to use a Corvanta account, which needs your permission. To "
                           "see what they may do and to choose what you allow, open this link:\n\n{0}\n\n"
                           "Until you do, everything stays refused. If you do not know of this, ignore this "
                           "mail.\n",
                           link);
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

/// A form on another site must not set a password, confirm an address or grant a permission in the
/// visitor's name.
void RefuseCrossSite(const Request& request, const std::string& publicUrl) {
    const std::string site = request.Header("sec-fetch-site");
    const std::string origin = request.Header("origin");
    const bool isCrossSite = (!site.empty() && site != "same-origin" && site != "none") ||
                             (!origin.empty() && origin != BaseOf(request) && origin != publicUrl);
    if (isCrossSite)
        throw Refusal(Status::Forbidden, "This form is only taken from its own page");
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    return escaped;
}

/// The permissions that a parent may grant, in the order that the page lists them.
struct Permission {
    const char* Name;
    const char* Meaning;
};
constexpr Permission kPermissions[] = {
    {"Lumora.AccountCreation", "Use a Corvanta account"},
    {"Lumora.TextChat", "Send and read text messages"},
    {"Lumora.ProfanityFilter", "Have bad language filtered"},
    {"Lumora.AudioChat", "Talk by voice"},
    {"Lumora.VideoChat", "Talk by video"},
    {"Lumora.Friends", "Send and accept friend requests"},
    {"Lumora.CustomUsername", "Choose their own display name"},
};

/// A child's permissions with every name present and refused.
ChildPermissions Refused(ChildPermissions child) {
    for (const Permission& permission : kPermissions)
        child.Permissions[permission.Name] = false;
    return child;
}

bool IsAnyGranted(const ChildPermissions& child) {
    return std::ranges::any_of(kPermissions,
                               [&](const Permission& p) { return child.HasPermission(p.Name); });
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
    m_Outbox.Add(address, SubjectOf(purpose), LinkText(purpose, link));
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
    const auto refuseCrossSite = [this](const Request& request) { RefuseCrossSite(request, m_PublicUrl); };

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
        const std::string id = caller.VellowayId;
        m_Deletion.Erase(caller, AddressOf(caller));
        for (const auto& onDeleted : m_OnAccountDeleted)
            onDeleted(id);
        return HubReplies::Ok(UseCases::PlayerDeletesAccountResult::Success());
    });
}

void HubService::RequestConsent(const Request& request, PlayerProfile& caller,
                                const std::string& parentAddress, const std::string& defaultName) {
    ChildPermissions child = Refused(caller.ChildPermissions.value_or(ChildPermissions{}));
    child.ChildId = m_Children.IdOf(caller.VellowayId);
    child.ParentHasAnswered.reset();
    if (HubAccounts::IsValidName(defaultName))
        child.ChildDefaultDisplayName = defaultName;
    caller.ChildPermissions = std::move(child);
    m_Accounts.Save(caller);
    m_Children.SetParent(caller.VellowayId, parentAddress);
    if (!MailLink(request, caller, parentAddress, kConsent))
        Refuse(HubErrorType::ErrorSendingEmail, "Too many mails were asked for: try again in an hour");
}

void HubService::AddConsentFunctions() {
    AddProtected("PlayerRequestsParentalVerification", [this](const Call& call, PlayerProfile& caller) {
        const Json::Value* wrapper = call.Body.if_contains("PlayerRequestsParentalVerificationArgs");
        if (!wrapper || !wrapper->is_object())
            Refuse(HubErrorType::InvalidArguments, "Invalid Arguments");
        const auto args = Json::FromValue<UseCases::PlayerRequestsParentalVerificationArgs>(*wrapper);
        const std::string parent = HubAccounts::NormalisedAddress(args.EmailAddress);
        if (parent.empty() || parent == AddressOf(caller))
            Refuse(HubErrorType::InvalidArguments, "The parent's address is not a mail address");
        RequestConsent(call.Http, caller, parent, args.DefaultDisplayName);
        UseCases::PlayerRequestsParentalVerificationResult result;
        result.PlayerProfile = caller;
        return HubReplies::Ok(result);
    });

    // The consent service's calls name a child, but act only on the child record of the account whose
    // hub token they carry, so that nobody can redirect another child's parent mail.
    const auto add =
        [this](const std::string& name,
               std::function<Json::Object(const Request&, const Json::Object&, PlayerProfile&)> function) {
            m_Router.Add("POST", "/age/consent/" + name, [this, function](const Request& request) {
                constexpr std::string_view kBearer = "Bearer ";
                const std::string authorization = request.Header("authorization");
                const auto account = authorization.starts_with(kBearer)
                                         ? m_Tokens.AccountOf(authorization.substr(kBearer.size()))
                                         : std::nullopt;
                auto caller = account ? m_Accounts.Find(*account) : std::nullopt;
                if (!caller)
                    throw Refusal(Status::Unauthorized, "The caller could not be verified");
                const Json::Value body = Json::Parse(request.Body);
                if (!body.is_object())
                    throw Refusal(Status::BadRequest, "The body must be a JSON object");
                try {
                    return Response{.Body = Json::Serialize(function(request, body.get_object(), *caller))};
                } catch (const Json::Exception&) {
                    throw Refusal(Status::BadRequest, "The body does not hold the call's members");
                } catch (const HubFailure& failure) {
                    throw Refusal(Status::BadRequest, failure.what());
                }
            });
        };
    const auto ownChild = [](const PlayerProfile& caller, int64_t childId) {
        if (!caller.ChildPermissions || caller.ChildPermissions->ChildId <= 0 ||
            caller.ChildPermissions->ChildId != childId)
            throw Refusal(Status::Forbidden, "This child record is not the caller's");
        return *caller.ChildPermissions;
    };
    const auto number = [](const Json::Object& body, std::string_view name) {
        const Json::Value* member = body.if_contains(name);
        if (!member || !member->is_number())
            throw Refusal(Status::BadRequest, "The body does not hold the call's members");
        return Json::FromValue<int64_t>(*member);
    };

    add("CreateKWSAccount", [this](const Request& request, const Json::Object& body, PlayerProfile& caller) {
        const std::string parent = HubAccounts::NormalisedAddress(Member(body, "ParentEmail"));
        if (parent.empty() || parent == AddressOf(caller))
            throw Refusal(Status::BadRequest, "The parent's address is not a mail address");
        RequestConsent(request, caller, parent,
                       caller.ChildPermissions ? caller.ChildPermissions->ChildDefaultDisplayName : "");
        return Json::Object{{"ID", caller.ChildPermissions->ChildId}};
    });

    add("GetKwsUserPermissions", [ownChild](const Request&, const Json::Object& body, PlayerProfile& caller) {
        const std::string id = Member(body, "KwsRecordId");
        int64_t childId = 0;
        if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; }) ||
            id.size() > 10)
            throw Refusal(Status::BadRequest, "KwsRecordId must be a child's id");
        childId = std::stoll(id);
        return Json::Object{{"Permissions", Json::ToValue(ownChild(caller, childId).Permissions)}};
    });

    add("ResendParentPermissionsEmail",
        [this, ownChild, number](const Request& request, const Json::Object& body, PlayerProfile& caller) {
            ownChild(caller, number(body, "ChildId"));
            const std::string parent = m_Children.ParentOf(caller.VellowayId);
            const bool isSent = !parent.empty() && m_Children.CountResend(caller.VellowayId) &&
                                MailLink(request, caller, parent, kConsent);
            return Json::Object{{"Success", isSent}};
        });

    add("UpdateParentEmail",
        [this, ownChild, number](const Request& request, const Json::Object& body, PlayerProfile& caller) {
            const ChildPermissions child = ownChild(caller, number(body, "ChildId"));
            const std::string parent = HubAccounts::NormalisedAddress(Member(body, "ParentEmail"));
            if (parent.empty() || parent == AddressOf(caller))
                throw Refusal(Status::BadRequest, "The parent's address is not a mail address");
            // Once a parent has granted something, only that parent's page may change it.
            if (IsAnyGranted(child))
                return Json::Object{{"Success", false}};
            m_Children.SetParent(caller.VellowayId, parent);
            // The new parent has not answered yet.
            caller.ChildPermissions->ParentHasAnswered.reset();
            m_Accounts.Save(caller);
            return Json::Object{{"Success", MailLink(request, caller, parent, kConsent)}};
        });
}

void HubService::AddConsentPage() {
    const auto childOf = [this](const std::string& code) -> std::optional<PlayerProfile> {
        const auto account = IsLinkCode(code) ? m_Links.AccountOf(kConsent, code) : std::nullopt;
        auto profile = account ? m_Accounts.Find(*account) : std::nullopt;
        if (!profile || !profile->ChildPermissions)
            return std::nullopt;
        return profile;
    };

    m_Router.Add("GET", "/account/consent", [childOf](const Request& request) {
        const std::string code = request.QueryValue("c");
        const auto child = childOf(code);
        if (!child)
            return RunOut();
        std::string boxes;
        for (const Permission& permission : kPermissions)
            boxes += fmt::format(
                "<p><label><input type=\"checkbox\" name=\"{0}\" value=\"yes\"{1}> {2}</label></p>",
                permission.Name, child->ChildPermissions->HasPermission(permission.Name) ? " checked" : "",
                permission.Meaning);
        const std::string name = child->PublicProfile ? child->PublicProfile->DisplayName : "";
        return Page("Your child asks for your permission",
                    fmt::format("<p>{0} would like to play Corvanta with an account. Tick what you allow; "
                                "whatever is left unticked stays refused.</p>"
                                "<form method=\"post\" action=\"/account/consent\">"
                                "<input type=\"hidden\" name=\"c\" value=\"{1}\">{2}"
                                "<p><button type=\"submit\">Save my choices</button></p></form>",
                                Escaped(name.empty() ? "Your child" : name), code, boxes));
    });

    m_Router.Add("POST", "/account/consent", [this, childOf](const Request& request) {
        RefuseCrossSite(request, m_PublicUrl);
        auto fields = FieldsOf(request.Body);
        auto child = childOf(fields["c"]);
        if (!child)
            return RunOut();
        m_Links.Redeem(kConsent, fields["c"]);
        for (const Permission& permission : kPermissions)
            child->ChildPermissions->Permissions[permission.Name] = fields.contains(permission.Name);
        child->ChildPermissions->ParentHasAnswered = true;
        m_Accounts.Save(*child);
        return Page("Your choices are saved",
                    "<p>They take effect the next time your child opens Corvanta. A new mail from Corvanta "
                    "lets you change them.</p>");
    });
}

} // namespace Corvanta::Server
