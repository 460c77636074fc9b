#include "hub/accounts/profile/SocialMediaPageManager.h"

#include "core/Log.h"
#include "hub/accounts/signin/PrivacyPolicyPopup.h"
#include "hub/core/platform/UrlOpener.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(SocialMediaPageManager)

void SocialMediaPageManager::OnCreated() {
    auto* ui = Object().GetComponent<UITools::BindingManager>();
    if (!ui)
        return;
    const std::pair<std::string_view, void (SocialMediaPageManager::*)()> buttons[] = {
        {"FacebookButton", &SocialMediaPageManager::OpenFacebookPage},
        {"InstagramButton", &SocialMediaPageManager::OpenInstagramPage},
        {"TwitterButton", &SocialMediaPageManager::OpenTwitterPage},
        {"DiscordButton", &SocialMediaPageManager::OpenDiscordPage},
    };
    for (const auto& [button, open] : buttons)
        if (ui->HasBinding(button))
            ui->SetButtonCallback(button, [this, open] { (this->*open)(); });
}

void SocialMediaPageManager::Play(std::string_view id) const {
    if (m_PlaySfx)
        m_PlaySfx(id);
}

void SocialMediaPageManager::OpenPage(std::string_view url) {
    Play("Hub_Button_Positive");
    if (!m_LumoraPopup)
        return;
    m_LumoraPopup->Open(PrivacyPolicyPopup::CreatePopupArgs(
        [this, address = std::string(url)] {
            Play("Hub_Button_Positive");
            Log::Info("Opening URL: [" + address + "]");
            if (m_UrlOpener)
                m_UrlOpener->TryOpenUrlAsync(address);
        },
        [this] { Play("Hub_Button_Negative"); }));
}

} // namespace Corvanta::VLW::Hub
