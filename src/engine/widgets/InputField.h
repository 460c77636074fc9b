#pragma once

#include "engine/input/Navigator.h"
#include "engine/widgets/Selectable.h"

namespace Corvanta {

/// One line of typed text. Selecting it begins the editing. Positions and limits count UTF-16 units.
///
/// Field: `editor`, the item that does the typing.
class InputField : public Selectable, public IDragHandler, public ITextEditor {
public:
    std::string Value() const;
    void SetValue(std::string_view text, bool notify = true);

    /// 0 for none.
    int CharacterLimit() const;
    void SetCharacterLimit(int utf16Units);

    bool IsPassword() const;
    void SetPassword(bool isPassword);
    std::string Placeholder() const;

    bool IsEditing() const override { return m_IsEditing; }
    virtual void BeginEditing();
    virtual void EndEditing();

    /// The marked text runs from the anchor to the caret. Setting the caret unmarks it.
    int CaretPosition() const;
    int AnchorPosition() const;
    void SetCaretPosition(int position);

    Event<std::string> OnValueChanged, OnEndEdit, OnSubmitted, OnSelected, OnDeselected;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnCancel() override { EndEditing(); }
    void OnKey(const DeviceEvent::Key& key) override;
    void DescribeTarget(TargetDescription& target) const override;

protected:
    void ReadFields(const Fields& fields) override;
    void OnDisabled() override;
    void OnClicked() override {}
    void Update() override;

private:
    int PositionAt(Vector2 screenPosition) const;
    void SetEditing(bool isEditing);
    void ReportChange();

    SceneObject m_Editor;
    std::string m_ReportedValue;
    bool m_IsEditing = false;
};

} // namespace Corvanta
