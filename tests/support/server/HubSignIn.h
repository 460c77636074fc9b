#pragma once

#include "support/server/TestServer.h"
#include "support/server/Wire.h"

namespace Corvanta {

/// The sign-in code of the last mail to `address`.
std::string MailedCode(const TestServer& server, const std::string& address);
/// Opens a hub account on the real services the way a player does, with the code from its mail.
WirePlayer::HubAccount SignInByMail(const TestServer& server, const std::string& address,
                                    const std::string& name);
/// Makes an account with a password as a player does: asks for it, confirms it on the mailed link's page,
/// and signs in with it.
WirePlayer::HubAccount SignUpByPassword(const TestServer& server, const std::string& address,
                                        const std::string& password, const std::string& name);
/// Signs in with a password, as a player does on the device that made the account.
WirePlayer::HubAccount SignInByPassword(const TestServer& server, const std::string& address,
                                        const std::string& password);
/// An account with a password whose address nobody has confirmed, as older servers made them at the
/// sign-up, signed in with it.
WirePlayer::HubAccount UnconfirmedAccount(const TestServer& server, const std::string& address,
                                          const std::string& password, const std::string& name);
/// Asks a code from that network, as a device of its own would, and tells whether a mail was promised.
bool AskCodeFrom(WireClient& device, const std::string& address, const std::string& network);

/// A code for signing in another device, asked by that installation from that network as a console does:
/// the hub's reply.
Json::Object AskRemoteCode(const TestServer& server, const std::string& network,
                           const std::string& installation);

/// A hub function called from that network, as through a proxy on this machine, on a connection of its own
/// so that threads may call at once: the reply, which must be a 200.
Json::Object CallFrom(const TestServer& server, const std::string& network, const std::string& function,
                      const Json::Object& body);

/// The path and query of the link in the last mail to that address.
std::string MailedLink(const TestServer& server, const std::string& address);

/// The hidden fields of the form that a mailed link's page holds ("c=…&t=…"), as the browser sends them
/// back; those of a link whose page shows no form any more are those it showed while it did, or the code
/// alone.
std::string FormKeyOf(const TestServer& server, const std::string& link);

} // namespace Corvanta
