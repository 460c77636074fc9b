#include "devtools/testscenes/TestSceneMenu.h"

#include "app/scenes/SceneLoader.h"
#include "core/Log.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(TestSceneMenu)

void TestSceneMenu::ReadFields(const Fields& fields) {
    fields.Read("themeName", m_ThemeName);
    fields.Require("testSceneUI", m_TestSceneUI);
}

void TestSceneMenu::Start() {
    m_TestSceneUI.SetActive(true);
}

Task<> TestSceneMenu::OnLoadTestSceneButtonCB(std::string testSceneName) {
    return LoadTestScene(std::move(testSceneName), true);
}

Task<> TestSceneMenu::OnLoadTestSceneButtonCBWithoutBoard(std::string testSceneName) {
    return LoadTestScene(std::move(testSceneName), false);
}

Task<> TestSceneMenu::LoadTestScene(std::string testSceneName, bool withBoard) {
    if (withBoard)
        co_await m_SceneLoader->LoadBoard(m_ThemeName);
    co_await m_SceneLoader->LoadTestScene(std::move(testSceneName));
    OnSceneLoadComplete();
}

void TestSceneMenu::OnSceneLoadComplete() {
    Log::Info("Scene Load Complete");
    m_TestSceneUI.SetActive(false);
}

} // namespace Corvanta
