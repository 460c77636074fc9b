/*
 * Builds the list of options from templates when the dropdown opens and destroys it on closing.
 * `m_List` is the one record of whether it is open. A click on a row closes the list and then sets
 * the value, which updates the shown text and tells listeners of a change. New options and
 * disabling the dropdown close the list as well.
 */
#include "engine/widgets/Dropdown.h"

#include "core/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/qt/SceneNode.h"
#include "engine/qt/Window.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Text.h"

namespace Corvanta {
namespace {

/// A cancel on any row closes the list.
class DropdownRow : public Button {
public:
    void OnCancel() override { OnCancelled(); }

    Event<> OnCancelled;
};

} // namespace

CORVANTA_COMPONENT(Dropdown)
CORVANTA_COMPONENT(DropdownRow)

void Dropdown::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Read("options", m_Options);
    SetValue(0, false);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Open rows were made from the old options and their click handlers hold old indices, so they
    // go first.
    Close();
    m_Options = std::move(options);
    SetValue(m_Value, false);
}

void Dropdown::SetValue(int index, bool notify) {
    // With three options, 7 becomes 2. With none, the inner `min` gives -1 and the `max` lifts it
    // to 0, which is why the next line checks for an empty list before it indexes.
    index = std::max(0, std::min(index, Count(m_Options) - 1));
    Object().SetProperty("text", m_Options.empty() ? "" : m_Options[size_t(index)]);
    if (std::exchange(m_Value, index) != index && notify)
        OnValueChanged(index);
}

void Dropdown::OnSubmit() {
    if (IsInteractable())
        Open();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::Open() {
    if (IsOpen() || m_Options.empty())
        return;
    m_List = Assets::LoadTemplate("DropdownList")
                 .Instantiate(SceneNode::ObjectOf(&Window::Current().LastingLayer()));
    const QQuickItem& field = SceneNode::ItemOf(Object());
    QQuickItem& list = SceneNode::ItemOf(m_List);
    list.setProperty("field", field.mapRectToItem(&list, field.boundingRect()));
    m_List.GetComponent<Button>()->OnClick.Add(this, &Dropdown::Close);

    const SceneObject rows = m_List.GetComponentInChildren<ScrollList>()->Content();
    for (int i = 0; i < Count(m_Options); ++i)
        AddRow(rows, i);
    m_List.LayOutNow();
}

void Dropdown::AddRow(SceneObject rows, int index) {
    const SceneObject row = Assets::LoadTemplate("DropdownRow").Instantiate(rows);
    row.SetName(fmt::format("Option{0}", index));
    row.SetProperty("current", index == m_Value);
    row.GetComponent<Text>()->SetValue(m_Options[size_t(index)]);

    DropdownRow& button = *row.GetComponent<DropdownRow>();
    // Escape closes the list and nothing else: the screen under it must not hear it as its back key.
    button.OnCancelled.Add(this, [this] {
        Input::UseKeyPress("Escape");
        Close();
    });
    // Closing comes first, so that listeners to `OnValueChanged` find the list already closed.
    button.OnClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    if (index == m_Value)
        button.Select();
}

void Dropdown::Close() {
    // `m_List` is emptied before the list is taken down, so that a call arriving meanwhile finds
    // nothing left to close.
    const SceneObject list = std::exchange(m_List, {});
    if (!list)
        return;
    list.SetActive(false);
    list.Destroy();
    // The selection returns to the dropdown itself, unless it is inactive or disabled.
    if (IsActiveAndEnabled())
        Select();
}

} // namespace Corvanta
