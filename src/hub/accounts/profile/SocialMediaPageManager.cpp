/*
 * Wires the view's page buttons once, when the component is created, and sends each press through
 * one shared path that asks before an address is opened. The popup, sound and opener are set from
 * outside and tested at the moment of use, so a press works with whatever has been supplied by
 * then.
 */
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
    struct Button {
        std::string_view Name, Url;
        void (SocialMediaPageManager::*Open)();
    };
    const Button buttons[] = {
        {"FacebookButton", FacebookUrl, &SocialMediaPageManager::OpenFacebookPage},
        {"InstagramButton", InstagramUrl, &SocialMediaPageManager::OpenInstagramPage},
        {"TwitterButton", TwitterUrl, &SocialMediaPageManager::OpenTwitterPage},
        {"DiscordButton", DiscordUrl, &SocialMediaPageManager::OpenDiscordPage},
    };
    bool isAnyOffered = false;
    for (const auto& [button, url, open] : buttons) {
        // A view may bind only some of the buttons; one it lacks is skipped and does not count
        // towards showing the heading.
        if (!ui->HasBinding(button))
            continue;
        ui->ShowSceneObject(button, !url.empty());
        isAnyOffered = isAnyOffered || !url.empty();
        if (!url.empty())
            ui->SetButtonCallback(button, [this, open] { (this->*open)(); });
    }
    if (ui->HasBinding("FollowUs"))
        ui->ShowSceneObject("FollowUs", isAnyOffered);
}

void SocialMediaPageManager::Play(std::string_view id) const {
    if (m_PlaySfx)
        m_PlaySfx(id);
}

void SocialMediaPageManager::OpenPage(std::string_view url) {
    if (url.empty())
        return;
    Play("Hub_Button_Positive");
    if (!m_LumoraPopup)
        return;
    // The callback outlives this call, so it keeps its own string instead of the view passed in.
    // The opener is read only on confirmation.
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
