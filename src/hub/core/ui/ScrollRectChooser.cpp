#include "hub/core/ui/ScrollRectChooser.h"

#include "engine/scene/Fields.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/Button.h"
#include "hub/core/settings/LumoraHostDefaults.h"

namespace Corvanta::VLW::Hub {
namespace {

Button* ButtonOf(SceneObject object) {
    return object ? object.GetComponent<Button>() : nullptr;
}

} // namespace

CORVANTA_COMPONENT(ScrollRectChooser)
CORVANTA_COMPONENT(LanguageScrollRect)

void ScrollRectChooser::ReadFields(const Fields& fields) {
    fields.Require("options", m_Options);
    fields.Read("leftButton", m_LeftButton);
    fields.Read("rightButton", m_RightButton);
}

void ScrollRectChooser::Init(int currentValue, std::function<void(int)> btnDelegate, bool forceSet) {
    if (Button* left = ButtonOf(m_LeftButton)) {
        left->OnClick.Clear();
        left->OnClick.Add(this, [this] { SetPrev(); });
    }
    if (Button* right = ButtonOf(m_RightButton)) {
        right->OnClick.Clear();
        right->OnClick.Add(this, [this] { SetNext(); });
    }
    m_SelectedDelegate = std::move(btnDelegate);
    m_CurrentSelected = currentValue;
    if (forceSet)
        SetValue(currentValue, true);
}

void ScrollRectChooser::SetValue(int idx, bool invokeAction) {
    DisableAllBtn();
    if (idx >= 0 && idx < OptionCount())
        m_Options[size_t(idx)].SetActive(true);
    if (invokeAction)
        Invoke(m_SelectedDelegate, idx);
}

void ScrollRectChooser::SetPrev() {
    if (OptionCount() == 0)
        return;
    m_CurrentSelected = m_CurrentSelected <= 0 ? OptionCount() - 1 : m_CurrentSelected - 1;
    SetValue(m_CurrentSelected, true);
}

void ScrollRectChooser::SetNext() {
    if (OptionCount() == 0)
        return;
    m_CurrentSelected = m_CurrentSelected >= OptionCount() - 1 ? 0 : m_CurrentSelected + 1;
    SetValue(m_CurrentSelected, true);
}

void ScrollRectChooser::DisableAllBtn() {
    for (const SceneObject& option : m_Options)
        option.SetActive(false);
}

void ScrollRectChooser::SetButtonsEnabled(bool isHost) {
    for (const SceneObject& arrow : {m_LeftButton, m_RightButton})
        if (arrow)
            arrow.SetActive(isHost);
}

void ScrollRectChooser::OnDestroyed() {
    for (Button* arrow : {ButtonOf(m_LeftButton), ButtonOf(m_RightButton)})
        if (arrow)
            arrow->OnClick.Clear();
}

void LanguageScrollRect::ReadFields(const Fields& fields) {
    SceneObject chooser;
    fields.Require("chooser", chooser);
    m_ScrollRectChooser = chooser.GetComponent<ScrollRectChooser>();
}

void LanguageScrollRect::Start() {
    if (m_ScrollRectChooser && m_LumoraLanguageSelector)
        m_ScrollRectChooser->Init(
            m_LumoraLanguageSelector->CurrentLanguageIndex(),
            [this](int index) { OnLanguageSelected(index); }, true);
}

// An index outside the list is kept, but changes no text.
void LanguageScrollRect::OnLanguageSelected(int index) {
    if (m_LumoraLanguageSelector)
        m_LumoraLanguageSelector->SetCurrentLanguageIndex(index);
    const std::vector<std::string> languages = Localisation::Languages();
    if (index >= 0 && index < int(languages.size()))
        Localisation::SetLanguage(languages[size_t(index)]);
}

} // namespace Corvanta::VLW::Hub
