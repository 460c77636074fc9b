/*
 * A text field that leaves selection, deselection and per-frame work to an adapter chosen by
 * platform. The adapter is made once and kept, and it also decides whether key events reach the
 * base field. The base handling of selection runs only when Text_OnSelect or Text_OnDeselect is
 * called.
 */
#include "ui/keyboard/NonBlockingInputField.h"

#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "engine/scene/Fields.h"
#include "ui/keyboard/InputFieldAdapters.h"

namespace Corvanta::VLW::NonBlockingInputField {

CORVANTA_COMPONENT(NonBlockingInputField)

NonBlockingInputField::NonBlockingInputField() = default;
// Defined here because the header only declares IInputFieldAdapter, and unique_ptr needs the
// complete type to delete it.
NonBlockingInputField::~NonBlockingInputField() = default;

void NonBlockingInputField::ReadFields(const Fields& fields) {
    InputField::ReadFields(fields);
    fields.Read("manuallyHideKeyboard", m_ManuallyHideKeyboard);
    fields.Read("hidesSoftKeyboard", m_HidesSoftKeyboard);
    fields.Read("contentType", m_Format.ContentType);
    fields.Read("inputType", m_Format.InputType);
    fields.Read("keyboardType", m_Format.KeyboardType);
    fields.Read("multiline", m_Format.Multiline);
    fields.Read("fontSize", m_Format.FontSize);
}

IInputFieldAdapter& NonBlockingInputField::InputFieldAdapter() {
    if (m_InputFieldAdapterCache)
        return *m_InputFieldAdapterCache;

    // The native keyboard is driven only where the runtime has bound one. Without it the native box
    // would take every key and show nothing, so the field edits as a plain one instead.
    if (PlatformChecker::IsAndroid() &&
        Object().Services().TryResolve<MobileSoftwareKeyboard::INativeKeyboardPlugin>()) {
        Log::Info("NonBlockingInputField: Android Adapter");
        m_InputFieldAdapterCache = std::make_unique<AndroidInputFieldAdapter>(*this);
    } else if (PlatformChecker::IsIos()) {
        m_InputFieldAdapterCache = std::make_unique<iOSInputFieldAdapter>(*this);
    } else {
        // Android without a bound plugin ends here too, so callers get an adapter on every
        // platform.
        m_InputFieldAdapterCache = std::make_unique<NullInputFieldAdapter>(*this);
    }
    return *m_InputFieldAdapterCache;
}

void NonBlockingInputField::OnCreated() {
    InputField::OnCreated();
    // Called only to make the adapter now, not at the first event.
    InputFieldAdapter();
}

void NonBlockingInputField::Update() {
    InputField::Update();
    InputFieldAdapter().Update();
}

void NonBlockingInputField::OnSelect() {
    InputFieldAdapter().OnSelect();
}

void NonBlockingInputField::OnDeselect() {
    InputFieldAdapter().OnSelectionLost();
}

void NonBlockingInputField::OnKey(const DeviceEvent::Key& key) {
    // A key that the adapter takes must not reach the base field as well, or one press would be
    // handled twice.
    if (!InputFieldAdapter().TakesKeys())
        InputField::OnKey(key);
}

void NonBlockingInputField::PreventTextSelection(const Action& onCollapsed) {
    if (CaretPosition() == AnchorPosition())
        return;
    // With the anchor at 2 and the caret at 5, the caret goes back to 2. When nothing is marked,
    // onCollapsed is not called.
    SetCaretPosition(AnchorPosition());
    onCollapsed();
}

} // namespace Corvanta::VLW::NonBlockingInputField
