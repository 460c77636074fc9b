#pragma once

#include "hub/core/values/Profiles.h"
#include "server/http/Router.h"

namespace Corvanta::Server::AccountPages {

/// The permissions that a parent may grant, in the order that the page lists them. The filter of bad
/// language is among them as the profile stores it, but it is a protection rather than a permission: the page
/// asks whether to turn it off, so that a parent who ticks nothing leaves it on, and it grants nothing.
///
/// A name without a meaning is of something that Corvanta does not have: devices still read it, so every
/// child's record holds it, always refused, and the page never asks for it.
struct Permission {
    const char* Name;
    const char* Meaning = nullptr;
    /// For a filter, what its box that turns it off says; null for a permission.
    const char* TurnOff = nullptr;
    bool IsFilter() const { return TurnOff != nullptr; }
    bool IsAsked() const { return Meaning != nullptr; }
};
inline constexpr Permission kPermissions[] = {
    {"Lumora.AccountCreation", "Use a Corvanta account"},
    {"Lumora.TextChat"},
    {"Lumora.ProfanityFilter", "Have bad language filtered", "Let bad language through unfiltered"},
    {"Lumora.AudioChat"},
    {"Lumora.VideoChat"},
    {"Lumora.Friends", "Send and accept friend requests"},
    {"Lumora.CustomUsername", "Choose their own display name"},
};

/// The form's box that turns a filter off.
inline std::string UnfilteredField(const Permission& filter) {
    return std::string(filter.Name) + ".Off";
}

/// Text made safe to stand in HTML, in an element or an attribute.
std::string Escaped(std::string_view text);
/// An address as a page names it, so that whoever sees the screen learns no more than whose it is:
/// "a•••@example.org". Empty for an empty one.
std::string Masked(std::string_view address);

/// A page in the game's look, with its title, around content that is HTML already. Every page forbids
/// framing, scripts other than its own one and fetches from elsewhere, sends no referrer and is never
/// cached: they hold the codes of the links, and what was typed.
Response Page(const std::string& title, const std::string& content, Status status = Status::Ok);
/// After a form is taken, the browser is sent to the page of what was done, so that a refresh or Back
/// asks nothing again.
Response SeeOther(const std::string& location);

/// What the server's own address shows a browser.
Response Home();
/// A form that came from another site, or a path that the pages do not hold.
Response Refused(Status status, const std::string& title, const std::string& text);
/// A link that has run out, or was never ours. `undone`, where a form was sent with it, says what the form
/// did not do.
Response RunOut(std::string_view undone = "");
/// A newer mail has taken the place of this link.
Response Replaced(std::string_view undone = "");

/// What a form sends back besides what was typed: its link's code, and a token that only this server can make
/// from it, which shows that the form is the page's own.
struct FormKey {
    std::string Code, Token;
};

enum class PasswordProblem { None, Length, Differ };
/// The reset form for the account of that address; with a problem, shown at its field, as a 400.
Response PasswordForm(const FormKey& key, const std::string& address,
                      PasswordProblem problem = PasswordProblem::None);
/// The page of a link that has set a password: the first one sent with it, which counts.
Response PasswordSet(const std::string& address);
/// What a password sent with a link that had set one already is answered (409): it was not set.
Response PasswordSpent(const std::string& address);

/// The confirmation form. Whoever opens the link holds the address, but not necessarily the password, which
/// somebody else may have set: the form asks for it, to keep it. With an error, shown at the field, as a 400.
Response VerifyForm(const FormKey& key, const std::string& address, const std::string& error = "");
/// A held password's link: the password chosen in the game, typed again, confirms it.
Response HeldPasswordForm(const FormKey& key, const std::string& address, const std::string& error = "");
Response Verified(const std::string& address);
/// What a form sent with a confirmation's link after it had confirmed the address is answered (409): it
/// changed nothing, and was not checked.
Response ConfirmedBefore(const std::string& address);

/// What the parent's page says above its form: nothing, that the choices are saved, or that a form sent from
/// an older copy of the page was not saved since the choices had changed (as a 409).
enum class ConsentNotice { None, Saved, Stale };
/// The parent's form, with what is granted now ticked; once saved, or after an older form, it lists what is
/// granted and what is not, above the same form, which may change it while the link is good.
Response ConsentForm(const FormKey& key, const std::string& parentAddress, const std::string& childName,
                     const ChildPermissions& child, ConsentNotice notice);
/// Names the choices that a child's record holds, so that a form tells which ones its page showed.
std::string ChoicesVersion(const ChildPermissions& child);

} // namespace Corvanta::Server::AccountPages
