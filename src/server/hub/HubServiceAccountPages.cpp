// The pages that the hub's mailed links lead to: setting a password, confirming an address, and the parent's
// page. Every form that is sent is answered by a redirect (303) to its link's page, which says what became of
// it, so that Refresh, Back or a second press never sends a form again or reads as a failure.
#include "core/data/Bytes.h"
#include "core/data/Strings.h"
#include "server/hub/AccountPages.h"
#include "server/hub/HubAssets.h"
#include "server/hub/HubReplies.h"
#include "server/hub/HubService.h"

namespace Corvanta::Server {
namespace {

using AccountPages::kPermissions;
using AccountPages::Permission;
using AccountPages::RunOut;

constexpr const char* kReset = AccountLinks::kReset;
constexpr const char* kVerify = AccountLinks::kVerify;
constexpr const char* kConsent = AccountLinks::kConsent;
constexpr size_t kLinkCodeLength = 64;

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

/// "https://host:port" of an address that may go on with a path.
std::string OriginOf(const std::string& url) {
    const size_t host = url.find("://");
    return url.substr(0, host == url.npos ? url.npos : url.find('/', host + 3));
}

// What became of a form that changed nothing is named in the address of the page it is sent to, which shows
// it: a mistake at its field, or what was not done and why.
enum class Mistake {
    None,
    Length,
    Differ,
    /// The link had done its work already, with an earlier form.
    Spent,
    Wrong,
    Empty,
    Wait,
    /// The link was not live: run out, voided by a newer mail, or never one of ours.
    Unsent,
    /// The parent's choices had changed since the page was shown.
    Stale,
};

/// The names that the pages' addresses give the mistakes.
struct MistakeName {
    Mistake Kind;
    std::string_view Name;
};
constexpr MistakeName kMistakeNames[] = {
    {Mistake::Length, "length"}, {Mistake::Differ, "differ"}, {Mistake::Spent, "spent"},
    {Mistake::Wrong, "wrong"},   {Mistake::Empty, "empty"},   {Mistake::Wait, "wait"},
    {Mistake::Unsent, "unsent"}, {Mistake::Stale, "stale"},
};

Response ToMistake(const std::string& purpose, const std::string& code, Mistake mistake) {
    const auto named = std::ranges::find(kMistakeNames, mistake, &MistakeName::Kind);
    // The code goes into the address only as one of ours could be: a form's token vouches for it, but the
    // Location header takes nothing that was merely sent.
    if (!IsLinkCode(code))
        return AccountPages::SeeOther(fmt::format("/account/{0}?m={1}", purpose, named->Name));
    return AccountPages::SeeOther(fmt::format("/account/{0}?c={1}&m={2}", purpose, code, named->Name));
}

/// The mistake that a page's address names; none for a name that is not one.
Mistake MistakeOf(const Request& request) {
    const auto named = std::ranges::find(kMistakeNames, request.QueryValue("m"), &MistakeName::Name);
    return named == std::end(kMistakeNames) ? Mistake::None : named->Kind;
}

/// What the confirmation form says at its field for the mistake that its address names; empty for none.
std::string ConfirmationMistake(Mistake mistake, bool isHeldPassword, TimeSpan wait) {
    switch (mistake) {
    // Once the wait is over, the page reopened is the form as it always was.
    case Mistake::Wait:
        return wait > TimeSpan{} ? "Too many wrong passwords: " + HubReplies::TryAgainIn(wait) + "." : "";
    case Mistake::Empty: return isHeldPassword ? "Type the password that you chose." : "";
    case Mistake::Wrong:
        return isHeldPassword ? "This is not the password that was chosen."
                              : "This is not the account's password.";
    default: return "";
    }
}

/// A form sent with a link that was not live: the link's page, and what the form did not do.
Response NotLive(const std::optional<AccountLinks::Link>& link, std::string_view undone) {
    return link ? AccountPages::Replaced(undone) : RunOut(undone);
}

/// A form as it came from its page: its fields, its link's code and the link as it stands now.
struct SentForm {
    std::map<std::string, std::string> Fields;
    std::string Code;
    std::optional<AccountLinks::Link> Link;

