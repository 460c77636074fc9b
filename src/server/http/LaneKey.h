#pragma once

#include "server/http/Router.h"

#include <string>

namespace Corvanta::Server {

/// What a request changes, as far as can be told cheaply from it before it is served, so that requests for
/// one key go to one lane and never wait across lanes for one another's lock in the store: a lobby call's
/// game id, a hub or leaderboard caller's token, or an unsigned hub call's address. Empty when there is
/// none or it cannot be read; such a request may go to any lane, which is correct, only perhaps slower.
std::string LaneKey(const Request& request);

} // namespace Corvanta::Server
