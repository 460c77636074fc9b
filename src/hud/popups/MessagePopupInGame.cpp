#include "hud/popups/MessagePopupInGame.h"

namespace Corvanta {

CORVANTA_COMPONENT(MessagePopupInGame)

MessagePopupInGame& MessagePopupInGame::Show() {
    UI().ShowSceneObject("Panel", true);
    for (const auto* id : {"ConfirmButton", "CancelButton", "SubcontainerTextParent"})
        UI().ShowSceneObject(id, false);
    return *this;
}

MessagePopupInGame& MessagePopupInGame::WithSubContainerText(std::string_view term) {
    UI().ShowSceneObject("SubcontainerTextParent", true);
    return WithTerm("SubcontainerText", term);
}

MessagePopupInGame& MessagePopupInGame::WithTerm(BindingManager::Id id, std::string_view term) {
    UI().SetTextLocKey(id, term);
    return *this;
}

MessagePopupInGame& MessagePopupInGame::WithButton(BindingManager::Id id, Action action) {
    UI().ShowSceneObject(id, true);
    OnClick(id, [this, action] {
        Invoke(action);
        Hide();
    });
    return *this;
}

} // namespace Corvanta
