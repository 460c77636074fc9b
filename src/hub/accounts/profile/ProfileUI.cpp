/*
 * Turns presses and typing in the template into events for the screen, and writes what the screen
 * hands back into the bound texts, picture and objects. The callbacks are wired once, in
 * OnCreated. Most only raise an event; copy also shows its confirmation, and the account panel is
 * opened and closed here without the screen. Nothing about the player is stored: the setters write
 * straight to the bindings.
 */
#include "hub/accounts/profile/ProfileUI.h"

#include "engine/widgets/ScrollList.h"
#include "hub/accounts/profile/SocialMediaPageManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/CopiedToClipboardConfirmationUI.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {
namespace {

// The buttons that only raise their event, by the name the template gives them, in the events' order;
// copy and the name field do more.
constexpr std::string_view kButtons[] = {
    "EditNameButton",
    "LogoutButton",
    "AvatarButton",
    "",
    "ShareFriendCodeButton",
    "",
    "AccountSettingsButton",
    "HelpAndSupportButton",
    "EnterRemoteLoginCodeButton",
    "DeleteAccountButton",
    "ReviewConsentButton",
    "PrivacyPolicyButton",
};

} // namespace

CORVANTA_COMPONENT(ProfileUI)

UITools::BindingManager& ProfileUI::UI() const {
    // Looked up on each call. The object must carry a BindingManager, as the result is
    // dereferenced at once.
    return *Object().GetComponent<UITools::BindingManager>();
}

void ProfileUI::OnCreated() {
    // The index ties a name to its event: kButtons[2], "AvatarButton", raises m_Events[2], which
    // OnAvatarClicked() returns. The empty names at 3 and 5 hold the places of copy and the name
    // field, wired below, so a new entry must take the same index in both arrays and in its
    // accessor.
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (!kButtons[i].empty())
            UI().SetButtonCallback(kButtons[i], [this, i] { m_Events[i].Invoke(); });
    UI().SetButtonCallback("CopyFriendCodeButton", [this] {
        OnCopyFriendCodeButtonPressed().Invoke();
        ShowCopiedConfirmation();
    });
    UI().SetButtonCallback("FriendRequestsButton", [this] { m_OnFriendRequestsButtonPressed.Invoke(); });
    UI().SetButtonCallback("AddFriendByCodeButton", [this] { m_OnAddFriendButtonPressed.Invoke(); });
    UI().SetButtonCallback("ManageAccountButton", [this] {
        const SceneObject panel = UI().GetObject("ManageAccountPanel");
        // The card keeps how far it was scrolled while the panel was open, further than the closed card can
        // go; opened again, it would leap there, and the button just pressed would slip from under the
        // pointer. It opens from where it shows.
        if (auto* list = UI().GetObject("ProfileScrollList").GetComponent<ScrollList>())
            list->SetNormalisedPosition(list->NormalisedPosition());
        panel.SetActive(!panel.IsActiveInHierarchy());
    });
    UI().SetInputFieldOnSelectCallback("NameInputField",
                                       [this](const std::string&) { OnNameInputFieldSelected().Invoke(); });
    UI().SetInputFieldOnEndEditCallback(
        "NameInputField", [this](const std::string& name) { m_OnEndEditNameInputValue.Invoke(name); });
    ShowButton("ShareFriendCodeButton", false);
    ShowUI(false);
}

void ProfileUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    // Closed on showing and on hiding alike, so each visit starts with the account panel folded
    // away.
    UI().ShowSceneObject("ManageAccountPanel", false);
    auto* pages = Object().GetComponent<SocialMediaPageManager>();
    if (!isShow || !pages)
        return;
    HubViewManager* view = ViewManager();
    // The popup is taken from the view manager only when there is a main menu; otherwise the pages
    // are given null.
    pages->SetGenericPopup(view && view->MainMenu() ? &view->LumoraPopup() : nullptr);
    pages->SetPlaySfx([this](std::string_view id) { PlaySfx(id); });
}

void ProfileUI::ShowSignedInNotice(bool isShow) {
    UI().ShowSceneObject("SignedInNotice", isShow);
}

// A count of 1 takes the "One" text and 3 takes "Many" with "3" filled in. At 0 the button is
// hidden and its text left as it was.
void ProfileUI::ShowPendingFriendRequests(int count) {
    UI().ShowSceneObject("FriendRequestsButton", count > 0);
    if (count > 0)
        UI().SetTextLocField("FriendRequestsText",
                             count == 1 ? "Lumora/Profile/PendingFriendRequests/One"
                                        : "Lumora/Profile/PendingFriendRequests/Many",
                             {{"Count", std::to_string(count)}});
}

void ProfileUI::Dispose() {
    m_OnEndEditNameInputValue.Dispose();
    m_OnFriendRequestsButtonPressed.Dispose();
    for (Event<>& event : m_Events)
        event.Dispose();
    LumoraUIBase::Dispose();
}

// Label and field are written together, so putting the old name back after a refused rename also
// replaces what the player typed.
void ProfileUI::SetDisplayName(const std::string& displayName) {
    UI().SetTextField("PlayerName", displayName);
    UI().SetInputField("NameInputField", displayName);
}

void ProfileUI::SetPlayerFriendCode(const std::string& friendCode) {
    UI().SetTextLocParameter("FriendCodeText", "FriendCode", friendCode);
}

void ProfileUI::ShowErrorText(bool isShow, std::string_view errorTerm) {
    // The new text is set before it is shown, so an earlier message does not appear first.
    if (isShow && !errorTerm.empty())
        UI().SetTextLocKey("NameErrorText", errorTerm);
    UI().ShowSceneObject("NameErrorText", isShow);
}

void ProfileUI::ShowCopiedConfirmation() {
    // A template object without this component simply shows no confirmation.
    if (auto* copied = UI().GetObject("CopiedConfirmation").GetComponent<CopiedToClipboardConfirmationUI>())
        copied->ShowConfirmation();
}

void ProfileUI::ShowButton(std::string_view buttonName, bool isShow) {
    UI().ShowSceneObject(buttonName, isShow);
}

// The id is not needed, as this view has a single picture.
void ProfileUI::SetAvatar(const std::string&, const Sprite& avatar) {
    UI().SetSprite("AvatarImage", avatar);
}

} // namespace Corvanta::VLW::Hub
