#pragma once

#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"

#include <string>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
namespace NameGenerator {
class INameGenerator;
}
} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta::VLW::Hub {

class ICreateProfileUI;
using Lumora::Infrastructure::IProfanityFilter;
using Lumora::Infrastructure::NameGenerator::INameGenerator;

/// The first-time profile screen of a new account: the player confirms a generated name or types another,
/// may pick an avatar, and confirms. The name is checked by the profanity filter, sent as the profile's
/// initial update, and the player lands on their profile (or the welcome flow ends).
///
/// The profile is never kept here: each use reads the profile manager's. So the avatar sent is the held
/// profile's, which the avatar picker writes, whether or not its picture has come yet.
///
/// While it shows, the frame's back button and tabs are hidden and the device's back is off: the only way
/// on is to confirm. A visit to the avatar picker keeps what the player typed.
class CreateProfile : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::CreateProfile;
    static constexpr std::string_view kDefaultAvatarId = "DEFAULT_USER";
    static constexpr std::string_view kNeedsParentTerm = "Lumora/NameEntry/ErrorNeedsParent";
    static constexpr std::string_view kShowsNothingTerm = "Lumora/NameEntry/ErrorNameShowsNothing";

    void Construct(INameGenerator& nameGenerator, IProfanityFilter& profanityFilter,
                   ILumoraControllerInputSupport* controllerInputSupport);

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnResume() override;
    void OnDestroy() override;
    /// Goes back, then signs out: leaving here abandons the new account's sign-in.
    void OnBackButtonPressed() override;

private:
    const HubPlayerProfile* Profile() const;
    std::string HeldName() const;
    void RequestAvatar();
    void OnEditAvatarButtonPressed();
    void OnConfirmButtonPressed(std::string displayName, std::string avatarId);
    Task<> Confirm(std::string displayName);
    void GoToNextScreen();

    ICreateProfileUI* m_CreateProfileUI = nullptr;
    INameGenerator* m_NameGenerator = nullptr;
    IProfanityFilter* m_ProfanityFilter = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    bool m_MainMenuBackButtonVisible = false;
    bool m_TabsVisible = false;
    bool m_BackButtonEnabled = true;
};

} // namespace Corvanta::VLW::Hub
