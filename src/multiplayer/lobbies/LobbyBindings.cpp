/*
 * Registers the lobby classes with a dependency container, in two functions so that the lobby
 * screen's helpers can go into a different container from the managers they work beside.
 */
#include "multiplayer/lobbies/LobbyBindings.h"

#include "multiplayer/lobbies/CurrentLobbyProvider.h"
#include "multiplayer/lobbies/LobbyManager.h"
#include "multiplayer/lobbies/SPLobbySettingsManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAILobbyManager.h"
#include "multiplayer/lobbies/disguised/DisguisedAINameGenerator.h"
#include "multiplayer/lobbies/messages/LobbyMessageManagers.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/notifications/RejectedInviteManager.h"

namespace Corvanta {

void InstallLobbyBindings(Container& container) {
    // Online and offline messages are bound under separate interfaces, so a class such as
    // CurrentLobbyProvider can ask for both and get the right one for each.
    container.Bind<IOnlineLobbyMessageManager, OnlineLobbyMessageManager>();
    container.Bind<IOfflineLobbyMessageManager, OfflineLobbyMessageManager>();
    container.Bind<ILobbyManager, LobbyManager>();
    container.Bind<ICurrentLobbyProvider, CurrentLobbyProvider>();
    container.Bind<RejectedInviteManager>();
    container.Bind<LobbyNotificationsManager>().Eager();
}

void InstallLobbyScreenBindings(Container& container) {
    container.Bind<SPLobbySettingsManager>();
    container.Bind<DisguisedAINameGenerator>();
    container.Bind<DisguisedAILobbyManager>();
}

} // namespace Corvanta
