#pragma once

#include "ui/bindings/BindingManager.h"

namespace Corvanta {

struct SelectOption {
    std::string LocKey;
    std::string ValueNameLong, ValueNameShort; ///< For the option's row, and for the button.
    std::string Value;

    void ReadFields(const Fields& fields);
};

/// A button that opens a list of options. The choice is remembered, apart for each prefix.
class DropdownSelect : public Component {
public:
    std::function<void(const Corvanta::SelectOption&)> OnValueChanged;

    /// Rebuilds the list, and selects the option stored under that prefix.
    void SetupOptions(std::vector<Corvanta::SelectOption> options, std::string prefix);
    void SelectOption(int index);
    void MoveOptionInDirection(int direction);
    void SetOptionIndexSelected(int index, bool selected);

    bool IsOpen() const { return m_IsOpen; }
    void ToggleOptions() { SetDropdownActive(!m_IsOpen); }
    void SetDropdownActive(bool isActive);

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

private:
    void AddRow(int index);
    std::string StorageKey() const;

    std::vector<Corvanta::SelectOption> m_Options;
    Weak<BindCollection> m_OptionsCollection;
    Colour m_SelectedTextColor, m_DeselectedTextColor;
    Weak<BindingManager> m_ShowOptionsButton;
    bool m_IsOpen = false;
    int m_currentSelectedIndex = -1;
    std::string m_CurrentPrefix;
};

} // namespace Corvanta
