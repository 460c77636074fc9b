/*
 * Passes selection changes to listeners and to an optional highlight, but only on a console or
 * with the controller define set.
 */
#include "ui/navigation/ConsoleSelectable.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(ConsoleSelectable)

void ConsoleSelectable::ReadFields(const Fields& fields) {
    fields.Read("highlight", m_Highlight);
}

void ConsoleSelectable::SetSelected(bool isSelected) {
    if (!PlatformChecker::IsConsole() && !ScriptingDefineChecker::IsVlwUseController())
        return;
    OnSelectionStateChanged(isSelected);
    ShowHighlight(isSelected);
}

// OnDisabled also comes here, so disabling hides the highlight without raising
// OnSelectionStateChanged.
void ConsoleSelectable::ShowHighlight(bool show) const {
    if (m_Highlight)
        m_Highlight.SetActive(show);
}

} // namespace Corvanta
