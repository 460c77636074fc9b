/*
 * Hands the game's theme to the themed objects under the listed roots, looking them up afresh at
 * each call.
 */
#include "board/UIThemeManager.h"

#include "engine/scene/Fields.h"
#include "hud/cards/themes/ThemedSceneObject.h"
#include "rules/state/GameState.h"

namespace Corvanta {

CORVANTA_COMPONENT(UIThemeManager)

void UIThemeManager::ReadFields(const Fields& fields) {
    fields.Read("themedObjects", m_ThemedObjects);
}

void UIThemeManager::ApplyTheme() {
    // A call made too early changes nothing and is not remembered, so it must be repeated once the
    // data is there.
    if (!m_GameState->IsDataInitialised())
        return;
    for (const SceneObject& root : m_ThemedObjects)
        for (ThemedSceneObject* themed : root.GetComponentsInChildren<ThemedSceneObject>(true))
            themed->UpdateObjectState(m_GameState->Theme.get());
}

} // namespace Corvanta
