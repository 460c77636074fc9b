#pragma once

#include "hud/BoundView.h"

namespace Corvanta {

/// A message with up to two buttons, filled step by step: `popup.Show().WithTitle(…).WithConfirmButton(…)`.
class MessagePopupInGame : public BoundView {
public:
    MessagePopupInGame& Show();
    void Hide() { UI().ShowSceneObject("Panel", false); }

    MessagePopupInGame& WithTitle(std::string_view term) { return WithTerm("Title", term); }
    MessagePopupInGame& WithBodyText(std::string_view term) { return WithTerm("Message", term); }
    MessagePopupInGame& WithSubContainerText(std::string_view term);
    MessagePopupInGame& WithConfirmButtonLabel(std::string_view term) {
        return WithTerm("ConfirmButtonLabel", term);
    }
    MessagePopupInGame& WithCancelButtonLabel(std::string_view term) {
        return WithTerm("CancelButtonLabel", term);
    }

    // Either button also hides the popup.
    MessagePopupInGame& WithConfirmButton(Action action = {}) {
        return WithButton("ConfirmButton", std::move(action));
    }
    MessagePopupInGame& WithCancelButton(Action action = {}) {
        return WithButton("CancelButton", std::move(action));
    }

private:
    MessagePopupInGame& WithTerm(BindingManager::Id id, std::string_view term);
    MessagePopupInGame& WithButton(BindingManager::Id id, Action action);
};

} // namespace Corvanta
