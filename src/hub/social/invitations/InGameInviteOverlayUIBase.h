#pragma once

#include "core/async/Task.h"
#include "engine/Math.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "hub/core/values/Profiles.h"
#include "hub/social/invitations/BaseGameInvite.h"

#include <functional>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

class HubManager;

/// The strip that slides in over the game to announce something from the hub: who, with their face and
/// platform, and accept, decline and ignore-all buttons. Left alone it declines after a countdown. A
/// subclass decides how the container moves in `ShowBar` and `HideBar`.
///
/// Its template binds "Container", "BodyText" (a term with the parameter "Player"), "AvatarImage",
/// optionally "PlatformIconImage", and "AcceptButton", "DeclineButton" and "IgnoreAllButton"; the field
/// `routineCountdownTimer` sets the countdown.
class InGameInviteOverlayUIBase : public Component {
public:
    static constexpr std::string_view kPlayerParamName = "Player";

    /// True accepted, false declined.
    std::function<void(bool)> OnInviteAccepted;
    std::function<void()> OnIgnoreAll;

    bool IsShowing() const { return m_IsShowing; }

    /// Places the container just above the visible area, starts the countdown and slides it in.
    void ShowOverlayBar();
    /// The name at once; the platform's mark when it arrives. Without an avatar the previous one stays.
    Task<> SetNotificationData(const BaseGameInvite* invite, PublicProfileSummaryData inviterProfile,
                               Sprite inviterAvatar);

    void OnAcceptButtonPressedCB();
    void OnDeclineButtonPressedCB();
    void OnIgnoreAllButtonPressedCB();

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;

    virtual void ShowBar();
    virtual void HideBar();

    UITools::BindingManager& UI() const;
    SceneObject Container() const;
    HubManager* Hub() const;

    float m_RoutineCountdownTimer = 5.7F;
    Vector2 m_StartPosition;
    /// Where the template placed the container; known from the first showing.
    std::optional<Vector2> m_RestingPosition;

private:
    void InitPanel();
    void AnimateBar(bool show);
    Task<> StartDeclineCountdown();

    Task<> m_CountdownRoutine;
    bool m_IsShowing = false;
};

} // namespace Corvanta::VLW::Hub
