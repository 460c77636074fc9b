#pragma once

#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"

#include <functional>
#include <string>

namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
}

namespace Corvanta::VLW::Hub {

/// The new name in one field, its error under it, and save. Saving the name as it was leaves the screen;
/// save is live only with a name typed and no save under way. Its template binds "Panel", "BodyText",
/// "NameInputField", "ErrorText", "SaveButton" and "BackButton".
class ChangeDisplayNameUI : public SignInUIBase {
public:
    Event<> OnBackButtonPressed{"IChangeDisplayNameUI.OnBackButtonPressed"};
    Event<> OnDisplayNameInputFieldSelected{"IChangeDisplayNameUI.OnDisplayNameInputFieldSelected"};
    Event<std::string> OnSaveNameButtonPressed{"IChangeDisplayNameUI.OnSaveNameButtonPressed"};

    void ShowErrorText(bool isShow, std::string_view term = {});
    /// Also the name that saving leaves unchanged.
    void SetDisplayName(std::string name);
    /// Whether the words above the field say that a parent has to allow a new name.
    void ShowNeedsParent(bool isNeeded);
    void SetSfxAction(std::function<void(std::string_view)> playSfx) { m_PlaySfx = std::move(playSfx); }
    void SetUILockState(bool isLocked);
    void ShowUI(bool isShow) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    std::string Name() const;
    void UpdateSaveButton();
    void OnSaveButtonPressed();
    void PlaySound(std::string_view id) const;

    bool m_IsUILocked = false;
    std::string m_OldName;
    std::function<void(std::string_view)> m_PlaySfx;
};

/// Renames the signed-in player on a screen of its own, pushed from the profile. A name must be given and
/// pass the profanity filter; it is then sent, announced to the player's chats, and the screen closes.
/// A save that fails keeps the name that the server has.
class ChangeName : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::ChangeName;
    static constexpr std::string_view InvalidNameTerm = "Lumora/NameEntry/ErrorNameInvalid";
    static constexpr std::string_view ShowsNothingTerm = "Lumora/NameEntry/ErrorNameShowsNothing";
    static constexpr std::string_view NeedsParentTerm = "Lumora/NameEntry/ErrorNeedsParent";
    HubViewStateType StateType() const override { return kType; }

    void Construct(Lumora::Infrastructure::IProfanityFilter& profanityFilter) {
        m_ProfanityFilter = &profanityFilter;
    }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

private:
    const HubPlayerProfile* PlayerProfile() const;
    void OnDisplayNameInputFieldSelected();
    void OnSaveNameButtonPressed(std::string name);
    Task<> Save(std::string name);
    void OnProfileUpdated(const HubPlayerProfile* profile);
    void OnUpdateProfileError(const std::string& reason);

    ChangeDisplayNameUI* m_ChangeNameUI = nullptr;
    std::string m_PreviousName;
    /// A save is on its way: the profile set next is its answer, and closes the screen.
    bool m_IsSaving = false;
    Lumora::Infrastructure::IProfanityFilter* m_ProfanityFilter = nullptr;
};

} // namespace Corvanta::VLW::Hub
