#pragma once

#include "support/server/TestServer.h"
#include "support/server/Wire.h"

namespace Corvanta {

/// The sign-in code of the last mail to `address`.
std::string MailedCode(const TestServer& server, const std::string& address);
/// Opens a hub account on the real services the way a player does, with the code from its mail.
WirePlayer::HubAccount SignInByMail(const TestServer& server, const std::string& address,
                                    const std::string& name);
/// Makes an account with a password, whose address nobody has confirmed.
WirePlayer::HubAccount SignUpByPassword(const TestServer& server, const std::string& address,
                                        const std::string& password, const std::string& name);

/// The hidden fields of the form that a mailed link's page holds ("c=…&t=…"), as the browser sends them
/// back; those of a link whose page shows no form any more are those it showed while it did, or the code
/// alone.
std::string FormKeyOf(const TestServer& server, const std::string& link);

} // namespace Corvanta
