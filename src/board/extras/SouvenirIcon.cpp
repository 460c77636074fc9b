#include "board/extras/SouvenirIcon.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Lists.h"
#include "engine/motion/Tweens.h"

namespace Corvanta {

CORVANTA_COMPONENT(SouvenirIcon)

std::vector<SouvenirType> KindsIn(SouvenirType set) {
    return Filter(EnumValues<SouvenirType>(),
                  [&](SouvenirType kind) { return CountKinds(kind) == 1 && (set & kind) == kind; });
}

SouvenirIcon& SouvenirIcon::Create(const Template& source, SceneObject parent, SouvenirType type,
                                   std::string cityId) {
    SouvenirIcon& icon = *source.Instantiate(parent).GetComponent<SouvenirIcon>();
    icon.SetIcon(type, std::move(cityId));
    icon.Object().SetLocalPosition({0, 0});
    return icon;
}

void SouvenirIcon::SetIcon(SouvenirType type, std::string cityId) {
    NodeName = std::move(cityId);
    m_BindingManager->RowId = NodeName;
    m_BindingManager->SetSceneObjectChooserChoice("SouvenirIconChooser", ToString(type));
}

void SouvenirIcon::Fade(bool isVisible, float time) {
    IsVisible = isVisible;
    Tweens::Fade(Object(), isVisible ? 1 : 0, time).SetEase(Ease::InOutQuad);
}

void SouvenirIcon::SetButton(Action onClick) {
    const bool isButton = bool(onClick), usesGamepad = ScriptingDefineChecker::IsVlwUseController();
    m_BindingManager->SetButtonInteractable("ConfirmButton", isButton);
    m_BindingManager->ShowSceneObject("ConfirmButton", isButton && usesGamepad);
    SetClickableButtonVisible(isButton && !usesGamepad);
    m_BindingManager->SetButtonCallback(usesGamepad ? "ConfirmButton" : "SouvenirButton", std::move(onClick));
    // Otherwise a press goes through to the city, or to whatever carries the icon.
    Object().SetBlocksPointer(isButton);
}

Button& SouvenirIcon::GetButton() const {
    return m_BindingManager->GetBinding<BindButton>("ConfirmButton")->Widget();
}

void SouvenirIcon::Update() {
    if (ScriptingDefineChecker::IsVlwUseController())
        SetConsoleTooltipVisible(Selection::Current() == GetButton().Object());
}

} // namespace Corvanta
