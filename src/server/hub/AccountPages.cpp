// The pages that the hub's mailed links lead to: plain forms, with no script, that take their code from
// the link.
#include "server/hub/AccountPages.h"

#include <fmt/format.h>

namespace Corvanta::Server::AccountPages {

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

Response Page(const std::string& title, const std::string& content, Status status) {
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

Response PasswordForm(const std::string& code, const std::string& error) {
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

Response PasswordSet() {
    return Page("Your password is set",
                "<p>Sign in to Corvanta with it. Every device that was signed in has been signed out.</p>");
}

Response VerifyForm(const std::string& code) {
    return Page("Confirm your address", fmt::format("<form method=\"post\" action=\"/account/verify\">"
                                                    "<input type=\"hidden\" name=\"c\" value=\"{0}\">"
                                                    "<p><button type=\"submit\">This address is mine</button>"
                                                    "</p></form>",
                                                    code));
}

Response Verified() {
    return Page("Your address is confirmed", "<p>You may close this page and go back to Corvanta.</p>");
}

Response ConsentForm(const std::string& code, const std::string& childName, const ChildPermissions& child) {
    std::string boxes;
    for (const Permission& permission : kPermissions)
        boxes += fmt::format(
            "<p><label><input type=\"checkbox\" name=\"{0}\" value=\"yes\"{1}> {2}</label></p>",
            permission.Name, child.HasPermission(permission.Name) ? " checked" : "", permission.Meaning);
    return Page("Your child asks for your permission",
                fmt::format("<p>{0} would like to play Corvanta with an account. Tick what you allow; "
                            "whatever is left unticked stays refused.</p>"
                            "<form method=\"post\" action=\"/account/consent\">"
                            "<input type=\"hidden\" name=\"c\" value=\"{1}\">{2}"
                            "<p><button type=\"submit\">Save my choices</button></p></form>",
                            Escaped(childName.empty() ? "Your child" : childName), code, boxes));
}

Response ConsentSaved() {
    return Page("Your choices are saved",
                "<p>They take effect the next time your child opens Corvanta. A new mail from Corvanta "
                "lets you change them.</p>");
}

} // namespace Corvanta::Server::AccountPages
