#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <optional>
#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// The view of the first-time profile screen: a name to confirm or change, and the avatar beside it.
class ICreateProfileUI : public IAvatarHolder {
public:
    /// The name typed, and the avatar last shown ("DEFAULT_USER" before any).
    virtual Event<std::string, std::string>& OnConfirmButtonPressed() = 0;
    virtual Event<>& OnEditAvatarButtonPressed() = 0;
    /// None empties the field.
    virtual void SetDisplayName(const std::optional<std::string>& displayName) = 0;
    /// Without a term, the invalid-name text.
    virtual void SetBadWordErrorText(bool isBadWord, std::string_view errorTerm = {}) = 0;
    /// Whether the hint says that a parent has to allow another name, in place of that it can change.
    virtual void ShowNeedsParent(bool isNeeded) = 0;
    virtual void OnControllerSubmit() = 0;
    virtual void ShowUI(bool isShow) = 0;
    virtual void Dispose() = 0;
};

/// Its template binds "Panel", "BodyText", "NameInputField", "ConfirmButton", "AvatarImage",
/// "EditAvatarButton" and "ErrorText". Confirm can be pressed exactly while there is a name, except on
/// consoles, where the name cannot be edited and the template's confirm stays as it is.
class CreateProfileUI : public LumoraUIBase, public ICreateProfileUI {
public:
    static constexpr std::string_view kDefaultAvatarId = "DEFAULT_USER";
    static constexpr std::string_view kInvalidNameTerm = "Lumora/NameEntry/ErrorNameInvalid";

    Event<std::string, std::string>& OnConfirmButtonPressed() override { return m_OnConfirmButtonPressed; }
    Event<>& OnEditAvatarButtonPressed() override { return m_OnEditAvatarButtonPressed; }
    void SetDisplayName(const std::optional<std::string>& displayName) override;
    void SetBadWordErrorText(bool isBadWord, std::string_view errorTerm = {}) override;
    void ShowNeedsParent(bool isNeeded) override;
    void OnControllerSubmit() override { OnConfirmButtonPressedCB(); }
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

    /// Whether the player may pick another picture here; false hides the button.
    void ShowEditAvatarButton(bool isShow);

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;
    void EvaluateConfirmButton();
    void OnConfirmButtonPressedCB();

    std::optional<std::string> m_AvatarId;
    Event<std::string, std::string> m_OnConfirmButtonPressed{"ICreateProfileUI.OnConfirmButtonPressed"};
    Event<> m_OnEditAvatarButtonPressed{"ICreateProfileUI.OnEditAvatarButtonPressed"};
};

} // namespace Corvanta::VLW::Hub
