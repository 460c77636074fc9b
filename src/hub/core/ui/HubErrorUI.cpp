#include "hub/core/ui/HubErrorUI.h"

#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HubErrorUI)

UITools::BindingManager& HubErrorUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void HubErrorUI::OnCreated() {
    UI().SetButtonCallback("OKButton", [this] { Invoke(OnBackButtonPressed); });
    ShowUI(false);
}

void HubErrorUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
}

bool HubErrorUI::IsActive() const {
    return UI().GetObject("Panel").IsActiveInHierarchy();
}

void HubErrorUI::SetErrorTerm(std::string_view errorTerm) {
    UI().SetTextLocKey("ErrorText", errorTerm);
}

void HubErrorUI::SetButtonTerm(std::string_view buttonTerm) {
    UI().SetTextLocKey("OKButtonText", buttonTerm);
}

SceneObject HubErrorUI::GetOkButtonSceneObject() const {
    return UI().GetObject("OKButton");
}

} // namespace Corvanta::VLW::Hub
