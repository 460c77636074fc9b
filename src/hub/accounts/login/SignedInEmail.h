#pragma once

#include <string>

namespace Corvanta::VLW::Hub::SignedInEmail {

/// The address that this device last signed in with, by its code or its password: the hub's records of an
/// account never carry it, so the settings that show it and the password's change that mails it read it
/// here. Empty when the player signed in another way, or is signed out.
std::string Get();
void Set(std::string email);
void Forget();

} // namespace Corvanta::VLW::Hub::SignedInEmail
