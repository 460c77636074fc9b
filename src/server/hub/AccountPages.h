#pragma once

#include "hub/core/values/Profiles.h"
#include "server/http/Router.h"

namespace Corvanta::Server::AccountPages {

/// The permissions that a parent may grant, in the order that the page lists them.
struct Permission {
    const char* Name;
    const char* Meaning;
};
inline constexpr Permission kPermissions[] = {
    {"Lumora.AccountCreation", "Use a Corvanta account"},
    {"Lumora.TextChat", "Send and read text messages"},
    {"Lumora.ProfanityFilter", "Have bad language filtered"},
    {"Lumora.AudioChat", "Talk by voice"},
    {"Lumora.VideoChat", "Talk by video"},
    {"Lumora.Friends", "Send and accept friend requests"},
    {"Lumora.CustomUsername", "Choose their own display name"},
};

/// Text made safe to stand in HTML, in an element or an attribute.
std::string Escaped(std::string_view text);

/// A page with its title, around content that is HTML already.
Response Page(const std::string& title, const std::string& content, Status status = Status::Ok);

Response RunOut();

/// The reset form; with an error, shown above it, as a 400.
Response PasswordForm(const std::string& code, const std::string& error = "");
Response PasswordSet();

Response VerifyForm(const std::string& code);
Response Verified();

/// The parent's form, with what is granted now ticked.
Response ConsentForm(const std::string& code, const std::string& childName, const ChildPermissions& child);
Response ConsentSaved();

} // namespace Corvanta::Server::AccountPages
