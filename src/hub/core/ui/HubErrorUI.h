#pragma once

#include "hub/core/ui/LumoraUIBase.h"

#include <string_view>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The view of the hub's error screen: what went wrong, and an OK that goes back. Its template binds
/// "Panel", "ErrorText" and "OKButton"; the panel starts hidden.
class HubErrorUI : public LumoraUIBase {
public:
    Action OnBackButtonPressed;

    void ShowUI(bool isShow) override;
    bool IsActive() const;
    void SetErrorTerm(std::string_view errorTerm);
    void SetButtonTerm(std::string_view buttonTerm);
    /// For the controller's selection.
    SceneObject GetOkButtonSceneObject() const;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
};

} // namespace Corvanta::VLW::Hub
