#include "ui/screen/ScalePerAspectRatio.h"

#include "engine/scene/Fields.h"
#include "ui/screen/AspectRatioManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(ScalePerAspectRatio)

void ScalePerAspectRatio::ReadFields(const Fields& fields) {
    fields.Read("defaultScale", m_DefaultScale);
    fields.Read("fourThreeScale", m_FourThreeScale);
    fields.Read("wideScreenScale", m_WideScreenScale);
}

void ScalePerAspectRatio::ApplyAspectRatioScale() {
    switch (AspectRatioManager::GetAspectRatioType()) {
    case AspectRatioType::Default: return SetScale(m_DefaultScale);
    case AspectRatioType::FourThree: return SetScale(m_FourThreeScale);
    case AspectRatioType::WideScreen: return SetScale(m_WideScreenScale);
    }
}

} // namespace Corvanta
