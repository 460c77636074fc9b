#pragma once

#include "engine/board/Camera.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Corvanta {
class Fields;
}

namespace Corvanta::VLW::Tools::ScreenshotTaker {

/// A range of models, by index, under one container.
struct ModelCollection {
    int m_StartIndex = 0, m_EndIndex = 0;
    SceneObject m_Container;

    void ReadFields(const Fields& fields);
};

/// The settings of the studio's tool that photographs models one by one, each as an object picture and a
/// shadow picture. The tool itself is no part of this program; a scene may keep its settings, and nothing
/// here acts on them.
class ScreenshotTaker : public Component {
public:
    struct Settings {
        std::vector<ModelCollection> m_ModelCollections;
        int m_ScreenshotSize = 4096;
        std::string m_ObjectSuffix = "_object", m_ShadowSuffix = "_shadow";
        float m_ScreenshotDelay = 0.1f; ///< Seconds.
        Weak<Camera> m_Camera;
        SceneObject m_ShadowEnvironment;

        void ReadFields(const Fields& fields);
    };

    const Settings& GetSettings() const { return m_Settings; }

protected:
    void ReadFields(const Fields& fields) override { m_Settings.ReadFields(fields); }

private:
    Settings m_Settings;
};

} // namespace Corvanta::VLW::Tools::ScreenshotTaker
