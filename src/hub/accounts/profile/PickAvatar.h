#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class AvatarGroupPanel;

/// The grid that both avatar pickers show: one cell for each avatar id, under "AvatarsContent", made from
/// "Hub_AvatarGroupPanel". Its template also binds "Panel" and "BackButton". A later cell with an id
/// replaces the earlier one in the map.
class AvatarPickerUI : public SignInUIBase {
public:
    void ClearAvatars();
    void AddAvatar(const std::string& avatarId);
    /// A picture for an id with no cell is logged and dropped.
    void SetAvatar(const std::string& avatarId, const Sprite& avatar);
    /// Ticks exactly the cell of that id.
    void SetSelectedAvatar(const std::string& avatarId);
    void Dispose() override;

protected:
    void OnCreated() override;
    virtual void OnCellPressed(const std::string& avatarId) = 0;
    virtual void OnBackPressed() = 0;

private:
    std::map<std::string, AvatarGroupPanel*> m_Panels;
};

/// The picker of first-time profile creation.
class FTUEPickAvatarUI : public AvatarPickerUI {
public:
    Event<> OnBackButtonPressed{"IFTUEPickAvatarUI.OnBackButtonPressed"};
    Event<const std::string&> OnAvatarChosen{"IFTUEPickAvatarUI.OnAvatarChosen"};
    void Dispose() override;

protected:
    void OnCellPressed(const std::string& avatarId) override { OnAvatarChosen.Invoke(avatarId); }
    void OnBackPressed() override { OnBackButtonPressed.Invoke(); }
};

/// The picker of an existing profile. Its screen adds its handlers to the two callbacks on entry and takes
/// them away on exit.
class PickAvatarUI : public AvatarPickerUI {
public:
    std::function<void(const std::string&)> m_OnAvatarChosen;
    std::function<void()> m_OnBackButtonPressed;
    bool IsActive() const { return IsShown(); }

protected:
    void OnCellPressed(const std::string& avatarId) override;
    void OnBackPressed() override;
};

/// What both pickers share: the grid is built from the avatar catalogue on each entry, and again whenever
/// the catalogue loads while the screen shows, with the profile's avatar ticked.
class AvatarPickerScreen : public HubViewState {
public:
    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }
    void OnSuspend() override;
    void OnResume() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

protected:
    virtual AvatarPickerUI* View() const = 0;
    virtual std::string CurrentAvatar() const = 0;
    virtual std::pair<Lumora::Inputs::LumoraInputAction, Lumora::Inputs::LumoraInputAction>
    Actions() const = 0;
    void ListenToCatalogue(bool isListening);
    void BuildList();
    void PlaySfx(std::string_view id) const;

    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
};

/// Chooses the first avatar of a new profile: the choice goes into the held profile only, and the profile
/// creation below sends it with the rest.
class FTUEPickAvatar : public AvatarPickerScreen {
public:
    static constexpr HubViewStateType kType = HubViewStateType::FTUEPickAvatar;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

protected:
    AvatarPickerUI* View() const override { return m_FTUEPickAvatarUI; }
    std::string CurrentAvatar() const override;
    std::pair<Lumora::Inputs::LumoraInputAction, Lumora::Inputs::LumoraInputAction> Actions() const override;

private:
    void OnAvatarChosen(const std::string& avatarId);
    void OnViewBackButtonPressed();

    FTUEPickAvatarUI* m_FTUEPickAvatarUI = nullptr;
    std::optional<HubPlayerProfile> m_Profile;
};

/// Changes the avatar of the signed-in player at once on the server. The screen stays until the player
/// goes back; an update that fails puts the tick back on the avatar the server kept.
class PickAvatar : public AvatarPickerScreen {
public:
    static constexpr HubViewStateType kType = HubViewStateType::PickAvatar;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

protected:
    AvatarPickerUI* View() const override { return m_PickAvatarUI; }
    std::string CurrentAvatar() const override;
    std::pair<Lumora::Inputs::LumoraInputAction, Lumora::Inputs::LumoraInputAction> Actions() const override;

private:
    void OnViewBackButtonPressed();
    Task<> OnAvatarChosen(std::string avatarId);

    PickAvatarUI* m_PickAvatarUI = nullptr;
};

} // namespace Corvanta::VLW::Hub
