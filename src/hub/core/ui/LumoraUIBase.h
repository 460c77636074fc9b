#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Corvanta::VLW::Hub {

class HubManager;
class HubViewManager;

/// The base of every hub view: the component on a screen template's root that the screen drives. Views
/// are made with the project's container, which hands them the facade; a view made without it has no
/// view manager and plays no sound.
class LumoraUIBase : public Component {
public:
    void Construct(HubManager* hubManager) { m_HubManager = hubManager; }

    virtual void ShowUI(bool isShow) = 0;
    /// Ends the view's object, at the end of the frame.
    virtual void Dispose() { Object().Destroy(); }

protected:
    /// Null without a facade, or while the facade has no UI attached.
    HubViewManager* ViewManager() const;
    /// One of the hub's sound ids, such as "Hub_Button_Positive".
    void PlaySfx(std::string_view id) const;

    HubManager* m_HubManager = nullptr;
};

/// The base of the rows that hub lists make and end: chats, friend requests, invitations.
class LumoraPanelBase : public Component {
public:
    virtual void Dispose() { Object().Destroy(); }
};

} // namespace Corvanta::VLW::Hub
