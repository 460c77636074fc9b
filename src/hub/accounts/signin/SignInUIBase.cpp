#include "hub/accounts/signin/SignInUIBase.h"

#include "hub/core/ui/TextUrlHandler.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

UITools::BindingManager& SignInUIBase::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void SignInUIBase::OnCreated() {
    UI().ShowSceneObject("Panel", false);
}

void SignInUIBase::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
}

bool SignInUIBase::IsShown() const {
    return UI().GetObject("Panel").IsActiveInHierarchy();
}

void SignInUIBase::SetInputFieldOnSubmitCallback(std::string_view id,
                                                 std::function<void(std::string)> onSubmit) {
    if (auto* field = UI().GetBinding<UITools::BindInputField>(id)) {
        field->Widget().OnSubmitted.RemoveAll(this);
        field->Widget().OnSubmitted.Add(this, std::move(onSubmit));
    }
}

void SignInUIBase::RouteLinks(std::function<void(const std::string&)> onClicked) {
    for (TextUrlHandler* handler : Object().GetComponentsInChildren<TextUrlHandler>(true))
        handler->SetOnURLClicked(onClicked);
}

} // namespace Corvanta::VLW::Hub
