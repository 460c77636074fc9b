/*
 * Sets the heartbeat pace and the silence after which a peer counts as gone.
 */
#pragma once

#include "core/time/DateTime.h"

namespace Corvanta::Plexor::Client::Websocket::ClientHeartbeatSettings {

inline constexpr int HEARTBEAT_INTERVAL_IN_SECONDS = 1;
inline constexpr int MISSED_HEARTBEAT_THRESHOLD = 5;
// 1 * 5 gives 5 seconds; a silence of exactly 5 already counts.
inline constexpr TimeSpan TimeSpanTilDisconnected =
    TimeSpan::FromSeconds(HEARTBEAT_INTERVAL_IN_SECONDS * MISSED_HEARTBEAT_THRESHOLD);

} // namespace Corvanta::Plexor::Client::Websocket::ClientHeartbeatSettings
