#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"

#include <string>

namespace Corvanta {

class SceneLoader;

/// The menu of a developer's test scene: each of its buttons loads one test scene over it, with a board
/// under it or without. The menu hides once a load has completed.
class TestSceneMenu : public Component {
public:
    void Construct(SceneLoader& sceneLoader) { m_SceneLoader = &sceneLoader; }

    Task<> OnLoadTestSceneButtonCB(std::string testSceneName);
    Task<> OnLoadTestSceneButtonCBWithoutBoard(std::string testSceneName);
    void OnSceneLoadComplete();

    /// The board loaded under a test scene: by default one that every edition ships, so that a scene that
    /// names none still has a board to load.
    std::string m_ThemeName = "Kettrim";
    SceneObject m_TestSceneUI; ///< The menu's own screen.

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

private:
    Task<> LoadTestScene(std::string testSceneName, bool withBoard);

    SceneLoader* m_SceneLoader = nullptr;
};

} // namespace Corvanta
