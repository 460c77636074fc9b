#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Corvanta::Lumora::Infrastructure {
class IUrlOpener;
}

namespace Corvanta::VLW::Hub {

class ILumoraPopup;

/// The profile's buttons to the maker's pages elsewhere: "FacebookButton", "InstagramButton",
/// "TwitterButton" and "DiscordButton" of the view it sits on, under "FollowUs". Each asks first, since the
/// page opens in another app; the profile view hands it the popup and the sound each time it shows. A page
/// with no address is not offered, and with none at all the heading goes too: a household's game has no
/// maker's pages to follow.
class SocialMediaPageManager : public Component {
public:
    static constexpr std::string_view FacebookUrl = "";
    static constexpr std::string_view InstagramUrl = "";
    static constexpr std::string_view TwitterUrl = "";
    static constexpr std::string_view DiscordUrl = "";

    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener) { m_UrlOpener = urlOpener; }
    void SetGenericPopup(ILumoraPopup* popup) { m_LumoraPopup = popup; }
    void SetPlaySfx(std::function<void(std::string_view)> playSfx) { m_PlaySfx = std::move(playSfx); }

    void OpenFacebookPage() { OpenPage(FacebookUrl); }
    void OpenInstagramPage() { OpenPage(InstagramUrl); }
    void OpenTwitterPage() { OpenPage(TwitterUrl); }
    void OpenDiscordPage() { OpenPage(DiscordUrl); }

protected:
    void OnCreated() override;

private:
    void OpenPage(std::string_view url);
    void Play(std::string_view id) const;

    ILumoraPopup* m_LumoraPopup = nullptr;
    std::function<void(std::string_view)> m_PlaySfx;
    Lumora::Infrastructure::IUrlOpener* m_UrlOpener = nullptr;
};

} // namespace Corvanta::VLW::Hub
