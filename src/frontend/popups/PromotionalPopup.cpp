#include "frontend/popups/PromotionalPopup.h"

#include "app/assets/PlayerAssetManager.h"
#include "app/audio/SFXController.h"
#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Strings.h"
#include "engine/system/Application.h"
#include "frontend/stack/FrontEndController.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

namespace {

/// An absolute address on the web: an http or https scheme, in any case, and a host, which is what is left of
/// the part before the path once the user's name and the port are taken off. A port is digits.
bool IsWebAddress(std::string_view address) {
    const size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos || address.find_first_of(" \t\r\n") != std::string_view::npos)
        return false;
    const std::string scheme = Strings::ToLower(address.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https")
        return false;
    const std::string_view rest = address.substr(schemeEnd + 3);
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (const size_t user = host.rfind('@'); user != std::string_view::npos)
        host.remove_prefix(user + 1);
    std::string_view port;
    if (host.starts_with('[')) {
        const size_t close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        port = host.substr(close + 1);
        host = host.substr(1, close - 1);
        if (!port.empty() && !port.starts_with(':'))
            return false;
    } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
        port = host.substr(colon);
        host = host.substr(0, colon);
    }
    if (port.starts_with(':')) {
        port.remove_prefix(1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
    }
    return !host.empty();
}

} // namespace

void PromotionalPopup::Construct(Named<UITools::BindingManager, kType> ui, SFXController& sfx,
                                 ICorvantaInput& input, StorageManager& storage, PlayerAssetManager& assets) {
    PanelViewState::Construct(ui);
    m_SfxController = &sfx;
    m_Input = &input;
    m_StorageManager = &storage;
    m_PlayerAssetManager = &assets;
}

void PromotionalPopup::SetData(PromotionalPopupData data) {
    m_Data = std::move(data);
    UI().ShowSceneObject(TITLE_BINDING, !m_Data.m_TitleTerm.empty());
    if (!m_Data.m_TitleTerm.empty())
        UI().SetTextLocKey(TITLE_BINDING, m_Data.m_TitleTerm);
    UI().ShowSceneObject(BODY_TEXT_BINDING, !m_Data.m_BodyTextTerm.empty());
    if (!m_Data.m_BodyTextTerm.empty())
        UI().SetTextLocKey(BODY_TEXT_BINDING, m_Data.m_BodyTextTerm);
    UI().ShowSceneObject(BODY_IMAGE_BINDING, !m_Data.m_ImageName.empty());
    UI().SetSprite(BODY_IMAGE_BINDING, {});
    if (!m_Data.m_ImageName.empty())
        m_PlayerAssetManager->GetAsset<Sprite>(
            m_Data.m_ImageName, [this](Sprite image) { UI().SetSprite(BODY_IMAGE_BINDING, image); },
            [id = m_Data.m_Id, name = m_Data.m_ImageName] {
                Log::Error("Failed to load image " + name + " for promo popup " + id);
            });
    UI().ShowSceneObject(CONFIRM_BUTTON_BINDING, !m_Data.m_ButtonTerm.empty());
    if (!m_Data.m_ButtonTerm.empty())
        UI().SetTextLocKey(CONFIRM_BUTTONTEXT_BINDING, m_Data.m_ButtonTerm);
    UI().ShowSceneObject(FIREWORKS_BINDING, m_Data.m_ShowFireworks);
    if (m_Data.m_ShowFireworks)
        PlayFireworksLater();
}

Task<> PromotionalPopup::PlayFireworksLater() {
    co_await Delay(kFireworksDelay);
    m_SfxController->Play("SFX_Fireworks");
}

void PromotionalPopup::OnEnter() {
    PanelViewState::OnEnter();
    m_SfxController->Play("SFX_PopUpOpen");
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressed(); });
    if (ScriptingDefineChecker::IsVlwUseController()) {
        UI().ShowSceneObject("CloseButton", false);
        RegisterAction(QVTInputAction::PromotionalPopup_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::PromotionalPopup_Confirm, [this] { HandleConfirmButton(); });
    }
    UI().SetButtonCallback(CONFIRM_BUTTON_BINDING, [this] { HandleConfirmButton(); });
    m_Input->SelectSceneObject(UI().GetObject(CONFIRM_BUTTON_BINDING));
}

void PromotionalPopup::OnExit() {
    PanelViewState::OnExit();
    m_StorageManager->SetBool(m_Data.IsSeenKey(), true);
    m_StorageManager->Save();
    if (ScriptingDefineChecker::IsVlwUseController()) {
        UnregisterAction(QVTInputAction::PromotionalPopup_Back);
        UnregisterAction(QVTInputAction::PromotionalPopup_Confirm);
    }
}

// Only a web address opens: the rows come from a server.
void PromotionalPopup::HandleConfirmButton() {
    Close();
    const bool hasAction = m_Data.m_ButtonAction != ButtonAction::None;
    if (hasAction == m_Data.m_ButtonActionData.empty())
        Log::Error("Invalid promo popup link configuration in " + m_Data.m_Id);
    if (m_Data.m_ButtonAction == ButtonAction::ExternalLink && IsWebAddress(m_Data.m_ButtonActionData))
        Application::OpenUrl(m_Data.m_ButtonActionData);
}

} // namespace Corvanta
