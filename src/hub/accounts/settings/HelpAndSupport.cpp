/*
 * Shows the help screen with its legal pages, its links and the data consent review. The view
 * holds plain callback slots that the screen fills on entry and empties on exit, so presses reach
 * the screen only while it is shown. The packaged pages open inside the game, while other links go
 * through a question first and then to the browser.
 */
#include "hub/accounts/settings/HelpAndSupport.h"

#include "core/Log.h"
#include "hub/accounts/signin/PrivacyPolicyPopup.h"
#include "hub/core/HubHost.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/UrlOpener.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/LumoraHostDefaults.h"
#include "hub/core/ui/TextUrlHandler.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HelpAndSupportUI)

namespace {
// Calls a copy, because the action may empty the slot it came from. Back is such a case: if
// leaving runs OnExit during the call, the stored function is cleared while its copy is still
// running. An empty slot does nothing.
void Run(const std::function<void()>& action) {
    if (auto copy = action)
        copy();
}

// The address is taken by value because the task can outlast the popup callback that started it. A
// refusal or an error is only logged, and the player sees no message.
Task<> OpenInBrowser(Lumora::Infrastructure::IUrlOpener* urlOpener, std::string url) {
    try {
        if (!co_await urlOpener->TryOpenUrlAsync(url))
            Log::Warning("HelpAndSupport: no application took the address [" + url + "]");
    } catch (const OperationCancelledException&) {
        // Cancellation is passed on, so it is not logged as an address that failed to open.
        throw;
    } catch (const std::exception& error) {
        Log::Warning("HelpAndSupport: [" + url + "] did not open: " + error.what());
    }
}
} // namespace

void HelpAndSupportUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("BackButton", [this] { Run(OnBackButtonPressed); });
    UI().SetButtonCallback("EULAButton", [this] { Run(OnEULAButtonPressed); });
    UI().SetButtonCallback("PrivacyPolicyButton", [this] { Run(OnPrivacyPolicyButtonPressed); });
    UI().SetButtonCallback("EnginePrivacyButton", [this] { Run(OnEnginePrivacyButtonPressed); });
    UI().SetButtonCallback("ReviewDataConsentButton", [this] { Run(OnReviewDataConsentButtonPressed); });
    // Copied before the call for the same reason as in Run, which cannot serve here because this
    // slot takes the link as an argument.
    RouteLinks([this](const std::string& link) {
        if (auto onClicked = OnURLClicked)
            onClicked(link);
    });
}

void HelpAndSupportUI::SetBuildInfo(const std::string& changelist) {
    UI().SetTextLocParameter("BuildInfo", "Version", changelist);
}

void HelpAndSupportUI::ShowBuildInfo(bool isShow) {
    UI().ShowSceneObject("BuildInfo", isShow);
}

void HelpAndSupport::OnAwake() {
    HubViewState::OnAwake();
    m_HelpAndSupportUI = InstantiateUI<HelpAndSupportUI>(false);
    // Missing metadata and metadata without a changelist both give an empty version. The text is
    // set once per view, and OnEnter decides only whether it is seen.
    if (m_HelpAndSupportUI)
        m_HelpAndSupportUI->SetBuildInfo(m_BuildMetadata ? m_BuildMetadata->Changelist().value_or("") : "");
}

void HelpAndSupport::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_HelpAndSupportUI)
        return;
    HelpAndSupportUI& ui = *m_HelpAndSupportUI;
    ui.ShowBuildInfo(HubManager::HubGame() == VellowayHubGame::LumoraApp);
    ui.ShowUI(true);
    // The terms and both policies come with the game: each button opens its one page here, as every other
    // link to it does, and none leaves the game.
    ui.OnBackButtonPressed = [this] { OnBackButtonPressed(); };
    ui.OnEULAButtonPressed = [this] { OpenPackagedPage("Menus/Terms"); };
    // Does not pass through OpenPackagedPage, so it has to play the press sound itself.
    ui.OnPrivacyPolicyButtonPressed = [this] {
        PlayHubSfx(m_HubManager, "Hub_Button_Positive");
        PrivacyPolicyPopup::OpenPrivacyPolicyPage(*m_HubViewManager);
    };
    ui.OnEnginePrivacyButtonPressed = [this] { OpenPackagedPage("Menus/Privacy"); };
    ui.OnURLClicked = [this](const std::string& link) { OpenLink(link); };
    ui.OnReviewDataConsentButtonPressed = [this] { OnReviewDataConsentButtonPressed(); };
}

void HelpAndSupport::OnExit() {
    HubViewState::OnExit();
    if (!m_HelpAndSupportUI)
        return;
    HelpAndSupportUI& ui = *m_HelpAndSupportUI;
    // The slots capture this screen, so they are emptied before it goes out of use. The link slot
    // has a different signature and is cleared apart from this chain.
    ui.OnBackButtonPressed = ui.OnEULAButtonPressed = ui.OnPrivacyPolicyButtonPressed =
        ui.OnEnginePrivacyButtonPressed = ui.OnReviewDataConsentButtonPressed = {};
    ui.OnURLClicked = {};
    ui.ShowUI(false);
}

void HelpAndSupport::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_HelpAndSupportUI)
        m_HelpAndSupportUI->Dispose();
    m_HelpAndSupportUI = nullptr;
}

void HelpAndSupport::OnBackButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    HubViewState::OnBackButtonPressed();
}

// The page name is the common stem of two text keys: "Menus/Terms" gives "Menus/Terms/Title" and
// "Menus/Terms/Body". A new page therefore needs both keys. The sound plays even when there is no
// main menu to show the popup.
void HelpAndSupport::OpenPackagedPage(const std::string& page) {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    if (!m_HubViewManager->MainMenu())
        return;
    LumoraPopupArgs args("PackagedPagePopup");
    args.ShowExitButton = false;
    args.TitleTerm = page + "/Title";
    args.BodyTerm = page + "/Body";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    m_HubViewManager->LumoraPopup().Open(args);
}

void HelpAndSupport::OpenLink(std::string url) {
    if (!m_HubViewManager->MainMenu())
        return;
    // The confirm callback holds the opener and the address but not this screen, so it still works
    // after the screen has been left, provided the opener lives. Declining has no handler.
    m_HubViewManager->LumoraPopup().Open(PrivacyPolicyPopup::CreatePopupArgs(
        [urlOpener = m_UrlOpener, url] {
            if (urlOpener)
                OpenInBrowser(urlOpener, url);
        },
        {}));
}

void HelpAndSupport::OnReviewDataConsentButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Held in a member so that the review lasts beyond this call. A further press replaces the
    // earlier review with a new one before starting it.
    m_ConsentReview.emplace(*m_HubManager, m_PrivacyConsent,
                            "HelpAndSupport: OnReviewDataConsentPressed: Cannot cast PrivacyConsent view "
                            "state to it's interface");
    m_ConsentReview->Start();
}

} // namespace Corvanta::VLW::Hub
