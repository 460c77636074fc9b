#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"

namespace Corvanta::VLW::GameCore {

/// Brings in the first scene on that console, beside its own. It starts the load itself: the console
/// start-up that could hand it a load already under way is not part of this program.
class GameCorePreloader : public Component {
protected:
    void ReadFields(const Fields& fields) override { fields.Require("sceneToLoad", m_SceneToLoad); }
    void OnCreated() override { Scenes::Load(m_SceneToLoad, LoadSceneMode::Additive); }

private:
    std::string m_SceneToLoad;
};

CORVANTA_COMPONENT(GameCorePreloader)

} // namespace Corvanta::VLW::GameCore