    bool IsLive() const { return Link && Link->State == AccountLinks::State::Live; }
};

/// What each page says a form sent with a link that was not live did not do.
constexpr std::string_view kPasswordNotSet = "The password that you sent was not set.";
constexpr std::string_view kNotConfirmed = "The address was not confirmed by what you sent.";
constexpr std::string_view kChoicesNotSaved = "The choices that you sent were not saved.";

} // namespace

std::optional<AccountLinks::Link> HubService::LinkOf(const std::string& purpose, const std::string& code) {
    return IsLinkCode(code) ? m_Links.Find(purpose, code) : std::nullopt;
}

AccountPages::FormKey HubService::KeyOf(const std::string& purpose, const std::string& code) const {
    return {code, m_Outbox.Signed("form " + purpose + " " + code)};
}

void HubService::RefuseCrossSite(const Request& request, const std::string& purpose,
                                 const std::map<std::string, std::string>& fields) const {
    // The token is the page's own: a form elsewhere cannot know it. Browsers send `Sec-Fetch-Site` and a
    // real `Origin` only to secure origins, so over plain http, as in a household, the page's own form
    // comes with neither, or with the origin "null" under the pages' "no-referrer"; what a browser does
    // name must be this server.
    const std::string site = request.Header("sec-fetch-site");
    const std::string origin = request.Header("origin");
    const auto token = fields.find("t");
    const auto code = fields.find("c");
    const bool isOwnForm = token != fields.end() && code != fields.end() &&
                           Bytes::SecretsEqual(token->second, KeyOf(purpose, code->second).Token);
    const bool isNamedElsewhere =
        (!site.empty() && site != "same-origin" && site != "none") ||
        (!origin.empty() && origin != "null" && origin != BaseOf(request) && origin != OriginOf(m_PublicUrl));
    if (!isOwnForm || isNamedElsewhere)
        throw Refusal(AccountPages::Refused(
            Status::Forbidden, "This form came from another site",
            "Corvanta takes this form only from its own page, so nothing was changed. Open the link in "
            "Corvanta's mail again, and send the form from the page that it opens."));
}

std::string HubService::PasswordKeyOf(const AccountLinks::Link& link, const Request& request) {
    return PasswordKey(link.AccountId, m_EmailCodes.PlaceOf(link.Address, request.Network, ""));
}

void HubService::AnswerSpent(const Request& request, Router::Reply reply, const std::string& purpose,
                             const std::string& code, const AccountLinks::Link& link,
                             const std::string& password) {
    // The address's account now, which a held password's link has made or joined.
    const auto profile = m_Accounts.FindByAddress(link.Address);
    const auto hash = profile ? m_Passwords.HashOf(profile->VellowayId) : std::nullopt;
    const Response done = AccountPages::SeeOther(fmt::format("/account/{0}?c={1}", purpose, code));
    // A confirmation without the password ended it, as this one would have.
    if (purpose == kVerify && password.empty() && profile && !hash)
        return reply(done);
    if (!hash || password.empty())
        return reply(ToMistake(purpose, code, Mistake::Spent));
    // Checked as any password for the account is, within the same limits.
    const std::string key =
        PasswordKey(profile->VellowayId, m_EmailCodes.PlaceOf(link.Address, request.Network, ""));
    if (PasswordWait(key, request.Network) > TimeSpan{})
        return reply(ToMistake(purpose, code, Mistake::Spent));
    CheckPassword({request.Path, std::move(reply)}, key, request.Network, *hash, password,
                  [purpose, code, done](bool isRight) {
                      return isRight ? done : ToMistake(purpose, code, Mistake::Spent);
                  });
}

void HubService::ConfirmHeldPassword(const Request& request, Router::Reply reply, const std::string& code,
                                     const std::string& password) {
    const auto link = LinkOf(kVerify, code);
    const auto held = link ? m_Passwords.HeldFor(link->AccountId) : std::nullopt;
    if (!held)
        return reply(ToMistake(kVerify, code, Mistake::Unsent));
    const std::string key = PasswordKeyOf(*link, request);
    if (password.empty())
        return reply(ToMistake(kVerify, code, Mistake::Empty));
    if (PasswordWait(key, request.Network) > TimeSpan{})
        return reply(ToMistake(kVerify, code, Mistake::Wait));
    CheckPassword({request.Path, std::move(reply)}, key, request.Network, held->Hash, password,
                  [this, code, network = request.Network](bool isRight) {
                      if (!isRight)
                          return ToMistake(kVerify, code, Mistake::Wrong);
                      // The same form, sent twice, may have used the link while this one was checked.
                      const auto redeemed = m_Links.Redeem(kVerify, code);
                      const auto confirmed = redeemed ? m_Passwords.HeldFor(*redeemed) : std::nullopt;
                      if (confirmed) {
                          ConfirmSignUp(*confirmed);
                          m_EmailCodes.RememberPlaces(confirmed->Address, "", network);
                      } else if (const auto now = LinkOf(kVerify, code);
                                 !now || now->State != AccountLinks::State::Used)
                          return ToMistake(kVerify, code, Mistake::Unsent);
                      return AccountPages::SeeOther("/account/verify?c=" + code);
                  });
}

void HubService::AddAccountPages() {
    // A link's page says what became of it: Refresh, Back or a second press shows what was done, not an
    // error. Only a live link goes on to its form.
    // What a link's page shows once it is not live: the page of what it did (or, after a form sent with it
    // since, that this form did nothing), and what a form sent with it did not do.
    struct Outcomes {
        Response (*Done)(const std::string& address);
        Response (*Spent)(const std::string& address);
        std::string_view Undone;
    };
    const auto outcome = [](const std::optional<AccountLinks::Link>& link, Mistake mistake,
                            const Outcomes& outcomes) -> std::optional<Response> {
        if (link && link->State == AccountLinks::State::Used)
            return (mistake == Mistake::Spent ? outcomes.Spent : outcomes.Done)(link->Address);
        if (!link || link->State == AccountLinks::State::Replaced)
            return NotLive(link, mistake == Mistake::Unsent ? outcomes.Undone : "");
        return std::nullopt;
    };
    // Only the page's own form is read, from this site.
    const auto sent = [this](const Request& request, const std::string& purpose) {
        SentForm form{.Fields = FieldsOf(request.Body)};
        RefuseCrossSite(request, purpose, form.Fields);
        form.Code = form.Fields["c"];
        form.Link = LinkOf(purpose, form.Code);
        return form;
    };
    // A form sent with a link that is not live changed nothing: it is sent to the link's page, which says
    // so, and a spent link's page says besides which of its forms counted.
    const auto notTaken = [](const std::string& purpose, const std::string& code,
                             const std::optional<AccountLinks::Link>& link) {
        const bool isSpent = link && link->State == AccountLinks::State::Used;
        return ToMistake(purpose, code, isSpent ? Mistake::Spent : Mistake::Unsent);
    };

    // A spent link's page says so, and which of its passwords counts, to whoever sent it another.
    m_Router.Add("GET", "/account/reset", [this, outcome](const Request& request) {
        const std::string code = request.QueryValue("c");
        const Mistake mistake = MistakeOf(request);
        const auto link = LinkOf(kReset, code);
        if (auto page = outcome(link, mistake,
                                {AccountPages::PasswordSet, AccountPages::PasswordSpent, kPasswordNotSet}))
            return std::move(*page);
        const auto problem = mistake == Mistake::Length   ? AccountPages::PasswordProblem::Length
                             : mistake == Mistake::Differ ? AccountPages::PasswordProblem::Differ
                                                          : AccountPages::PasswordProblem::None;
        return AccountPages::PasswordForm(KeyOf(kReset, code), link->Address, problem);
    });
    // A held password's link asks for that password; an account's link asks for the account's. The wait
    // after too many wrong ones is read when the page is shown, so that a refresh counts it down.
    m_Router.Add("GET", "/account/verify", [this, outcome](const Request& request) {
        const std::string code = request.QueryValue("c");
        const Mistake mistake = MistakeOf(request);
        const auto link = LinkOf(kVerify, code);
        if (auto page = outcome(link, mistake,
                                {AccountPages::Verified, AccountPages::ConfirmedBefore, kNotConfirmed}))
            return std::move(*page);
        const TimeSpan wait = std::max(m_WrongPasswordsByAccount.WaitFor(PasswordKeyOf(*link, request)),
                                       m_WrongPasswordsByNetwork.WaitFor(request.Network));
        if (m_Accounts.Find(link->AccountId))
            return AccountPages::VerifyForm(KeyOf(kVerify, code), link->Address,
                                            ConfirmationMistake(mistake, false, wait));
        if (m_Passwords.HeldFor(link->AccountId))
            return AccountPages::HeldPasswordForm(KeyOf(kVerify, code), link->Address,
                                                  ConfirmationMistake(mistake, true, wait));
        return RunOut(mistake == Mistake::Unsent ? kNotConfirmed : "");
    });

    // The pages' passwords are worked out on the hashing pool, as the API's are, and never on the thread
    // that serves every request.
    AddPageForm("/account/reset", [this, sent, notTaken](const Request& request, Router::Reply reply) {
        SentForm form = sent(request, kReset);
        const std::string code = form.Code, password = form.Fields["password"];
        // A link that has set its password sets no other: the one sent with it first counts, and a second
        // press of the same password is told that it is the one in force.
        if (form.Link && form.Link->State == AccountLinks::State::Used)
            return AnswerSpent(request, std::move(reply), kReset, code, *form.Link, password);
        if (!form.IsLive())
            return reply(notTaken(kReset, code, form.Link));
        if (!Passwords::IsAcceptable(password))
            return reply(ToMistake(kReset, code, Mistake::Length));
        if (password != form.Fields["repeat"])
            return reply(ToMistake(kReset, code, Mistake::Differ));
        // The answer comes from this piece of work, or, if the same form sent just before used the link
        // while this one hashed, from the check of whether this password is the one that it set.
        const auto isHandedOn = std::make_shared<bool>(false);
        const Later later{request.Path, std::move(reply)};
        OnHashingPool<std::string>(
            {request.Path,
             [later, isHandedOn](Response response) {
                 if (!*isHandedOn)
                     later.Reply(std::move(response));
             }},
            request.Network, "reset " + code, [password] { return Passwords::Hash(password); },
            [this, later, isHandedOn, request, code, password, link = *form.Link](const std::string& hash) {
                const auto account = m_Links.Redeem(kReset, code);
                if (!account) {
                    const auto now = LinkOf(kReset, code);
                    if (!now || now->State != AccountLinks::State::Used)
                        return ToMistake(kReset, code, Mistake::Unsent);
                    *isHandedOn = true;
                    AnswerSpent(request, later.Reply, kReset, code, link, password);
                    return Response{};
                }
                m_Passwords.Store(*account, hash);
                EndSignIns(*account);
                // Whoever reads the mail has signed in from here, as a code would have.
                m_EmailCodes.RememberPlaces(link.Address, "", request.Network);
                return AccountPages::SeeOther("/account/reset?c=" + code);
            });
    });

    // Whoever opens the link holds the address, but not necessarily the password: somebody else may have
    // set it. The password typed here keeps it and the account's sign-ins; without it both end, as a
    // code sign-in ends them, and the owner signs in by code.
    AddPageForm("/account/verify", [this, sent, notTaken](const Request& request, Router::Reply reply) {
        SentForm form = sent(request, kVerify);
        const std::string code = form.Code, password = form.Fields["password"];
        if (form.Link && form.Link->State == AccountLinks::State::Used)
            return AnswerSpent(request, std::move(reply), kVerify, code, *form.Link, password);
        if (!form.IsLive())
            return reply(notTaken(kVerify, code, form.Link));
        const std::string owner = form.Link->AccountId;
        if (!m_Accounts.Find(owner))
            return ConfirmHeldPassword(request, std::move(reply), code, password);
        const std::string key = PasswordKeyOf(*form.Link, request);
        const auto confirm = [this, notTaken, code, owner, address = form.Link->Address,
                              network = request.Network](bool keepsSignIns) {
            if (!m_Links.Redeem(kVerify, code)) {
                // The same form sent just before has confirmed the address while this one was checked: if it
                // did what this one would, this one is answered as it was.
                const auto now = LinkOf(kVerify, code);
                if (now && now->State == AccountLinks::State::Used && keepsSignIns == m_Passwords.Has(owner))
                    return AccountPages::SeeOther("/account/verify?c=" + code);
                return notTaken(kVerify, code, now);
            }
            m_EmailCodes.RememberPlaces(address, "", network);
            auto profile = m_Accounts.Find(owner);
            if (!profile)
                return ToMistake(kVerify, code, Mistake::Unsent);
            if (!keepsSignIns) {
                m_Passwords.Remove(owner);
                EndSignIns(owner);
            }
            profile->IsEmailVerified = true;
            m_Accounts.Save(*profile);
            return AccountPages::SeeOther("/account/verify?c=" + code);
        };
        if (password.empty())
            return reply(confirm(false));
        if (PasswordWait(key, request.Network) > TimeSpan{})
            return reply(ToMistake(kVerify, code, Mistake::Wait));
        CheckPassword({request.Path, std::move(reply)}, key, request.Network,
                      m_Passwords.HashOf(owner).value_or(""), password, [code, confirm](bool isRight) {
                          if (!isRight)
                              return ToMistake(kVerify, code, Mistake::Wrong);
                          return confirm(true);
                      });
    });

    // A browser that comes to the server itself, or to a page that is not there, is told so in the pages'
    // look.
    m_Router.Add("GET", "/", [](const Request&) { return AccountPages::Home(); });
    // What the router refuses on its own, a browser sees in the same look.
    m_Router.SetRefusalPage([](const std::string& path, Status status) -> std::optional<Response> {
        if (path != "/" && path != "/favicon.ico" && path != "/account" && !path.starts_with("/account/"))
            return std::nullopt;
        if (status == Status::MethodNotAllowed)
            return AccountPages::Refused(status, "This cannot be done here",
                                         "This page only opens, and its form only sends. Open the link in "
                                         "Corvanta's mail as it stands.");
        if (status == Status::PayloadTooLarge)
            return AccountPages::Refused(
                status, "This form is too large",
                "Nothing was changed. Go back, and send the form as the page gives it.");
        return AccountPages::Refused(status, "There is no such page",
                                     "Open the link in Corvanta's mail as it stands.");
    });
    m_Router.AddFallback("/account/", [](const Request&) {
        return AccountPages::Refused(Status::NotFound, "There is no such page",
                                     "Open the link in Corvanta's mail as it stands.");
    });
}

void HubService::AddConsentPage() {
    // The parent's link stays good until it runs out, or the child names another parent or asks for a new
    // mail: the parent may look again at what was granted, and change it.
    const auto childOf =
        [this](const std::optional<AccountLinks::Link>& link) -> std::optional<PlayerProfile> {
        auto profile = link ? m_Accounts.Find(link->AccountId) : std::nullopt;
        if (!profile || !profile->ChildPermissions)
            return std::nullopt;
        return profile;
    };

    m_Router.Add("GET", "/account/consent", [this, childOf](const Request& request) {
        const std::string code = request.QueryValue("c");
        const Mistake mistake = MistakeOf(request);
        const auto link = LinkOf(kConsent, code);
        const auto child = childOf(link);
        const std::string_view undone = mistake == Mistake::Unsent ? kChoicesNotSaved : "";
        if (!child)
            return RunOut(undone);
        if (link->State != AccountLinks::State::Live)
            return AccountPages::Replaced(undone);
        const std::string name = child->PublicProfile ? child->PublicProfile->DisplayName : "";
        const auto notice = mistake == Mistake::Stale            ? AccountPages::ConsentNotice::Stale
                            : request.QueryValue("saved") == "1" ? AccountPages::ConsentNotice::Saved
                                                                 : AccountPages::ConsentNotice::None;
        return AccountPages::ConsentForm(KeyOf(kConsent, code), link->Address, name, *child->ChildPermissions,
                                         notice);
    });

    m_Router.Add("POST", "/account/consent", [this, childOf](const Request& request) {
        auto fields = FieldsOf(request.Body);
        RefuseCrossSite(request, kConsent, fields);
        const std::string& code = fields["c"];
        const auto link = LinkOf(kConsent, code);
        auto child = childOf(link);
        if (!child || link->State != AccountLinks::State::Live)
            return ToMistake(kConsent, code, Mistake::Unsent);
        ChildPermissions sent = *child->ChildPermissions;
        for (const Permission& permission : kPermissions)
            sent.Permissions[permission.Name] =
                permission.IsFilter() ? !fields.contains(AccountPages::UnfilteredField(permission))
                                      : permission.IsAsked() && fields.contains(permission.Name);
        sent.ParentHasAnswered = true;
        // A form whose page showed other choices than the record's now (an older copy, brought back by Back,
        // or one left open while another window saved) would undo what the parent saw saved since. The same
        // choices sent again, by a second press, undo nothing.
        const std::string now = AccountPages::ChoicesVersion(*child->ChildPermissions);
        if (fields["v"] != now && AccountPages::ChoicesVersion(sent) != now)
            return ToMistake(kConsent, code, Mistake::Stale);
        // Whatever reached the child before friends were allowed, or after they were taken back, goes.
        const bool wasAllowed = HubFriends::MayHaveFriends(*child);
        child->ChildPermissions = std::move(sent);
        m_Accounts.Save(*child);
        if (!wasAllowed || !HubFriends::MayHaveFriends(*child))
            m_Friends.ForgetRequestsTo(child->VellowayId);
        return AccountPages::SeeOther("/account/consent?c=" + code + "&saved=1");
    });
}

} // namespace Corvanta::Server
