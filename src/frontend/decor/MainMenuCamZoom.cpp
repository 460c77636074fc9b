#include "frontend/decor/MainMenuCamZoom.h"

#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(MainMenuCamZoom)

void MainMenuCamZoom::ReadFields(const Fields& fields) {
    fields.Read("cam", m_Cam);
    fields.Read("defaultCamFoV", m_DefaultCamFoV);
    fields.Read("fourThreeCamZFoV", m_FourThreeCamZFoV);
    m_FieldOfView = m_DefaultCamFoV;
}

void MainMenuCamZoom::Follow() {
    const AspectRatioType type = AspectRatioManager::GetAspectRatioType();
    if (type == m_CurrentAspectRatioZoomLevel)
        return;
    m_FieldOfView = type == AspectRatioType::FourThree ? m_FourThreeCamZFoV : m_DefaultCamFoV;
    (m_Cam ? m_Cam : Object()).SetProperty(kFieldOfView, m_FieldOfView);
    m_CurrentAspectRatioZoomLevel = type;
}

} // namespace Corvanta
