#pragma once

#include "core/async/Task.h"

namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta {

class FrontEndController;

/// What the menus ask before they offer online play.
class MultiplayerConnectionHelper : public Tracked {
public:
    /// The menus take this helper in turn.
    void Construct(FrontEndController& frontEnd, VLW::Hub::HubManager& hub);

    /// A sign-in that `CanAccessOnlineGames` started has succeeded.
    Event<> OnLoggedIntoLumora;

    /// Whether the device is on a network. The services may be out of reach all the same.
    bool HasInternetConnection() const;
    bool HasKWSRecord() const;

    /// A refusal opens the screen that helps, if there is one. It does not wait for a sign-in. With
    /// `platformAgeCheck`, a player whom the platform restricts for their age is told so and refused.
    Task<bool> CanAccessOnlineGames(bool checkHubLogin, bool platformAgeCheck = false);

private:
    void OnLoginEnded(bool isLoggedIn);

    FrontEndController* m_FrontEndController = nullptr;
    VLW::Hub::HubManager* m_HubManager = nullptr;
};

} // namespace Corvanta
