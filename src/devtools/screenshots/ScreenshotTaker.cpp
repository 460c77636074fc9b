#include "devtools/screenshots/ScreenshotTaker.h"

#include "engine/scene/Fields.h"

namespace Corvanta::VLW::Tools::ScreenshotTaker {

CORVANTA_COMPONENT(ScreenshotTaker)

void ModelCollection::ReadFields(const Fields& fields) {
    fields.Read("startIndex", m_StartIndex);
    fields.Read("endIndex", m_EndIndex);
    fields.Read("container", m_Container);
}

void ScreenshotTaker::Settings::ReadFields(const Fields& fields) {
    fields.Read("modelCollections", m_ModelCollections);
    fields.Read("screenshotSize", m_ScreenshotSize);
    fields.Read("objectSuffix", m_ObjectSuffix);
    fields.Read("shadowSuffix", m_ShadowSuffix);
    fields.Read("screenshotDelay", m_ScreenshotDelay);
    fields.Read("camera", m_Camera);
    fields.Read("shadowEnvironment", m_ShadowEnvironment);
}

} // namespace Corvanta::VLW::Tools::ScreenshotTaker
