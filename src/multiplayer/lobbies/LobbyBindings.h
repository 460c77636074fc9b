#pragma once

namespace Corvanta {

class Container;

/// For the project container: the lobby manager, the current lobby and the lists of the player's games.
/// They need the multiplayer client, internet reachability, the offline game messages, the content tables,
/// the player's ids, the storage, the hub, the leaderboards, tutorial progress and the crash reporter.
void InstallLobbyBindings(Container& container);

/// For the front end's container: what only the lobby screen uses.
void InstallLobbyScreenBindings(Container& container);

} // namespace Corvanta
