#pragma once

#include "server/http/Router.h"

namespace Corvanta::Server {

/// The hub's pictures under /assets/: the avatars and the games' icons, each with its catalogue. The
/// catalogues name their pictures by path; a reply gives them the address that the caller used.
void AddHubAssetRoutes(Router& router);

/// Whether a player may choose it: it is in the catalogue and not hidden.
bool IsOfferedAvatar(std::string_view id);

/// Where the caller reached this server, perhaps through a proxy: "https://host:port".
std::string BaseOf(const Request& request);

} // namespace Corvanta::Server
