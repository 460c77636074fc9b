/*
 * Builds one row per option, keeps one of them highlighted and saves its index. Clicks on a row,
 * steps by direction and the restored choice all pass through SelectOption, which updates the rows
 * and the button, closes the list, tells the listener and then saves. Rows are found by their
 * index as a name, so m_Options and the children of the collection must stay in step.
 */
#include "ui/components/DropdownSelect.h"

#include "app/libs/storage/PersistentStorage.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(DropdownSelect)

using VLW::Storage::PersistentStorage;

void SelectOption::ReadFields(const Fields& fields) {
    fields.Read("locKey", LocKey);
    fields.Read("valueNameLong", ValueNameLong);
    fields.Read("valueNameShort", ValueNameShort);
    fields.Read("value", Value);
}

void DropdownSelect::ReadFields(const Fields& fields) {
    fields.Read("options", m_Options);
    fields.Require("optionsCollection", m_OptionsCollection);
    fields.Require("showOptionsButton", m_ShowOptionsButton);
    fields.Read("selectedTextColor", m_SelectedTextColor);
    fields.Read("deselectedTextColor", m_DeselectedTextColor);
}

// Options set from code before this runs are set up a second time here, which also calls
// OnValueChanged again.
void DropdownSelect::Start() {
    if (!m_Options.empty())
        SetupOptions(m_Options, m_CurrentPrefix);
}

void DropdownSelect::SetupOptions(std::vector<Corvanta::SelectOption> options, std::string prefix) {
    m_CurrentPrefix = std::move(prefix);
    m_OptionsCollection->RemoveAllChildren();
    m_Options = std::move(options);
    m_ShowOptionsButton->SetButtonCallback("ShowOptions", WhileAlive(this, [this] { ToggleOptions(); }));
    m_ShowOptionsButton->ShowSceneObject("CurrentOptionValueLumora", false);
    SetDropdownActive(false);
    for (int index = 0; index < Count(m_Options); ++index)
        AddRow(index);

    // The old index belongs to the rows just removed. Left in place, it would make SelectOption
    // clear the highlight of a row that may no longer exist.
    m_currentSelectedIndex = -1;
    const int stored = PersistentStorage::GetInt(StorageKey(), 0);
    // A stored 5 with only three options falls back to 0, and SelectOption then saves that 0 over
    // the 5.
    if (!m_Options.empty())
        SelectOption(stored >= 0 && stored < Count(m_Options) ? stored : 0);
}

void DropdownSelect::AddRow(int index) {
    BindingManager& row = m_OptionsCollection->AddChild(std::to_string(index));
    row.SetTextLocKey("OptionName", m_Options[index].LocKey);
    row.SetTextField("OptionValueText", m_Options[index].ValueNameLong);
    row.SetButtonCallback("OptionSelectBtn", WhileAlive(this, [this, index] { SelectOption(index); }));
    SetOptionIndexSelected(index, false);
}

void DropdownSelect::SelectOption(int index) {
    // A copy, so that it outlives m_Options if the listener below sets up new options. An index
    // out of range throws here, before anything has changed.
    const auto option = m_Options.at(index);
    // Clearing comes before setting, so choosing the current option again leaves it highlighted.
    if (m_currentSelectedIndex >= 0)
        SetOptionIndexSelected(m_currentSelectedIndex, false);
    SetOptionIndexSelected(index, true);
    m_currentSelectedIndex = index;

    m_ShowOptionsButton->SetTextLocKey("CurrentOptionText", option.LocKey);
    m_ShowOptionsButton->SetTextField("OptionValueLumoraText", option.ValueNameShort);
    m_ShowOptionsButton->ShowSceneObject("CurrentOptionValueLumora", true);
    SetDropdownActive(false);
    Object().LayOutNow();

    Invoke(OnValueChanged, option);
    // This saves the index as it stands after the listener has run, which may itself have selected
    // another option.
    PersistentStorage::SetInt(StorageKey(), m_currentSelectedIndex);
}

void DropdownSelect::MoveOptionInDirection(int direction) {
    // A direction of 5 counts as one step. There is no wrapping: from index 2 of three options, a
    // step forward gives 3 and is ignored.
    const int next = m_currentSelectedIndex + std::clamp(direction, -1, 1);
    if (direction != 0 && next >= 0 && next < Count(m_Options))
        SelectOption(next);
}

void DropdownSelect::SetOptionIndexSelected(int index, bool selected) {
    BindingManager& row = m_OptionsCollection->GetChild(std::to_string(index));
    if (const SceneObject name = row.GetObject("OptionName"); name && name.GetComponent<Text>())
        name.GetComponent<Text>()->SetTextColour(selected ? m_SelectedTextColor : m_DeselectedTextColor);
    row.ShowSceneObject("OptionSelectedBG", selected);
    row.ShowSceneObject("OptionSelectedTick", selected);
}

void DropdownSelect::SetDropdownActive(bool isActive) {
    m_ShowOptionsButton->ShowSceneObject("OptionsPopoutContainer", isActive);
    m_IsOpen = isActive;
}

// Prefix "A" and button ID "B" give "A_B_selection". Changing either one loses sight of the saved
// choice.
std::string DropdownSelect::StorageKey() const {
    return m_CurrentPrefix + "_" + m_ShowOptionsButton->ID + "_selection";
}

} // namespace Corvanta
