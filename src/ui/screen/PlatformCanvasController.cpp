#include "ui/screen/PlatformCanvasController.h"

#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"

namespace Corvanta {

CORVANTA_COMPONENT(PlatformCanvasController)

void PlatformCanvasController::ReadFields(const Fields& fields) {
    fields.Read("expands", m_CanvasScaler.Expands);
    fields.Read("mobileWideScreenReferenceResolution", m_MobileWideScreenReferenceResolution);
    fields.Read("mobileFourThreeReferenceResolution", m_MobileFourThreeReferenceResolution);
    fields.Read("pcReferenceResolution", m_PcReferenceResolution);
    fields.Read("mobilePortraitReferenceResolution", m_MobilePortraitReferenceResolution);
    fields.Read("mobileWideScreenMatchWidthHeight", m_MobileWideScreenMatchWidthHeight);
    fields.Read("fourThreeMatchWidthHeight", m_FourThreeMatchWidthHeight);
    fields.Read("pcMatchWidthHeight", m_PcMatchWidthHeight);
}

void PlatformCanvasController::OnCreated() {
    if (PlatformChecker::IsStandalone()) {
        Log::Info("Detected standalone build, setting pc canvas scaling values");
        SetPcScalerValues();
    } else if (PlatformChecker::IsMobile()) {
        m_AspectRatioType = AspectRatioManager::GetAspectRatioType();
        if (m_AspectRatioType == AspectRatioType::WideScreen) {
            Log::Info("Detected mobile widescreen ratio");
            SetMobileWidescreenValues();
        } else if (m_AspectRatioType == AspectRatioType::FourThree) {
            Log::Info("Detected mobile 4:3 ratio");
            SetMobileFourThreeScalerValues();
        }
    }
    m_LastAspectRatioType = m_AspectRatioType;
}

void PlatformCanvasController::Update() {
    const auto orientation =
        Screen::Height() > Screen::Width() ? Orientation::Portrait : Orientation::Landscape;
    if (PlatformChecker::IsMobile() && std::exchange(m_LastOrientation, orientation) != orientation)
        m_CanvasScaler.Match = orientation == Orientation::Portrait ? 0.5f : 1;
    ApplyScaler();

    if (std::exchange(m_LastAspectRatioType, m_AspectRatioType) == m_AspectRatioType)
        return;
    switch (m_AspectRatioType) {
    case AspectRatioType::Default: return SetPcScalerValues();
    case AspectRatioType::FourThree: return SetMobileFourThreeScalerValues();
    case AspectRatioType::WideScreen: return SetMobileWidescreenValues();
    }
}

void PlatformCanvasController::SetPcScalerValues() {
    SetCanvasScalerValues(m_PcReferenceResolution.x, m_PcReferenceResolution.y, m_PcMatchWidthHeight);
}

void PlatformCanvasController::SetMobileFourThreeScalerValues() {
    const Vector2 reference = m_MobileFourThreeReferenceResolution;
    SetCanvasScalerValues(reference.x, reference.y, m_FourThreeMatchWidthHeight);
}

void PlatformCanvasController::SetMobileWidescreenValues() {
    const Vector2 reference = m_MobileWideScreenReferenceResolution;
    SetCanvasScalerValues(reference.x, reference.y, m_MobileWideScreenMatchWidthHeight);
}

void PlatformCanvasController::SetCanvasScalerValues(float referenceWidth, float referenceHeight,
                                                     float match) {
    m_CanvasScaler.Reference = {referenceWidth, referenceHeight};
    m_CanvasScaler.Match = match;
    ApplyScaler();
}

void PlatformCanvasController::ApplyScaler() {
    const Vector2 screen(Screen::Width(), Screen::Height());
    // A phone held upright lays out on a reference of its own shape, so that its screens are not shrunk
    // to fit the landscape width.
    const bool isUpright = PlatformChecker::IsMobile() && screen.y > screen.x;
    const Vector2 designed = isUpright ? m_MobilePortraitReferenceResolution : m_CanvasScaler.Reference;
    const Vector2 fit = screen / designed;
    const float scale = std::pow(fit.x, 1 - m_CanvasScaler.Match) * std::pow(fit.y, m_CanvasScaler.Match);
    const Vector2 reference = m_CanvasScaler.Expands ? designed : screen / scale;
    if (std::exchange(m_AppliedReference, reference) != reference)
        Screen::SetReferenceSize(reference);
}

} // namespace Corvanta
