#pragma once

#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/screens/HubPopupBase.h"
#include "hub/core/ui/LumoraPopupArgs.h"

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The one message box that all of the hub shares: a title, a body and up to two buttons, from
/// `LumoraPopupArgs`. Every button closes it before its action runs, so an action may open it again.
/// Its template binds "Panel", "Content", "TitleText", "BodyText", "CancelButton", "CancelButtonText",
/// "ConfirmButton", "ConfirmButtonText" and "ExitButton".
class HubGenericButtonPopupUI : public HubPopupBase, public ILumoraPopup {
public:
    /// The controller support is reached only on consoles.
    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport) {
        HubPopupBase::Construct(hubManager);
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    bool IsOpen() const override { return HubPopupBase::IsOpen(); }
    const std::string& PopupName() const override { return m_PopupName; }
    void Open(const LumoraPopupArgs& args) override;
    void Close() override;

protected:
    void OnCreated() override;

private:
    void SetUp();
    UITools::BindingManager& UI() const;
    void SetTerm(std::string_view id, const std::string& term,
                 const OrderedMap<std::string, std::string>& parameters);
    void Press(std::string_view logLine, std::string_view sound, Action action);
    void OnConfirmButtonPressedCB();
    void OnCancelButtonPressedCB();
    void OnExitButtonPressedCB();

    /// On consoles the controller's back closes it, and the confirm button is selected.
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;
    Task<> SelectConfirmButtonNextFrame();

    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    Action m_OnConfirmButtonPressed, m_OnCancelButtonPressed;
    std::string m_PopupName;
    bool m_IsSetUp = false;
};

/// The popups that ask for the push notifications' permission, which have a template of their own.
class HubPushNotificationPopupUI : public HubGenericButtonPopupUI {};

} // namespace Corvanta::VLW::Hub
