/*
 * Fills a tab with one row for each catalogue game and opens the chosen game or its store page. On
 * entering, the tab asks the games manager for each thumbnail, and the answer makes the UI add a
 * row from a template and wire its open button. A flag remembers that the rows were requested, so
 * coming back to the tab does not ask again, while a new catalogue clears it and starts over. The
 * UI pointer is checked before late answers use it, since thumbnails can arrive after the tab is
 * destroyed.
 */
#include "hub/social/games/AllGames.h"

#include "core/Log.h"
#include "hub/core/HubManager.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/InstalledAppsProvider.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(GameGroupPanel)
CORVANTA_COMPONENT(AllGamesUI)

namespace {
// The object must carry a BindingManager, as the result is dereferenced unchecked.
UITools::BindingManager& BindingsOf(const Component& component) {
    return *component.Object().GetComponent<UITools::BindingManager>();
}

// A catalogue text may be a term of ours, which then follows the language; anything else is shown as it is.
void ShowText(UITools::BindingManager& ui, std::string_view id, std::string_view text) {
    if (Localisation::HasTerm(text))
        ui.SetTextLocKey(id, text);
    else
        ui.SetTextField(id, text);
}
} // namespace

void GameGroupPanel::OnCreated() {
    UITools::BindingManager& ui = BindingsOf(*this);
    // Listeners are read when the button is pressed, so those added after creation count too. The
    // loop runs over a copy: a listener that adds another cannot invalidate it, and the new one
    // first runs on the next press.
    ui.SetButtonCallback("OpenButton", [this] {
        for (const auto& onPressed : std::vector(m_OnPressed))
            onPressed();
    });
    ui.SetButtonCallback("DescriptionToggleButton", [this] { OnMinimiseDescriptionTextCB(); });
    ui.SetButtonCallback("PlayVideoButton", [this] {
        if (auto onPlayVideo = m_OnPlayVideo)
            onPlayVideo(m_PackageName);
    });
    // A row shows no play button: this build has no video player to play it in.
    ui.ShowSceneObject("PlayVideoButton", false);
}

// Call this before adding an open listener: it sets the button's text to the store wording, which
// AddOpenGameButtonEvent may then change to the open wording.
void GameGroupPanel::SetPanelFields(std::string packageName, std::string_view gameName,
                                    std::string_view gameDescription, const Sprite& thumbnail,
                                    std::function<void(const std::string&)> onPlayVideo) {
    UITools::BindingManager& ui = BindingsOf(*this);
    ShowText(ui, "GameNameText", gameName);
    ShowText(ui, "GameDescriptionText", gameDescription);
    m_PackageName = std::move(packageName);
    m_OnPlayVideo = std::move(onPlayVideo);
    ui.SetTextLocKey("OpenButtonText", AndroidButtonTextLoc);
    // Without a thumbnail the template's own picture stays.
    if (thumbnail)
        ui.SetSprite("ThumbnailImage", thumbnail);
}

void GameGroupPanel::OnMinimiseDescriptionTextCB() {
    UITools::BindingManager& ui = BindingsOf(*this);
    ui.ShowSceneObject("GameDescriptionText", !ui.GetObject("GameDescriptionText").IsActive());
}

void GameGroupPanel::OpenUrl(const std::string& url) const {
    if (m_UrlOpener)
        m_UrlOpener->TryOpenUrlAsync(url);
}

// The button's text is settled here, once, but the press tries the app afresh, so an app removed
// since then still leads to its store page. The listener keeps the pointer, so the app info must
// outlive the row; with a null one the press does nothing.
void GameGroupPanel::AddOpenGameButtonEvent(const VellowayAppInfo* appInfo) {
    const bool isInstalled = m_InstalledAppsProvider && m_InstalledAppsProvider->IsAppInstalled(appInfo);
    BindingsOf(*this).SetTextLocKey("OpenButtonText",
                                    isInstalled ? std::string_view(OpenButtonTerm) : AndroidButtonTextLoc);
    m_OnPressed.push_back([this, appInfo] {
        if (!appInfo)
            return;
        Log::Info("Opening store for  [" + appInfo->AppName + "]");
        if (m_PlaySfx)
            m_PlaySfx("Hub_Button_Positive");
        // A successful launch ends here; with no provider, or when the app does not open, the
        // press goes on to the store page.
        if (m_InstalledAppsProvider && m_InstalledAppsProvider->TryOpenApp(appInfo))
            return;
        const std::string url = appInfo->GetAppStoreUrl();
        Log::Info("Cannot open via AppScheme, Opening App Store URL: [" + url + "]");
        OpenUrl(url);
    });
}

void GameGroupPanel::AddOpenStorePageButtonEvent(std::string androidStoreId, std::string iosStoreId) {
    BindingsOf(*this).SetTextLocKey("OpenButtonText", AndroidButtonTextLoc);
    // The ids are captured by value because the listener runs long after this call's parameters
    // are gone.
    m_OnPressed.push_back([this, androidStoreId, iosStoreId] {
        const std::string url = AppStoreUrlBuilder::GetAppStoreUrl(androidStoreId, iosStoreId);
        Log::Info("Opening App Store URL: [" + url + "]");
        OpenUrl(url);
    });
}

