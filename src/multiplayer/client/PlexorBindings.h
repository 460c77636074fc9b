#pragma once

#include "core/Container.h"
#include "multiplayer/client/AIUserIdProvider.h"
#include "multiplayer/client/JsonSerializerSettingsProvider.h"
#include "multiplayer/client/MultiplayerConnectionSettings.h"

namespace Corvanta::Plexor::Client::PlexorBindings {

namespace Detail {
/// Everything after the payload options, in its order.
void InstallAdaptersAndChannels(Container& container);
} // namespace Detail

/// Binds the whole multiplayer client, each class under itself and its interface: the computer players'
/// ids, the connection settings given, the options of game payloads, the offline and online adapters and push
/// channels, and the per-frame pump. It needs the engine's network services, the storage and the player's
/// credentials.
template <typename ConnectionSettings>
void InstallBindings(Container& container) {
    container.Bind<Providers::AIUserIdProvider>().AlsoAs<Providers::IAIUserIdProvider>();
    container.Bind<ConnectionSettings>().template AlsoAs<IMultiplayerConnectionSettings>();
    container.Bind<Providers::JsonSerializerSettingsProvider>()
        .AlsoAs<Providers::IJsonSerializerSettingsProvider>();
    Detail::InstallAdaptersAndChannels(container);
}

} // namespace Corvanta::Plexor::Client::PlexorBindings
