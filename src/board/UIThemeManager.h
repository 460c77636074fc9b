#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

class GameState;

/// Dresses the scene's themed objects in the game's card theme.
///
/// Field: `themedObjects`, under which they are looked for.
class UIThemeManager : public Component {
public:
    void Construct(GameState& gameState) { m_GameState = &gameState; }
    void ApplyTheme();

protected:
    void ReadFields(const Fields& fields) override;

private:
    GameState* m_GameState = nullptr;
    std::vector<SceneObject> m_ThemedObjects;
};

} // namespace Corvanta
