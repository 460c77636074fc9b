#include "ui/keyboard/InputFieldAdapters.h"

#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"

namespace Corvanta::VLW::NonBlockingInputField {

InputFieldAdapterBase::InputFieldAdapterBase(NonBlockingInputField& field) : m_InputField(field) {
    field.OnEndEdit.Add(this, [this](const std::string&) { DeactivateInputField(); });
    field.OnSubmitted.Add(this, [this](const std::string&) { DeactivateInputField(); });
}

// The field is already the selection here: the selection calls `OnSelect` only once it has moved to it,
// so there is nothing to select before the delayed select.
Task<> InputFieldAdapterBase::TryActivateInputField() {
    m_IsSelected = true;
    s_CurrentFocusedInputField = &m_InputField;
    // The field that had the keyboard lets go of it in this frame.
    co_await NextFrame();
    if (!m_IsSelected)
        co_return;
    s_CurrentFocusedInputField = &m_InputField;
    m_InputField.Text_OnSelect();
}

void InputFieldAdapterBase::Release() {
    if (!std::exchange(m_IsSelected, false))
        return;
    if (s_CurrentFocusedInputField == &m_InputField)
        s_CurrentFocusedInputField = nullptr;
    if (Selection::Current() == m_InputField.Object())
        Selection::Set({});
    m_InputField.Text_OnDeselect();
}

void InputFieldAdapterBase::CheckDeselectionUpdate() {
    const bool isTapOutside = m_IsSelected && Input::WasPressed(PointerButton::Left) &&
                              !m_InputField.Object().ScreenRect().Contains(Input::PointerPosition());
    if (isTapOutside && !(m_InputField.m_ManuallyHideKeyboard && s_CurrentFocusedInputField == &m_InputField))
        DeactivateInputField();
}

AndroidInputFieldAdapter::AndroidInputFieldAdapter(NonBlockingInputField& field)
    : InputFieldAdapterBase(field) {
    MobileSoftwareKeyboard::Plugins::EnsureExists();
    field.OnSelected.Add(this, [this](const std::string&) { OpenNativeField(); });
    field.OnValueChanged.Add(this, [this](const std::string& text) {
        if (!m_NativeKeyboardField)
            return;
        if (text.empty())
            m_InputField.SetCaretPosition(0);
        m_NativeKeyboardField->SetTextNative(text);
    });
    Application::Events().OnFocusChanged.Add(this, [this](bool hasFocus) {
        if (!hasFocus)
            DeactivateInputField();
    });
    Application::Events().OnQuitting.Add(this, &AndroidInputFieldAdapter::DeactivateInputField);
}

void AndroidInputFieldAdapter::OnSelect() {
    if (!m_IsSelected)
        TryActivateInputField();
}

void AndroidInputFieldAdapter::Update() {
    InputFieldAdapterBase::Update();
    // The phone's own field selects; ours never holds a selection at all, rather than one drawn in no
    // colour, so that typing cannot replace a range that the player does not see.
    m_InputField.PreventTextSelection([this] {
        if (m_NativeKeyboardField)
            m_NativeKeyboardField->SyncCaretPos();
    });
}

void AndroidInputFieldAdapter::OpenNativeField() {
    if (m_InputField.m_HidesSoftKeyboard || m_NativeKeyboardField)
        return;
    m_NativeKeyboardField =
        &MobileSoftwareKeyboard::NativeKeyboardField::Create(m_InputField.Object(), m_InputField);
    m_NativeKeyboardField->OnKeyboardClosed = WhileAlive(this, [this] { DeactivateInputField(); });
}

void AndroidInputFieldAdapter::DeactivateInputField() {
    if (const auto nativeField = std::exchange(m_NativeKeyboardField, nullptr))
        nativeField->Dispose();
    Release();
}

} // namespace Corvanta::VLW::NonBlockingInputField
