// The pages that the hub's mailed links lead to: plain forms, with no script, that take their code from
// the link. They wear the game's colours and type, and are read on phones as often as on desktops.
#include "server/hub/AccountPages.h"

#include "core/data/Bytes.h"

#include <fmt/format.h>

namespace Corvanta::Server::AccountPages {
namespace {

// Ink, paper, sand, sea and coral, as the game's theme has them; the error's coral is darkened to be read on
// paper. Every control is at least 48 px high, and no text is under 18 px.
constexpr std::string_view kStyle = R"(
:root{--ink:#1B2A3A;--paper:#FBF4E4;--sand:#EFDDB2;--sea:#2B6777;--coral:#E4572E;--brass:#E9B44C;
--mist:#9FB4C2;--error:#B13A17;--slab:"Roboto Slab","DejaVu Serif",Georgia,serif;
--sans:Inter,"DejaVu Sans",system-ui,sans-serif}
*{box-sizing:border-box}
html{background:var(--ink)}
body{margin:0;min-height:100vh;display:flex;flex-direction:column;align-items:center;
background:linear-gradient(180deg,var(--sea) 0,#6E8B84 30%,#E8C48A 62%,var(--sand) 100%);
color:var(--ink);font:18px/1.5 var(--sans)}
header{width:100%;max-width:36rem;padding:32px 24px 16px;display:flex;align-items:center;gap:16px}
header svg{flex:none}
.brand{margin:0;font:700 40px/1 var(--slab);color:var(--paper);letter-spacing:.5px}
main{width:100%;max-width:36rem;padding:0 16px 32px;flex:1}
.card{background:var(--paper);border-radius:16px;padding:32px;box-shadow:0 4px 0 rgba(27,42,58,.25);
overflow-wrap:anywhere}
h1{margin:0 0 16px;font:700 28px/1.25 var(--slab)}
p{margin:0 0 16px}
.for{color:#4A5B6B;font-size:18px}
.for b{color:var(--ink);font-weight:600}
label.field{display:block;margin:0 0 24px;font-weight:600}
input[type=password]{display:block;width:100%;min-height:48px;margin-top:8px;padding:8px 16px;
border:2px solid var(--ink);border-radius:12px;background:#fff;color:var(--ink);font:18px var(--sans)}
input[type=password]:focus,button:focus-visible,.choice:focus-within{outline:4px solid var(--brass);
outline-offset:2px}
.error{display:block;margin-top:8px;color:var(--error);font-weight:600}
input[aria-invalid=true]{border-color:var(--error)}
button{display:flex;align-items:center;justify-content:center;width:100%;min-height:56px;margin-top:8px;
padding:12px 24px;border:0;border-radius:12px;background:var(--coral);color:var(--paper);cursor:pointer;
font:700 20px var(--slab);box-shadow:0 4px 0 #A63C1D}
button:hover{background:#D14B24}
button:active{transform:translateY(2px);box-shadow:0 2px 0 #A63C1D}
fieldset{margin:0 0 16px;padding:0;border:0}
legend{margin-bottom:8px;font-weight:600}
.choice{display:flex;align-items:center;gap:16px;min-height:56px;margin:0 0 8px;padding:8px 16px;
border-radius:12px;background:var(--sand);cursor:pointer}
.choice input{flex:none;width:28px;height:28px;margin:0;accent-color:var(--sea)}
.saved{margin:0 0 24px;padding:16px;border-radius:12px;background:#E3EEE9;border-left:8px solid var(--sea)}
.saved h2{margin:0 0 8px;font:700 20px var(--slab)}
.saved ul{margin:0 0 8px;padding-left:24px}
.quiet{color:#4A5B6B}
footer{width:100%;height:48px;background:var(--ink);border-top:8px solid #2E4053}
@media (max-width:480px){header{padding:24px 16px 8px}.brand{font-size:32px}.card{padding:24px}
h1{font-size:24px}}
)";

// A locomotive and a wagon, drawn for these pages.
constexpr std::string_view kTrain =
    R"(<svg width="88" height="40" viewBox="0 0 88 40" aria-hidden="true">)"
    R"(<rect x="2" y="10" width="34" height="18" rx="5" fill="#E4572E"/>)"
    R"(<rect x="7" y="14" width="6" height="6" rx="1" fill="#FBF4E4"/>)"
    R"(<rect x="16" y="14" width="6" height="6" rx="1" fill="#FBF4E4"/>)"
    R"(<rect x="25" y="14" width="6" height="6" rx="1" fill="#FBF4E4"/>)"
    R"(<rect x="42" y="14" width="30" height="14" rx="3" fill="#1B2A3A"/>)"
    R"(<rect x="62" y="6" width="12" height="22" rx="2" fill="#1B2A3A"/>)"
    R"(<rect x="46" y="6" width="6" height="9" fill="#1B2A3A"/>)"
    R"(<rect x="64" y="9" width="7" height="6" rx="1" fill="#E9B44C"/>)"
    R"(<path d="M72 28 L84 28 L76 20 Z" fill="#1B2A3A"/>)"
    R"(<circle cx="10" cy="31" r="4" fill="#FBF4E4" stroke="#E4572E" stroke-width="2"/>)"
    R"(<circle cx="28" cy="31" r="4" fill="#FBF4E4" stroke="#E4572E" stroke-width="2"/>)"
    R"(<circle cx="50" cy="31" r="5" fill="#1B2A3A" stroke="#E9B44C" stroke-width="2"/>)"
    R"(<circle cx="66" cy="31" r="5" fill="#1B2A3A" stroke="#E9B44C" stroke-width="2"/>)"
    R"(<rect x="0" y="37" width="88" height="3" fill="#1B2A3A"/></svg>)";

// The page asks this server for its icon, whose answer, like every page's, is never stored. A browser that
// keeps pages for Back despite `no-store` (Chromium does) keeps none that has had such an answer to a
// request of its own, and so never brings a page back with the passwords typed into it and not sent.
constexpr std::string_view kIcon = R"(<link rel="icon" href="/favicon.ico">)";

// A page that a browser brings back from its memory for Back or Forward, as it was left, is emptied of what
// was typed into it and not sent. The icon above keeps Chromium from doing so only on the first page of a
// profile that it has seen; this holds on every page, and in every browser that keeps pages so. A form of
// the parent's is put back as its page first showed it, whose choices the server then compares with its
// own.
constexpr std::string_view kForgetTyping =
    "addEventListener('pageshow',function(e){if(e.persisted)for(var i=0;i<document.forms.length;i++)"
    "document.forms[i].reset()})";

const std::string& SecurityPolicy() {
    // The style and the one script are allowed by their hashes, so that nothing else inline is. The page's
    // icon comes from this server, for the reason at `kIcon`.
    static const std::string policy =
        fmt::format("default-src 'none'; style-src 'sha256-{0}'; script-src 'sha256-{1}'; img-src 'self'; "
                    "form-action 'self'; frame-ancestors 'none'; base-uri 'none'",
                    Bytes::ToBase64(Bytes::Sha256(kStyle)), Bytes::ToBase64(Bytes::Sha256(kForgetTyping)));
    return policy;
}

// A browser that keeps a page for Back despite `no-store` lets it go once a cookie of its site has changed
// since (Chromium does so for a cookie that scripts cannot read): every answer of the pages sets this one
// anew, so that no page comes back from that memory with what was typed into it, even with scripts off. It
// names nobody: its value is drawn afresh each time, and nothing reads it.
constexpr std::string_view kShownCookie = "corvanta-shown";

std::vector<std::pair<std::string, std::string>> PageHeaders() {
    return {{"Content-Security-Policy", SecurityPolicy()},
            {"Referrer-Policy", "no-referrer"},
            {"X-Content-Type-Options", "nosniff"},
            {"Cache-Control", "no-store"},
            {"Set-Cookie", fmt::format("{0}={1}; Path=/; HttpOnly; SameSite=Strict", kShownCookie,
                                       Bytes::ToHex(Bytes::Random(8)))}};
}

/// "For the account of a•••@example.org", or nothing where the address is not known.
std::string ForLine(std::string_view lead, const std::string& address) {
    if (address.empty())
        return "";
    return fmt::format("<p class=\"for\">{0} <b>{1}</b></p>", lead, Escaped(Masked(address)));
}

std::string HiddenKey(const FormKey& key) {
    return fmt::format("<input type=\"hidden\" name=\"c\" value=\"{0}\"><input type=\"hidden\" name=\"t\" "
                       "value=\"{1}\">",
                       Escaped(key.Code), Escaped(key.Token));
}

} // namespace

std::string Escaped(std::string_view text) {
    // The marks that change the direction of the text around them, which a stored name may hold from before
    // names were checked, are shown as what they are: a character that does not belong.
    constexpr std::string_view kDirectionMarks[] = {
        "\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
        "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto* mark = std::ranges::find_if(
            kDirectionMarks, [&](std::string_view m) { return text.substr(i).starts_with(m); });
        if (mark != std::end(kDirectionMarks)) {
            escaped += "\uFFFD";
            i += mark->size() - 1;
            continue;
        }
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Masked(std::string_view address) {
    const size_t at = address.rfind('@');
    if (address.empty() || at == address.npos)
        return "";
    // The first letter whole, though it takes more than one byte.
    size_t first = 1;
    while (first < at && (static_cast<unsigned char>(address[first]) & 0xC0) == 0x80)
        ++first;
    return fmt::format("{0}•••{1}", address.substr(0, std::min(first, at)), address.substr(at));
}

Response Page(const std::string& title, const std::string& content, Status status) {
    return {.Status = status,
            .Body = fmt::format("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                                "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                                "<meta name=\"referrer\" content=\"no-referrer\">"
                                "<title>{0} · Corvanta</title>{4}<style>{1}</style><script>{5}</script>"
                                "</head><body>"
                                "<header>{2}<p class=\"brand\">Corvanta</p></header>"
                                "<main><div class=\"card\"><h1>{0}</h1>\n{3}\n</div></main>"
                                "<footer></footer></body></html>\n",
                                title, kStyle, kTrain, content, kIcon, kForgetTyping),
            .ContentType = "text/html; charset=utf-8",
            .Headers = PageHeaders()};
}

Response SeeOther(const std::string& location) {
    Response response{.Status = Status::SeeOther, .ContentType = "text/plain; charset=utf-8"};
    response.Headers = PageHeaders();
    response.Headers.emplace_back("Location", location);
    return response;
}

Response Home() {
    return Page("This is a Corvanta server",
                "<p>It holds the accounts, lobbies and leaderboards of Corvanta's online play. There is "
                "nothing to do here in a browser: open Corvanta and play.</p>"
                "<p class=\"quiet\">The links in Corvanta's mails lead to pages on this server.</p>");
}

Response Refused(Status status, const std::string& title, const std::string& text) {
    return Page(title, fmt::format("<p>{0}</p>", Escaped(text)), status);
}

namespace {

/// What a form sent with a link that was not live did not do, as the first words of its page.
std::string Undone(std::string_view undone) {
    return undone.empty() ? "" : fmt::format("<p><b>{0}</b></p>", Escaped(undone));
}

} // namespace

Response RunOut(std::string_view undone) {
    return Page(
        "This link has run out",
        Undone(undone) +
            "<p>It is too old, or it was never sent by Corvanta. To go on, ask Corvanta for a new "
            "mail.</p><p class=\"quiet\">If the mail's link was broken over two lines, or the address "
            "bar shows only a part of it, open it again from the mail, or copy the whole link, to its "
            "last letter, into the address bar.</p>",
        Status::NotFound);
}

Response Replaced(std::string_view undone) {
    return Page("A newer mail has replaced this link",
                Undone(undone) +
                    "<p>Corvanta has sent a newer mail about this since, or its link has been used. Use the "
                    "link in the newest mail, or ask Corvanta for another.</p>",
                Status::NotFound);
}

Response PasswordForm(const FormKey& key, const std::string& address, PasswordProblem problem) {
    const auto field = [&](std::string_view name, std::string_view label, std::string_view hint,
                           std::string_view error) {
        const bool isWrong = !error.empty();
        return fmt::format("<label class=\"field\">{0}<input type=\"password\" name=\"{1}\" minlength=\"6\" "
                           "maxlength=\"128\" autocomplete=\"new-password\" placeholder=\"{2}\" required{3}>"
                           "{4}</label>",
                           label, name, hint, isWrong ? " aria-invalid=\"true\" autofocus" : "",
                           isWrong ? fmt::format("<span class=\"error\">{0}</span>", error) : "");
    };
    return Page(
        "Choose a new password",
        fmt::format("{0}<form method=\"post\" action=\"/account/reset\">{1}{2}{3}"
                    "<button type=\"submit\">Set the password</button></form>",
                    ForLine("For the Corvanta account of", address), HiddenKey(key),
                    field("password", "New password", "6 to 128 characters",
                          problem == PasswordProblem::Length ? "A password has 6 to 128 characters." : ""),
                    field("repeat", "The same again", "Type it once more",
                          problem == PasswordProblem::Differ ? "The two passwords differ." : "")),
        problem == PasswordProblem::None ? Status::Ok : Status::BadRequest);
}

namespace {

/// A page that tells what a link did, under the line that names the address it was for.
Response OutcomePage(const std::string& title, std::string_view lead, const std::string& address,
                     std::string_view paragraphs, Status status = Status::Ok) {
    return Page(title, ForLine(lead, address) + std::string(paragraphs), status);
}

} // namespace

Response PasswordSet(const std::string& address) {
    return OutcomePage("Your password is set", "For the Corvanta account of", address,
                       "<p>This link has set the first password that was sent with it. Sign in to Corvanta "
                       "with that one: every device that was signed in has been signed out.</p><p "
                       "class=\"quiet\">The link is spent now: a password sent with it again is not set. You "
                       "may close this page.</p>");
}

Response PasswordSpent(const std::string& address) {
    return OutcomePage("This link has been used", "For the Corvanta account of", address,
                       "<p>The password that you sent just now was <b>not set</b>: this link had set one "
                       "already, the first that was sent with it, and that is the password that counts.</p>"
                       "<p>Sign in to Corvanta with that one, or ask Corvanta for a new mail to choose "
                       "another.</p>",
                       Status::Conflict);
}

namespace {

/// A form that confirms the address by its link, with the password that `intro` asks for.
Response ConfirmationForm(const FormKey& key, const std::string& address, std::string_view intro,
                          std::string_view button, const std::string& error) {
    const bool isWrong = !error.empty();
    return Page("Confirm your address",
                fmt::format("{0}{1}<form method=\"post\" action=\"/account/verify\">{2}"
                            "<label class=\"field\">Password<input type=\"password\" name=\"password\" "
                            "maxlength=\"128\" autocomplete=\"current-password\"{3}>{4}</label>"
                            "<button type=\"submit\">{5}</button></form>",
                            ForLine("The address", address), intro, HiddenKey(key),
                            isWrong ? " aria-invalid=\"true\" autofocus" : "",
                            isWrong ? fmt::format("<span class=\"error\">{0}</span>", error) : "", button),
                isWrong ? Status::BadRequest : Status::Ok);
}

} // namespace

Response VerifyForm(const FormKey& key, const std::string& address, const std::string& error) {
    return ConfirmationForm(key, address,
                            "<p>Corvanta sent this link to confirm that the address is yours.</p><p>If you "
                            "chose a password for Corvanta, type it to keep it. Without it, the account's "
                            "password and every device signed in to it are signed out, and you sign in with "
                            "a code that Corvanta mails to you.</p>",
                            "This address is mine", error);
}

Response HeldPasswordForm(const FormKey& key, const std::string& address, const std::string& error) {
    return ConfirmationForm(key, address,
                            "<p>Corvanta sent this link because a password was chosen in the game for this "
                            "address. If it was you, type that password to confirm it; until then, nobody "
                            "signs in with it. If it was not you, close this page: nothing changes.</p>",
                            "Confirm", error);
}

Response Verified(const std::string& address) {
    return OutcomePage("Your address is confirmed", "The address", address,
                       "<p>You may close this page and go back to Corvanta.</p>");
}

Response ConfirmedBefore(const std::string& address) {
    return OutcomePage("This address was confirmed already", "The address", address,
                       "<p>Its link had confirmed it before, with the password sent first. What you sent "
                       "just now was <b>not checked</b>, and changed nothing.</p><p class=\"quiet\">Sign in "
                       "to Corvanta with the password that you chose. You may close this page.</p>",
                       Status::Conflict);
}

std::string ChoicesVersion(const ChildPermissions& child) {
    std::string choices = child.ParentHasAnswered.value_or(false) ? "answered" : "asked";
    for (const Permission& permission : kPermissions)
        if (permission.IsAsked())
            choices += child.HasPermission(permission.Name) ? " 1" : " 0";
    return Bytes::ToHex(Bytes::Sha256(choices)).substr(0, 16);
}

Response ConsentForm(const FormKey& key, const std::string& parentAddress, const std::string& childName,
                     const ChildPermissions& child, ConsentNotice notice) {
    const std::string name = Escaped(childName.empty() ? "Your child" : childName);
    std::string boxes, granted, refused, filters, filtered;
    for (const Permission& permission : kPermissions) {
        if (!permission.IsAsked())
            continue;
        const bool isGranted = child.HasPermission(permission.Name);
        if (permission.IsFilter()) {
            // Before the parent's first answer the stored value is only the refusal that a new child starts
            // with: the filter is offered on.
            const bool isOff = child.ParentHasAnswered.value_or(false) && !isGranted;
            filters += fmt::format("<label class=\"choice\"><input type=\"checkbox\" name=\"{0}\" "
                                   "value=\"yes\"{1}><span>{2}</span></label>",
                                   UnfilteredField(permission), isOff ? " checked" : "", permission.TurnOff);
            filtered += fmt::format("<p>{0}: {1}.</p>", permission.Meaning, isOff ? "off" : "on");
            continue;
        }
        boxes += fmt::format("<label class=\"choice\"><input type=\"checkbox\" name=\"{0}\" value=\"yes\"{1}>"
                             "<span>{2}</span></label>",
                             permission.Name, isGranted ? " checked" : "", permission.Meaning);
        (isGranted ? granted : refused) += fmt::format("<li>{0}</li>", permission.Meaning);
    }
    const std::string who = childName.empty() ? "your child" : name;
    std::string summary;
    if (notice != ConsentNotice::None)
        summary = fmt::format(
            "<section class=\"saved\" aria-live=\"polite\">{4}<h2>Allowed</h2>{0}<h2>Refused</h2>{1}{3}"
            "<p>{5} take effect at once if {2} is waiting on the screen that asked you, and otherwise the "
            "next time {2} opens Corvanta. Until this link runs out, you may change them here.</p></section>",
            granted.empty() ? "<p>Nothing.</p>" : "<ul>" + granted + "</ul>",
            refused.empty() ? "<p>Nothing.</p>" : "<ul>" + refused + "</ul>", who, filtered,
            notice == ConsentNotice::Stale
                ? "<p><b>What you sent was not saved</b>: the choices had been changed, on another page or "
                  "in "
                  "another window, since the page that you sent was opened. These are the choices now.</p>"
                : "",
            notice == ConsentNotice::Stale ? "They" : "Your choices");
    // The form is never filled in again by the browser from an older visit: what it shows is what the
    // record holds, and its version says which choices those were.
    return Page(
        notice == ConsentNotice::Saved   ? "Your choices are saved"
        : notice == ConsentNotice::Stale ? "Your choices have changed since"
                                         : "Your child asks for your permission",
        fmt::format("{0}{1}<p>{2} would like to play Corvanta with an account. Tick what you allow; "
                    "whatever is left unticked stays refused.</p>"
                    "<form method=\"post\" action=\"/account/consent\" autocomplete=\"off\">{3}"
                    "<input type=\"hidden\" name=\"v\" value=\"{6}\">"
                    "<fieldset><legend>{2} may</legend>{4}</fieldset>"
                    "<fieldset><legend>Protections, on unless you turn them off</legend>{5}</fieldset>"
                    "<button type=\"submit\">Save my choices</button></form>",
                    ForLine("This page is for the parent at", parentAddress), summary, name, HiddenKey(key),
                    boxes, filters, ChoicesVersion(child)),
        notice == ConsentNotice::Stale ? Status::Conflict : Status::Ok);
}

} // namespace Corvanta::Server::AccountPages
