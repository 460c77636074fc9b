/*
 * Builds the arguments for the generic popup's fixed uses: two connection warnings and three small
 * text popups. Each function fills in localisation terms and button actions and returns the result
 * by value; nothing here opens a popup. Terms left empty hide their elements.
 */
#include "hub/core/ui/LumoraPopupArgs.h"

#include "hub/core/platform/LumoraScriptingDefineChecker.h"

namespace Corvanta::VLW::Hub {

// A console has no way out of the hub but through the popup's button.
static LumoraPopupArgs ConnectionPopup(std::string_view name, std::string_view topic, Action action) {
    LumoraPopupArgs args{std::string(name)};
    args.ShowExitButton = !LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
    args.TitleTerm = fmt::format("Lumora/Popups/{0}/Title", topic);
    // For the topic "ChatDisconnection" this gives "Lumora/Popups/ChatDisconnection/Body".
    args.BodyTerm = fmt::format("Lumora/Popups/{0}/Body", topic);
    args.ConfirmButtonTerm = "Lumora/Button/CloseLumora";
    // The assignments run from right to left: cancel takes the moved action, then confirm and
    // close receive copies, so whichever way the popup closes leads to the same action.
    args.OnCloseButtonPressed = args.OnConfirmButtonPressed = args.OnCancelButtonPressed = std::move(action);
    return args;
}

LumoraPopupArgs LumoraPopupArgs::GetInternetConnectionPopup(Action action) {
    return ConnectionPopup(INTERNET_CONNECTION_POPUP_NAME, "InternetConnection", std::move(action));
}

LumoraPopupArgs LumoraPopupArgs::GetChatConnectionPopup(Action action) {
    return ConnectionPopup(CHAT_CONNECTION_POPUP_NAME, "ChatDisconnection", std::move(action));
}

// Only confirming carries an action, and the title stays empty, so the message stands alone.
LumoraPopupArgs TextPopups::SentNewLoginCode(Action onConfirm) {
    LumoraPopupArgs args{"LeaveAppConfirmationPopup"};
    args.ShowExitButton = false;
    args.BodyTerm = "Lumora/LoginCode/NewLoginCodeSent";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    args.OnConfirmButtonPressed = std::move(onConfirm);
    return args;
}

// Purely informative: the title holds the whole message, and no action is set for any button.
LumoraPopupArgs TextPopups::NameInvalid() {
    LumoraPopupArgs args{"NameInvalidPopup"};
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/NameEntry/ErrorNameInvalid";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    return args;
}

LumoraPopupArgs TextPopups::LeaveGroupConfirmation(Action onConfirm) {
    LumoraPopupArgs args{"LeaveGroupConfirmationPopup"};
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/Generic/ConfirmTitle";
    args.BodyTerm = "Lumora/Social/Groups/LeaveGroup/ConfirmBody";
    args.ConfirmButtonTerm = "Lumora/Button/Yes";
    args.CancelButtonTerm = "Lumora/Button/No";
    args.OnConfirmButtonPressed = std::move(onConfirm);
    // Declining has an action that does nothing, so the player simply stays in the group.
    args.OnCancelButtonPressed = [] {};
    return args;
}

} // namespace Corvanta::VLW::Hub
