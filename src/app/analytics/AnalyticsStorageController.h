#pragma once

#include "core/data/Json.h"

namespace Corvanta {

class IAnalyticsEventStorage {
public:
    virtual ~IAnalyticsEventStorage() = default;
    virtual void WriteToDatabase(const std::string& objectName, const Json::Value& objectToWrite) = 0;
};

/// Lets a database of events be plugged in. Without one they are dropped.
struct AnalyticsStorageController {
    static inline std::shared_ptr<IAnalyticsEventStorage> CurrentInstance;

    static void OverrideAnalyticsEventStorage(std::shared_ptr<IAnalyticsEventStorage> storage) {
        CurrentInstance = std::move(storage);
    }

    static void WriteEvent(const std::string& eventName, const auto& objectToWrite) {
        if (CurrentInstance)
            CurrentInstance->WriteToDatabase(eventName, Json::ToValue(objectToWrite));
    }
};

} // namespace Corvanta
