/*
 * Drives a Qt editor item as a text field: keys, pointer positions and texts go in, and changes
 * come out as events. The editor holds the text and the caret; this class keeps whether editing is
 * on and which value was last reported. Selecting, pressing or submitting begins the editing.
 * Submit, cancel, deselection and disabling end it through `EndEditing`, which reports a pending
 * change before the end itself.
 */
#include "engine/widgets/InputField.h"

#include "core/data/Strings.h"
#include "engine/qt/SceneNode.h"
#include "engine/qt/Window.h"
#include "engine/scene/Fields.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Corvanta {

CORVANTA_COMPONENT(InputField)

void InputField::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Require("editor", m_Editor);
    // The text the field starts with counts as reported, so that the first check raises no change.
    m_ReportedValue = Value();
}

std::string InputField::Value() const {
    return m_Editor.PropertyAs<std::string>("text");
}

void InputField::SetValue(std::string_view text, bool notify) {
    const int limit = CharacterLimit();
    m_Editor.SetProperty("text", limit > 0 ? Strings::TruncateUtf16(text, limit) : std::string(text));
    // A silent change must still move the reported value, or the next `ReportChange` would
    // announce it after all.
    if (notify)
        ReportChange();
    else
        m_ReportedValue = Value();
}

void InputField::ReportChange() {
    // The new value is noted before the event goes out, so a handler that leads back here does not
    // raise the same change again.
    if (const std::string value = Value(); std::exchange(m_ReportedValue, value) != value)
        OnValueChanged(value);
}

int InputField::CharacterLimit() const {
    return Object().PropertyAs<int>("characterLimit");
}

void InputField::SetCharacterLimit(int utf16Units) {
    const std::string value = Value();
    Object().SetProperty("characterLimit", utf16Units);
    // Setting the text again cuts it to the new limit, and a cut is reported as a change.
    SetValue(value);
}

bool InputField::IsPassword() const {
    return Object().PropertyAs<bool>("password");
}

void InputField::SetPassword(bool isPassword) {
    Object().SetProperty("password", isPassword);
}

std::string InputField::Placeholder() const {
    return Object().PropertyAs<std::string>("placeholder");
}

void InputField::BeginEditing() {
    if (m_IsEditing || !IsInteractable() || !IsActiveAndEnabled())
        return;
    // Must come before `Select`: `OnSelect` calls this method too, and the check above then stops
    // the second round.
    SetEditing(true);
    SetCaretPosition(Strings::Utf16Length(Value()));
    Select();
}

void InputField::EndEditing() {
    if (!m_IsEditing)
        return;
    // Switched off before the events, so that a handler which calls `EndEditing` again returns at
    // once.
    SetEditing(false);
    ReportChange();
    OnEndEdit(Value());
}

void InputField::SetEditing(bool isEditing) {
    m_IsEditing = isEditing;
    Object().SetProperty("editing", isEditing);
    // The keys come from us, but an input method looks for the item that has the focus.
    SceneNode::ItemOf(m_Editor).setFocus(isEditing);
    m_Editor.SetProperty("cursorVisible", isEditing);
}

int InputField::CaretPosition() const {
    return m_Editor.PropertyAs<int>("cursorPosition");
}

int InputField::AnchorPosition() const {
    // The anchor is the end of the marked text where the caret is not. With 2 to 5 marked, a caret
    // at 2 gives 5, and a caret at 5 gives 2.
    const int start = m_Editor.PropertyAs<int>("selectionStart");
    return start == CaretPosition() ? m_Editor.PropertyAs<int>("selectionEnd") : start;
}

void InputField::SetCaretPosition(int position) {
    QMetaObject::invokeMethod(&SceneNode::ItemOf(m_Editor), "deselect");
    m_Editor.SetProperty("cursorPosition", position);
}

int InputField::PositionAt(Vector2 screenPosition) const {
    QQuickItem& editor = SceneNode::ItemOf(m_Editor);
    // The position goes from the screen to the scene and then into the editor's own coordinates.
    // Only x is used, as there is one line.
    const QPointF point = editor.mapFromScene(Window::Current().FromScreen(screenPosition));
    QVariant position;
    QMetaObject::invokeMethod(&editor, "characterAt", Q_RETURN_ARG(QVariant, position),
                              Q_ARG(QVariant, point.x()));
    return position.toInt();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // This puts the caret at the end of the text, so the pointer's position has to be applied
    // afterwards. If the field refuses to edit, the caret stays where it was.
    BeginEditing();
    if (m_IsEditing)
        SetCaretPosition(PositionAt(event.Position));
}

void InputField::OnDrag(const PointerEvent& event) {
    if (m_IsEditing)
        QMetaObject::invokeMethod(&SceneNode::ItemOf(m_Editor), "moveCursorSelection",
                                  Q_ARG(int, PositionAt(event.Position)));
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    BeginEditing();
    OnSelected(Value());
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEditing();
    OnDeselected(Value());
}

// The first submit begins the editing and the next one ends it, so listeners hear `OnEndEdit`
// before `OnSubmitted`.
void InputField::OnSubmit() {
    if (!m_IsEditing)
        return BeginEditing();
    EndEditing();
    OnSubmitted(Value());
}

void InputField::OnKey(const DeviceEvent::Key& key) {
    if (key.Name == "Return" || key.Name == "Enter")
        return OnSubmit();
    if (key.Name == "Escape")
        return OnCancel();

    // Qt would cut a character of two units in half at the limit.
    const int kept = Strings::Utf16Length(Value()) - std::abs(CaretPosition() - AnchorPosition());
    // Marked text will be replaced and so does not count as kept. At a limit of 10, an emoji of
    // two units after 9 kept ones would make 11 and is dropped whole; with 8 kept it fits. A
    // single unit is left to the editor.
    const int added = Strings::Utf16Length(key.Text);
    if (added > 1 && CharacterLimit() > 0 && kept + added > CharacterLimit())
        return;
    QKeyEvent event(QEvent::KeyPress, key.Code, Qt::KeyboardModifiers::fromInt(unsigned(key.Modifiers)),
                    ToQt(key.Text));
    QCoreApplication::sendEvent(&SceneNode::ItemOf(m_Editor), &event);
    ReportChange();
}

// Text can reach the editor without `OnKey`, from an input method for instance, so it is compared
// here too. A field that stops being interactable in the middle of editing ends it here.
void InputField::Update() {
    if (m_IsEditing && !IsInteractable())
        EndEditing();
    else if (m_IsEditing)
        ReportChange();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    EndEditing();
}

void InputField::DescribeTarget(TargetDescription& target) const {
    Selectable::DescribeTarget(target);
    // The text as shown, which in Qt's text input differs from the typed one when the input is
    // masked.
    target.Text = m_Editor.PropertyAs<std::string>("displayText");
}

} // namespace Corvanta
