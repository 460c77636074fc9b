/*
 * Fills and drives one row of the console chat list: its name, icon, avatar, invitation line and
 * highlight. Init masks the name before it reveals the row and stores the callback through which
 * OnSelect reports the selection. ResetInstance hides the row and blanks the name, so it can be
 * filled again.
 */
#include "hub/social/console/ChatListPanelConsolesUI.h"

#include "core/Log.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::ProfanityFilteringContext;

CORVANTA_COMPONENT(ChatListPanelConsolesUI)

UITools::BindingManager& ChatListPanelConsolesUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

// On a console a name shows as the platform's filter masks it.
Task<> ChatListPanelConsolesUI::Init(std::string chatId, std::string chatName,
                                     SelectionChanged onSelectionChanged) {
    Log::Info("ChatListPanelConsolesUI::Init - chatId: [" + chatId + "], chatName: [" + chatName + "]");
    // An empty name skips the filter and leaves the text field untouched, which is blank after
    // ResetInstance.
    if (!chatName.empty()) {
        Log::Info("ChatListPanelConsolesUI::Init - chatName: [" + chatName + "] has content");
        const std::string filtered =
            m_ProfanityFilter
                ? co_await m_ProfanityFilter->FilterWordAsync(chatName, ProfanityFilteringContext::Name)
                : chatName;
        Log::Info("ChatListPanelConsolesUI::Init - Filtered chat name - [" + filtered + "]");
        UI().SetTextField("ChatNameText", filtered);
    }
    m_ChatChannelId = chatId;
    // The row is revealed only after the filter has answered, so it does not appear while its name
    // is still being checked.
    UI().ShowSceneObject("Panel", true);
    m_OnSelectionChangedCallback = std::move(onSelectionChanged);
}

void ChatListPanelConsolesUI::SetPlatformIconSprite(const Sprite& icon) {
    // A template may do without the icon.
    if (!UI().HasBinding("PlatformIconImage"))
        return;
    if (icon)
        UI().SetSprite("PlatformIconImage", icon);
    // An empty icon hides the image, so a reused row does not keep the previous platform's.
    UI().ShowSceneObject("PlatformIconImage", static_cast<bool>(icon));
}

void ChatListPanelConsolesUI::ShowInviteMessage(bool isShow) {
    UI().ShowSceneObject("InviteMessageObject", isShow);
}

void ChatListPanelConsolesUI::SetInviteMessage(bool weSent, const std::string& gameName) {
    // Only the received invitation names the game; the text for a sent one takes no parameter, and
    // the name is ignored.
    if (weSent)
        UI().SetTextLocField("InviteMessageText",
                             "Lumora/Social/Conversation/GameInvitation/ConsoleInviteSent");
    else
        UI().SetTextLocField("InviteMessageText", "Lumora/Social/Conversation/GameInvitation/ConsoleInvite",
                             {{"Game", gameName}});
}

void ChatListPanelConsolesUI::SetAvatar(const std::string&, const Sprite& texture) {
    // With no texture the picture already shown stays.
    if (texture)
        UI().SetSprite("ChatAvatarImage", texture);
}

bool ChatListPanelConsolesUI::IsGamepad() const {
    try {
        // Missing input support counts as no gamepad, like the exception below.
        return m_LumoraControllerInputSupport &&
               m_LumoraControllerInputSupport->GetCurrentControlScheme() == QVTControlScheme::Gamepad;
    } catch (const std::logic_error&) {
        // Without controller support nothing is a gamepad.
        return false;
    }
}

// The callback is copied first: its owner may replace it from inside.
void ChatListPanelConsolesUI::OnSelect() {
    // The second argument tells the receiver whether a gamepad made the selection. A row whose
    // Init has not stored a callback is just highlighted.
    if (const SelectionChanged callback = m_OnSelectionChangedCallback)
        callback(*this, IsGamepad());
    UI().ShowSceneObject("SelectionHighlight", true);
}

void ChatListPanelConsolesUI::OnDeselect() {
    UI().ShowSceneObject("SelectionHighlight", false);
}

void ChatListPanelConsolesUI::ResetInstance() {
    UI().ShowSceneObject("Panel", false);
    // Init does not write an empty name, so without this a reused row could show the previous
    // chat's.
    UI().SetTextField("ChatNameText", "");
}

} // namespace Corvanta::VLW::Hub
