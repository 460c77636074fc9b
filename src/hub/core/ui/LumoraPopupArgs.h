#pragma once

#include "core/Event.h"
#include "core/data/OrderedMap.h"

#include <string>

namespace Corvanta::VLW::Hub {

/// What the hub's one generic popup shows at one opening. An empty term hides its element.
struct LumoraPopupArgs {
    static constexpr std::string_view INTERNET_CONNECTION_POPUP_NAME = "InternetConnectionPopup";
    static constexpr std::string_view CHAT_CONNECTION_POPUP_NAME = "ChatConnectionPopup";

    explicit LumoraPopupArgs(std::string popupName) : m_PopupName(std::move(popupName)) {}

    Action OnCloseButtonPressed, OnConfirmButtonPressed, OnCancelButtonPressed;
    bool ShowExitButton = true;
    std::string TitleTerm, BodyTerm, CancelButtonTerm, ConfirmButtonTerm;
    OrderedMap<std::string, std::string> TitleParameters, BodyParameters;

    /// Tells whoever asks which popup is open what it is for, and is the screen name reported for it.
    const std::string& PopupName() const { return m_PopupName; }

    /// Each closing, whichever button, runs `action`.
    static LumoraPopupArgs GetInternetConnectionPopup(Action action);
    static LumoraPopupArgs GetChatConnectionPopup(Action action);

private:
    std::string m_PopupName;
};

/// The small confirmations that share one name.
namespace TextPopups {
LumoraPopupArgs SentNewLoginCode(Action onConfirm);
/// A group's name that the profanity filter refused.
LumoraPopupArgs NameInvalid();
/// Asks before the player leaves a group; only yes runs `onConfirm`.
LumoraPopupArgs LeaveGroupConfirmation(Action onConfirm);
} // namespace TextPopups

/// The generic popup, as code that holds no view manager reaches it.
class ILumoraPopup {
public:
    virtual ~ILumoraPopup() = default;

    virtual bool IsOpen() const = 0;
    /// The name of the current opening; the last one's while closed.
    virtual const std::string& PopupName() const = 0;
    /// Closes an open popup first, dropping its actions.
    virtual void Open(const LumoraPopupArgs& args) = 0;
    virtual void Close() = 0;
};

/// Hands the generic popup to the hub's code that has no view manager to ask: login providers, the welcome
/// screen, the controller's reconnection prompt. Null until the facade attaches the hub's UI.
class IGenericLumoraPopupProvider {
public:
    virtual ~IGenericLumoraPopupProvider() = default;

    virtual ILumoraPopup* LumoraPopup() const = 0;
    virtual void SetLumoraPopup(ILumoraPopup* popup) = 0;
};

class GenericLumoraPopupProvider : public IGenericLumoraPopupProvider {
public:
    ILumoraPopup* LumoraPopup() const override { return m_LumoraPopup; }
    void SetLumoraPopup(ILumoraPopup* popup) override { m_LumoraPopup = popup; }

private:
    ILumoraPopup* m_LumoraPopup = nullptr;
};

} // namespace Corvanta::VLW::Hub
