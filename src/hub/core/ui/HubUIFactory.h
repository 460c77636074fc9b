#pragma once

#include "engine/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "hub/core/ui/UILayer.h"

#include <boost/core/demangle.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Corvanta::VLW::Hub {

/// Serves the template of each of the hub's views by the view's type, so that no code names a
/// template. The template of view type X is "Hub_X.qml", kept in assets/templates/hub/: the hub's
/// templates carry the prefix because template addresses are one space for the whole game, whose own
/// screens have names that the hub's views share.
///
/// A type is served only as itself: a class derived from a served view is not, and a view's class
/// answers by its own name. Views are made with the project's container, so they are injected where
/// they are made, before they move to a layer.
class HubUIFactory : public Component {
public:
    /// `LumoraInputActionKeyBarUI` and `LumoraInputActionKeyIconItemUI` live in `Lumora::Inputs`, the
    /// others in `VLW::Hub`.
    static constexpr std::array<std::string_view, 59> kViewTypes = {
        "HubMainMenuUI",
        "SocialUI",
        "PickAvatarUI",
        "HubGenericButtonPopupUI",
        "NewChatPopup",
        "GroupInfoUI",
        "RemoveGroupMemberPopup",
        "PreviewFriendRequestPopup",
        "HubErrorUI",
        "FTUEPickAvatarUI",
        "HubPushNotificationPopupUI",
        "FullscreenSpinner",
        "PrivacyConsentUI",
        "PrivacyPolicyUI",
        "WelcomeUI",
        "WelcomePopup",
        "ContinueWithProviderUI",
        "ContinueWithEmail_AddressUI",
        "ParentVerficationUI",
        "ParentVerificationEmailAddressUI",
        "ContinueWithEmail_LoginUI",
        "ForgotPasswordUI",
        "PasswordEmailSentUI",
        "DisplayRemoteLoginCodeUI",
        "ContinueWithEmail_EnterRemoteLoginCode_LoginUI",
        "ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI",
        "AgeGateUI",
        "ContinueWithEmail_CreateAccountUI",
        "CheckEmailUI",
        "CreateAccount_ThankYouUI",
        "CreateProfileUI",
        "AddFriendPopup",
        "AddFriendUI",
        "AllGamesUI",
        "ChangeDisplayNameUI",
        "ChatroomUIBase",
        "FriendInfoUI",
        "FriendRequestsUI",
        "ProfileUI",
        "YoutubePlayerUI",
        "ReconnectingUI",
        "AccountSettingsUI",
        "HelpAndSupportUI",
        "EnterRemoteLoginCodeUI",
        "RemoteLoginSuccessfulUI",
        "InviteFriendsUI",
        "DeleteAccount_ConfirmationUI",
        "ReportPopup",
        "LumoraInputActionKeyBarUI",
        "LumoraInputActionKeyIconItemUI",
        "ContinueWithConsolesUI",
        "SettingsTabUI",
        "SocialConsolesUI",
        "ChatListPanelConsolesUI",
        "ChatroomConsolesUIBase",
        "SelectFriendsForChatUI",
        "CreateChatMemberPanel",
        "EditChatMemberPanel",
        "ChatManagementUI"};

    static bool IsServed(std::string_view viewType);
    static std::string TemplateAddressOf(std::string_view viewType) { return "Hub_" + std::string(viewType); }

    /// Makes this the factory that serves every request, until it is destroyed.
    void Setup();
    /// Throws `std::logic_error` when no factory is set up.
    static HubUIFactory& Instance();

    /// The template of a served view type; none, with a log line, for any other type. A served type whose
    /// template is missing is recorded as a mistake.
    static Template GetHubUIResource(std::string_view viewType);
    template <typename T>
    static Template GetHubUIResource() {
        return ViewTypeOf<T>() ? GetHubUIResource(*ViewTypeOf<T>()) : NotServed(FullNameOf<T>());
    }

    /// A copy of T's template under `parent`, made with the project's container. None when T is not
    /// served, or its template has no T.
    template <std::derived_from<Component> T>
    static T* InstantiateUIAndInject(SceneObject parent) {
        const Template source = GetHubUIResource<T>();
        return source ? CastAndReturn<T>(source, source.Instantiate(parent, &Project())) : nullptr;
    }

    /// The steps by which a hub screen makes its view: under the content panel that the screen manager
    /// gives it, injected there, and then moved onto `layer`, if one is given.
    template <std::derived_from<Component> T>
    static T* InstantiateUI(SceneObject contentPanel, std::optional<UILayer> layer = std::nullopt) {
        T* view = InstantiateUIAndInject<T>(contentPanel);
        if (view && layer)
            SafeAreaHelper::PositionDialog(view->Object(), *layer);
        return view;
    }

protected:
    void OnDestroyed() override;

private:
    static Container& Project() { return Engine::Current().ProjectContainer(); }
    static Template NotServed(std::string_view fullName);
    static void ReportCannotConvert(const Template& source, std::string_view shortName);

    template <typename T>
    static std::string FullNameOf() {
        return boost::core::demangle(typeid(T).name());
    }

    /// T's own name, if T is one of the served types in its namespace.
    template <typename T>
    static std::optional<std::string> ViewTypeOf() {
        const std::string full = FullNameOf<T>();
        const std::string name = full.substr(full.rfind("::") + 2);
        const bool isInput = name.starts_with("LumoraInputActionKey");
        const std::string_view space = isInput ? "Corvanta::Lumora::Inputs::" : "Corvanta::VLW::Hub::";
        return IsServed(name) && full == std::string(space) + name ? std::optional(name) : std::nullopt;
    }

    template <typename T>
    static T* CastAndReturn(const Template& source, SceneObject made) {
        if (T* view = made.GetComponent<T>())
            return view;
        ReportCannotConvert(source, *ViewTypeOf<T>());
        made.Destroy();
        return nullptr;
    }

    static inline HubUIFactory* s_Instance = nullptr;
};

} // namespace Corvanta::VLW::Hub
