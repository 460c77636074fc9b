#pragma once

#include "core/Event.h"
#include "hud/BoundView.h"

namespace Corvanta {

class HudView;
class NativeInviteManager;

/// In a game, tells the player why a platform invitation they accepted cannot be taken up yet: they need a
/// hub account, or the internet and a hub account. With only the account missing it offers to leave the
/// game to sign in, which `ExitGameRequested` asks the HUD to do.
class NativeInviteRequirementView : public BoundView {
public:
    Event<> ExitGameRequested;

    void Construct(NativeInviteManager& invites, HudView& hud);

    void ShowNeedLumoraPopUp();
    void ShowNeedInternetAndLumoraPopUp();
    bool IsPopupOpen() const { return m_IsPopupOpen; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void ShowPanel();
    void HidePanel();
    void OnConfirmButtonPressed();

    NativeInviteManager* m_Invites = nullptr;
    HudView* m_HudUI = nullptr;
    bool m_IsPopupOpen = false;
};

} // namespace Corvanta
