#pragma once

#include "core/data/Json.h"

namespace Corvanta::Metrion::Events {

/// An event as it is cached. The API key joins it only on its way to the service.
struct MetrionEvent {
    std::string EventId;
    DateTime TimestampUTC;
    std::string InstallationId, SessionId, SceneName, ScreenName, EventName;
    std::optional<Json::Object> Parameters; ///< Absent when there are none.
};
BOOST_DESCRIBE_STRUCT(MetrionEvent, (),
                      (EventId, TimestampUTC, InstallationId, SessionId, SceneName, ScreenName, EventName,
                       Parameters))

struct DeviceFacts {
    std::string EngineVersion, Platform, DeviceModel, DeviceType;
    int ScreenSizeWidth = 0, ScreenSizeHeight = 0, SafeScreenSizeWidth = 0, SafeScreenSizeHeight = 0;
    std::string Orientation, OperatingSystemVersion;
};
BOOST_DESCRIBE_STRUCT(DeviceFacts, (),
                      (EngineVersion, Platform, DeviceModel, DeviceType, ScreenSizeWidth, ScreenSizeHeight,
                       SafeScreenSizeWidth, SafeScreenSizeHeight, Orientation, OperatingSystemVersion))

struct SessionStartEvent : MetrionEvent, DeviceFacts {
    std::string GameName, GameVersion, GameChangelist;
};
BOOST_DESCRIBE_STRUCT(SessionStartEvent, (MetrionEvent, DeviceFacts), (GameName, GameVersion, GameChangelist))

} // namespace Corvanta::Metrion::Events
