#pragma once

#include "ui/keyboard/NonBlockingInputField.h"

namespace Corvanta::VLW::NonBlockingInputField {

/// What differs between platforms about editing a field.
class IInputFieldAdapter : public TaskOwner {
public:
    virtual void OnSelect() = 0;
    virtual void OnSelectionLost() {}
    virtual void Update() {}

    /// Whether a hardware keyboard's keys reach the field by another way.
    virtual bool TakesKeys() const { return false; }
};

/// Lets the field behave as any other.
class NullInputFieldAdapter : public IInputFieldAdapter {
public:
    explicit NullInputFieldAdapter(NonBlockingInputField& field) : m_InputField(field) {}

    void OnSelect() override { m_InputField.Text_OnSelect(); }
    void OnSelectionLost() override { m_InputField.Text_OnDeselect(); }

private:
    NonBlockingInputField& m_InputField;
};

/// On a phone the editing ends by a tap outside the field, or by the keyboard; not by losing the selection.
class InputFieldAdapterBase : public IInputFieldAdapter {
public:
    void Update() override { CheckDeselectionUpdate(); }

protected:
    explicit InputFieldAdapterBase(NonBlockingInputField& field);

    virtual void DeactivateInputField() = 0;
    Task<> TryActivateInputField();
    void Release();

    static inline Weak<NonBlockingInputField> s_CurrentFocusedInputField;

    NonBlockingInputField& m_InputField;
    bool m_IsSelected = false;

private:
    void CheckDeselectionUpdate();
};

/// The caret is kept as it is while a finger is down: the field's caret is a steady bar that never blinks,
/// so there is no blink to stop and restore.
class AndroidInputFieldAdapter : public InputFieldAdapterBase {
public:
    explicit AndroidInputFieldAdapter(NonBlockingInputField& field);

    void OnSelect() override;
    void Update() override;
    bool TakesKeys() const override { return bool(m_NativeKeyboardField); }

private:
    void DeactivateInputField() override;
    void OpenNativeField();

    Weak<MobileSoftwareKeyboard::NativeKeyboardField> m_NativeKeyboardField;
};

class iOSInputFieldAdapter : public InputFieldAdapterBase {
public:
    explicit iOSInputFieldAdapter(NonBlockingInputField& field) : InputFieldAdapterBase(field) {}

    void OnSelect() override { TryActivateInputField(); }

private:
    void DeactivateInputField() override { Release(); }
};

} // namespace Corvanta::VLW::NonBlockingInputField
