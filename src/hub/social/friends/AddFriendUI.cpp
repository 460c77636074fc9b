/*
 * Turns the template's buttons and fields into events for the screen's owner, and shows one search
 * outcome at a time when told to. OnCreated wires the callbacks once and leaves the panel hidden;
 * ShowUI then opens it blank, while ResumeUI brings it back with its texts and panels as they
 * were. Two flags steer the code field's callbacks: m_IsSettingCode marks writes made by the view
 * itself, and m_IsUILocked holds back the search that the end of an edit would start.
 */
#include "hub/social/friends/AddFriendUI.h"

#include "hub/core/ui/CopiedToClipboardConfirmationUI.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {
namespace {

constexpr std::string_view kCodeField = "FriendNameInputField", kMessageField = "AddFriendMsgInputField";

} // namespace

CORVANTA_COMPONENT(AddFriendUI)

UITools::BindingManager& AddFriendUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void AddFriendUI::OnCreated() {
    // An edit makes the shown outcome stale, so it is hidden at once.
    UI().SetInputFieldOnValueChangedCallback(kCodeField, [this](const std::string&) {
        if (!m_IsSettingCode)
            HideResultPanels();
    });
    // Ending the edit searches too, but not under the lock.
    UI().SetInputFieldOnEndEditCallback(kCodeField, [this](const std::string& code) {
        if (!m_IsUILocked)
            m_OnSearchButtonPressed.Invoke(code);
    });
    UI().SetInputFieldOnSelectCallback(
        kCodeField, [this](const std::string&) { m_OnFriendNameInputFieldSelected.Invoke(); });
    // A search already running does not hold back another: the player may have mistyped.
    UI().SetButtonCallback("SearchButton", [this] { m_OnSearchButtonPressed.Invoke(TypedCode()); });
    UI().SetButtonCallback("ClearInputButton", [this] { ClearInput(); });
    UI().SetButtonCallback("AddFriendButton", [this] {
        m_OnAddFriendButtonPressed.Invoke(UI().GetInputField(kMessageField).value_or(""));
    });
    UI().SetButtonCallback("BackButton", [this] { m_OnBackButtonPressed.Invoke(); });
    UI().SetButtonCallback("CopyToClipboardButton", [this] {
        m_OnCopyFriendCodeButtonPressed.Invoke();
        // Without this component the press is still reported, just with no visible confirmation.
        if (auto* copied =
                UI().GetObject("CopiedConfirmation").GetComponent<CopiedToClipboardConfirmationUI>())
            copied->ShowConfirmation();
    });
    UI().SetButtonCallback("ShareButton", [this] { m_OnShareFriendCodeButtonPressed.Invoke(); });
    UI().ShowSceneObject("ShareButton", false);
    ShowUI(false);
}

std::string AddFriendUI::TypedCode() {
    return UI().GetInputField(kCodeField).value_or("");
}

// The lock is released in both directions, so a screen closed while locked opens usable. Hiding
// leaves the old texts in place; the next showing clears them.
void AddFriendUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    SetUILockState(false);
    if (!isShow)
        return;
    HideResultPanels();
    UI().SetTextField("FriendName", "");
    SetSearchBar("");
    UI().SetInputField(kMessageField, "");
}

void AddFriendUI::ResumeUI() {
    UI().ShowSceneObject("Panel", true);
    SetUILockState(false);
}

void AddFriendUI::SetUILockState(bool isLocked) {
    m_IsUILocked = isLocked;
    for (const char* button : {"BackButton", "AddFriendButton", "CopyToClipboardButton"})
        UI().SetButtonInteractable(button, !isLocked);
}

// Writes all four panels on each call, so an earlier outcome cannot linger beside the new one.
void AddFriendUI::ShowPanels(bool isResult, bool isNoResult, bool isFeedback, bool isShareLink) {
    UI().ShowSceneObject("SearchResultPanel", isResult);
    UI().ShowSceneObject("NoResultPanel", isNoResult);
    UI().ShowSceneObject("SearchErrorPanel", isFeedback);
    UI().ShowSceneObject("ShareLinkPanel", isShareLink);
}

void AddFriendUI::HideResultPanels() {
    ShowPanels(false, false, false, true);
}

void AddFriendUI::ShowEmptySearchResult() {
    ShowPanels(false, true, false, true);
}

void AddFriendUI::ShowFeedback(std::string_view term, const std::string& displayName) {
    UI().SetTextLocKey("SearchErrorText", term);
    UI().SetTextField("SearchErrorName", displayName);
    ShowPanels(false, false, true, true);
}

// A found player takes the place of the share link, which the other outcomes leave visible.
void AddFriendUI::ShowSearchResult(const std::string& displayName) {
    UI().SetTextField("FriendName", displayName);
    ShowPanels(true, false, false, false);
}

void AddFriendUI::SetPlayerFriendCode(const std::string& friendCode) {
    UI().SetTextLocParameter("FriendCodeText", "FriendCode", friendCode);
}

// The flag is up just for the write, so a change callback fired from inside SetInputField is not
// taken for typing.
void AddFriendUI::SetSearchBar(const std::string& friendCode) {
    m_IsSettingCode = true;
    UI().SetInputField(kCodeField, friendCode);
    m_IsSettingCode = false;
}

// Listeners hear of it before the field is emptied. The result panels stay, since SetSearchBar
// mutes the change callback; HideResultPanels is the call that removes them.
void AddFriendUI::ClearInput() {
    m_OnClearInputButtonPressed.Invoke();
    SetSearchBar("");
}

void AddFriendUI::SetAvatar(const std::string&, const Sprite& avatar) {
    // Until a picture comes, the template's figure keeps the place.
    if (!avatar)
        return;
    // The same player can appear as a result or in the feedback, so both panels get the picture.
    UI().SetSprite("SearchResultAvatar", avatar);
    UI().SetSprite("SearchErrorAvatar", avatar);
}

// The events are listed by type, because the two kinds need different pointers; a new event must
// be added to the matching list.
void AddFriendUI::Dispose() {
    for (Event<std::string>* event : {&m_OnSearchButtonPressed, &m_OnAddFriendButtonPressed})
        event->Dispose();
    for (Event<>* event :
         {&m_OnBackButtonPressed, &m_OnCopyFriendCodeButtonPressed, &m_OnShareFriendCodeButtonPressed,
          &m_OnClearInputButtonPressed, &m_OnFriendNameInputFieldSelected})
        event->Dispose();
    LumoraUIBase::Dispose();
}

} // namespace Corvanta::VLW::Hub
