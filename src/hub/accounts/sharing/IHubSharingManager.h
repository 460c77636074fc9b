#pragma once

#include "core/Log.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// Hands the player's friend code to the device's sharing.
class IHubSharingManager {
public:
    virtual ~IHubSharingManager() = default;
    virtual void ShareFriendCode(const std::string& friendCode) = 0;
};

class NullSharingManager : public IHubSharingManager {
public:
    void ShareFriendCode(const std::string&) override {
        Log::Warning("NullSharingManager: ShareFriendCode: No sharing module is installed");
    }
};

} // namespace Corvanta::VLW::Hub
