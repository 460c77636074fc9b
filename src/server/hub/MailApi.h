#pragma once

#include "server/http/Router.h"
#include "server/storage/Database.h"

#include <string>
#include <string_view>

namespace Corvanta::Server {

/// Whether `address` is one that mail may be sent to: a dotted local part, or a quoted one of printable
/// characters, "@" and a domain of labels whose last starts and ends with a letter.
bool IsValidEmailAddress(std::string_view address);

/// POST /v3/mail/send: a developer program's bug report, with its files, into the outbox. Only a caller with
/// "Authorization: Bearer `apiKey`" may send; without a key nothing is added.
void AddMailApiRoutes(Router& router, Database& database, std::string apiKey);

} // namespace Corvanta::Server