void AllGamesUI::ClearGames() {
    for (SceneObject row : UI().GetObject("GamesContent").Children())
        row.Destroy();
}

void AllGamesUI::AddGame(const HubGameData& game, const Sprite& thumbnail,
                         IInstalledAppsProvider* installedApps,
                         std::function<void(const std::string&)> onPlayVideo) {
    const SceneObject rowObject =
        Assets::LoadTemplate(GameGroupPanel::kTemplate).Instantiate(UI().GetObject("GamesContent"));
    GameGroupPanel& row = *rowObject.GetComponent<GameGroupPanel>();
    // The provider has to be set before AddOpenGameButtonEvent, which asks it at once whether the
    // app is installed and so which text the button shows.
    row.SetInstalledAppsProvider(installedApps);
    row.SetUrlOpener(m_UrlOpener);
    row.SetPanelFields(game.PackageName, game.GameName, game.GameDescription, thumbnail,
                       std::move(onPlayVideo));
    row.SetPlaySfxAction([this](std::string_view id) { PlaySfx(id); });
    const auto& apps = VellowayAppInfo::AllApps();
    // The catalogue's GameIdentifier is matched against the known apps' AppName. A game with no
    // match cannot be launched from here, so its row only leads to the store page by the
    // catalogue's own ids.
    const auto app = std::ranges::find(apps, game.GameIdentifier, &VellowayAppInfo::AppName);
    Log::Info(fmt::format("AllGamesUIBase: AddGame: [{0}]", app == apps.end() ? "" : app->AppName));
    if (app == apps.end())
        row.AddOpenStorePageButtonEvent(game.AndroidStoreId, game.IosStoreId);
    else
        row.AddOpenGameButtonEvent(&*app);
}

// This build has no video player.
void AllGamesUI::PlayVideo(const std::string& videoUrl) {
    Log::Warning("YoutubePlayerUIBase: Play: No Youtube player present to play url [" + videoUrl + "]");
}

void AllGamesUI::Dispose() {
    OnVideoClosed.Dispose();
    SignInUIBase::Dispose();
}

void AllGames::OnAwake() {
    HubViewState::OnAwake();
    m_AllGamesUI = InstantiateUI<AllGamesUI>(false);
}

void AllGames::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_AllGamesUI)
        return;
    m_AllGamesUI->ShowUI(true);
    // The tab listens only while it is open; OnExit removes both listeners again.
    m_AllGamesManager->OnGamesListUpdated().Add(this, &AllGames::OnGamesListUpdated);
    m_AllGamesUI->OnVideoClosed.Add(this, &AllGames::OnVideoClosed);
    SetUpRows();
}

void AllGames::OnExit() {
    HubViewState::OnExit();
    m_AllGamesManager->OnGamesListUpdated().Remove(this, &AllGames::OnGamesListUpdated);
    if (!m_AllGamesUI)
        return;
    m_AllGamesUI->OnVideoClosed.Remove(this, &AllGames::OnVideoClosed);
    m_AllGamesUI->ShowUI(false);
}

void AllGames::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_AllGamesUI)
        m_AllGamesUI->Dispose();
    // Thumbnail callbacks still under way test this pointer and add no row once it is null.
    // Clearing the flag as well lets a newly made UI be filled.
    m_AllGamesUI = nullptr;
    m_IsUiSetUp = false;
}

// Rows come in the order of their thumbnails; a game whose thumbnail cannot be had gets none.
void AllGames::SetUpRows() {
    if (m_IsUiSetUp || !m_AllGamesUI)
        return;
    m_AllGamesUI->ClearGames();
    const VellowayAppInfo* running = VellowayAppInfo::CurrentApp();
    for (const HubGameData& game : m_AllGamesManager->GamesList()) {
        // The running app does not advertise itself; when it is not a known app, no game is left
        // out.
        if (running && game.GameIdentifier == running->AppName)
            continue;
        // The callback may run within this call, for a thumbnail held in memory, or much later,
        // hence the check of the UI inside it.
        m_AllGamesManager->GetVideoThumbnail(game, [this](const HubGameData& shown, const Sprite& thumbnail) {
            if (m_AllGamesUI)
                m_AllGamesUI->AddGame(shown, thumbnail, m_InstalledApps,
                                      [this](const std::string& packageName) { PlayVideo(packageName); });
        });
    }
    // Means the thumbnails have been asked for, not that the rows are there. It is set for an
    // empty list too; the update handler clears it when a catalogue comes.
    m_IsUiSetUp = true;
}

void AllGames::OnGamesListUpdated(const std::vector<HubGameData>& /*games*/) {
    // Without this reset SetUpRows would return at once and keep the old rows.
    m_IsUiSetUp = false;
    SetUpRows();
}

void AllGames::PlayVideo(const std::string& packageName) {
    const auto& games = m_AllGamesManager->GamesList();
    // Looked up in the current list at the time of the press; a package name no longer listed
    // plays nothing.
    if (const auto game = std::ranges::find(games, packageName, &HubGameData::PackageName);
        game != games.end())
        m_AllGamesUI->PlayVideo(game->VideoURL);
}

} // namespace Corvanta::VLW::Hub
