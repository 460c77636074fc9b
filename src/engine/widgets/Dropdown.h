/*
 * Declares a dropdown that keeps its options, the index of the chosen one and, while open, the
 * list object.
 */
#pragma once

#include "engine/widgets/Selectable.h"

namespace Corvanta {

/// One choice from a list that opens above everything else.
///
/// Field: `options`.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_Value; }
    // An index out of range is moved to the nearest option. The event needs both `notify` and a
    // changed index.
    void SetValue(int index, bool notify = true);

    bool IsOpen() const { return bool(m_List); }
    void Open();
    void Close();

    Event<int> OnValueChanged;

    void OnSubmit() override;

protected:
    void ReadFields(const Fields& fields) override;
    void OnDisabled() override;

private:
    void AddRow(SceneObject rows, int index);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    // Empty while the list is closed.
    SceneObject m_List;
};

} // namespace Corvanta
