#pragma once

#include "hub/core/ui/LumoraUIBase.h"

#include <functional>
#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The base of the sign-in flow's views: each template has a "Panel" that shows and hides the view, and
/// binds its controls by id. Views start hidden.
class SignInUIBase : public LumoraUIBase {
public:
    void ShowUI(bool isShow) override;
    bool IsShown() const;

protected:
    void OnCreated() override;
    UITools::BindingManager& UI() const;
    /// Enter in the field: forms submit with it, as with their main button.
    void SetInputFieldOnSubmitCallback(std::string_view id, std::function<void(std::string)> onSubmit);
    /// Hands every link of the view's texts, hidden ones too, to `onClicked` with the link's id.
    void RouteLinks(std::function<void(const std::string&)> onClicked);
};

} // namespace Corvanta::VLW::Hub
