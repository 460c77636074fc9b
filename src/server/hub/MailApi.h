#pragma once

#include "core/data/EmailAddress.h"
#include "server/http/Router.h"
#include "server/storage/Database.h"

#include <string>
#include <string_view>

namespace Corvanta::Server {

using Corvanta::IsValidEmailAddress;

/// POST /v3/mail/send: a developer program's bug report, with its files, into the outbox. Only a caller with
/// "Authorization: Bearer `apiKey`" may send; without a key nothing is added.
void AddMailApiRoutes(Router& router, Database& database, std::string apiKey);

} // namespace Corvanta::Server
