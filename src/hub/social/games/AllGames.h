#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/social/games/HubAllGamesManager.h"

#include <functional>

namespace Corvanta::Lumora::Infrastructure {
class IUrlOpener;
namespace InstalledAppsProvider {
class IInstalledAppsProvider;
struct VellowayAppInfo;
} // namespace InstalledAppsProvider
} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::IUrlOpener;
using Lumora::Infrastructure::InstalledAppsProvider::IInstalledAppsProvider;
using Lumora::Infrastructure::InstalledAppsProvider::VellowayAppInfo;

/// One game of the catalogue: its thumbnail, name and description, and a button that opens it when it is
/// installed, or its store page. Its template, "Hub_GameGroupPanel", binds "GameNameText",
/// "GameDescriptionText", "ThumbnailImage", "PlayVideoButton", "DescriptionToggleButton", which folds the
/// description away and back, and "OpenButton" with "OpenButtonText".
class GameGroupPanel : public LumoraPanelBase {
public:
    static constexpr std::string_view kTemplate = "Hub_GameGroupPanel";
    std::string OpenButtonTerm = "Lumora/Button/Open";
    static constexpr std::string_view AndroidButtonTextLoc = "CrossPromo/Button/GoToAppStore_Android";

    void SetInstalledAppsProvider(IInstalledAppsProvider* provider) { m_InstalledAppsProvider = provider; }
    void SetPlaySfxAction(std::function<void(std::string_view)> playSfx) { m_PlaySfx = std::move(playSfx); }
    void SetUrlOpener(IUrlOpener* urlOpener) { m_UrlOpener = urlOpener; }
    void SetPanelFields(std::string packageName, std::string_view gameName, std::string_view gameDescription,
                        const Sprite& thumbnail, std::function<void(const std::string&)> onPlayVideo);
    /// Opens the app, or its store page when it cannot be opened. Listeners add up.
    void AddOpenGameButtonEvent(const VellowayAppInfo* appInfo);
    void AddOpenStorePageButtonEvent(std::string androidStoreId, std::string iosStoreId);
    const std::string& PackageName() const { return m_PackageName; }
    void OnMinimiseDescriptionTextCB();

protected:
    void OnCreated() override;

private:
    void OpenUrl(const std::string& url) const;

    std::string m_PackageName;
    IInstalledAppsProvider* m_InstalledAppsProvider = nullptr;
    IUrlOpener* m_UrlOpener = nullptr;
    std::function<void(std::string_view)> m_PlaySfx;
    std::function<void(const std::string&)> m_OnPlayVideo;
    std::vector<std::function<void()>> m_OnPressed;
};

/// The catalogue's rows under "GamesContent", and the video player, which this build lacks: playing a
/// video only says so in the log. Its template binds "Panel".
class AllGamesUI : public SignInUIBase {
public:
    Event<> OnVideoClosed{"IAllGamesUI.OnVideoClosed"};

    void Construct(HubManager* hubManager, IUrlOpener* urlOpener) {
        LumoraUIBase::Construct(hubManager);
        m_UrlOpener = urlOpener;
    }

    void AddGame(const HubGameData& game, const Sprite& thumbnail, IInstalledAppsProvider* installedApps,
                 std::function<void(const std::string&)> onPlayVideo);
    void ClearGames();
    void PlayVideo(const std::string& videoUrl);
    void Dispose() override;

private:
    IUrlOpener* m_UrlOpener = nullptr;
};

/// The AllGames tab: a row for each game of the catalogue but this one, in the order their thumbnails
/// come. The rows stay between visits; a catalogue that arrives while the tab is open fills it again.
class AllGames : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::AllGames;
    HubViewStateType StateType() const override { return kType; }

    void Construct(IHubAllGamesManager& allGamesManager, IInstalledAppsProvider* installedApps) {
        m_AllGamesManager = &allGamesManager;
        m_InstalledApps = installedApps;
    }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;

private:
    void SetUpRows();
    void OnGamesListUpdated(const std::vector<HubGameData>& games);
    void PlayVideo(const std::string& packageName);
    void OnVideoClosed() {}

    AllGamesUI* m_AllGamesUI = nullptr;
    bool m_IsUiSetUp = false;
    IHubAllGamesManager* m_AllGamesManager = nullptr;
    IInstalledAppsProvider* m_InstalledApps = nullptr;
};

} // namespace Corvanta::VLW::Hub
