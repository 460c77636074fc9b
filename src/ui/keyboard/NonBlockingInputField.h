#pragma once

#include "ui/keyboard/NativeKeyboardField.h"

namespace Corvanta::VLW::NonBlockingInputField {

class IInputFieldAdapter;

/// A text field that stays visible and live under a phone's keyboard, where the system would cover the
/// screen with a text box of its own. On a platform without a native keyboard it is a plain field.
class NonBlockingInputField : public InputField, public MobileSoftwareKeyboard::IInputFieldDataProvider {
public:
    bool m_ManuallyHideKeyboard = false; ///< A tap outside does not end the editing.
    bool m_HidesSoftKeyboard = false;

    NonBlockingInputField();
    ~NonBlockingInputField() override;

    IInputFieldAdapter& InputFieldAdapter();

    // The adapter decides when the field's own handling runs.
    void OnSelect() override;
    void OnDeselect() override;
    void Text_OnSelect() { InputField::OnSelect(); }
    void Text_OnDeselect() { InputField::OnDeselect(); }

    /// Unmarks any marked text, and then calls `onCollapsed`.
    void PreventTextSelection(const Action& onCollapsed);

    void OnKey(const DeviceEvent::Key& key) override;

    InputField& Field() override { return *this; }
    const Format& TextFormat() const override { return m_Format; }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;

private:
    Format m_Format;
    std::unique_ptr<IInputFieldAdapter> m_InputFieldAdapterCache;
};

} // namespace Corvanta::VLW::NonBlockingInputField
