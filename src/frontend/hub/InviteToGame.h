#pragma once

#include "frontend/stack/PanelViewState.h"
#include "hub/core/values/Social.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "ui/platforms/Platform.h"

#include <set>
#include <string>
#include <vector>

namespace Corvanta {

class FrontEndInviteFriendsUI;
class ICorvantaInput;
class ICorvantaLumoraBridge;
class IconBarManager;
class SettingsManager;

/// The screen over a lobby from which its host invites people: the platform's friends on consoles, the
/// hub's friends and its groups, each with an invite button, and the player's friend code to share. A hub
/// friend or group is invited into its chat through the bridge; a platform-only friend through the
/// platform. While it covers the lobby the lobby keeps refreshing.
///
/// The invited stay marked as long as the screen is reopened for the same lobby.
class InviteToGame : public PanelViewState<FrontEndViewStateType::InviteToGamePopup> {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, VLW::Hub::HubManager& hubManager,
                   ICorvantaInput& input, SettingsManager& settingsManager, IconBarManager& iconBarManager,
                   ICorvantaLumoraBridge& corvantaLumoraBridge);

    bool BringOnTop() const override { return false; }
    void OnEnter() override;
    /// Runs the lobby's own update while the lobby is right below.
    void OnUpdate() override;
    void OnExit() override;
    void OnBackButtonPressed() override;

    void SetLobby(LobbyPtr lobby);
    /// The code of the table on show, or empty.
    std::string TableCode() const;
    Task<> PopulateList();
    void SendGameInvitation(const std::string& chatChannelId);

    const std::set<std::string>& InvitedIds() const { return m_InvitedIds; }

private:
    using PlatformFriends = VLW::Platforms::Platform::Friends;
    using FriendProfiles = OrderedMap<std::string, PublicProfileSummaryData>;

    /// What one filling has shown so far, and the friends still to show.
    struct Listing {
        FriendProfiles Profiles;
        PlatformFriends Platform;
        std::vector<std::string> ShownIds, ShownPlatformIds;
    };

    FrontEndInviteFriendsUI& View() const;
    void Fill(Listing& listing, const std::vector<VLW::Hub::ChatSummary>& chats);
    void AddPlatformFriend(Listing& listing, const VLW::Platforms::PlatformFriend& platformFriend);
    void AddLumoraFriend(Listing& listing, const std::string& vellowayId, const std::string& chatChannelId);
    void InvitePlatformFriend(const std::string& platformFriendId);
    Task<PlatformFriends> GetPlatformFriendsAsync();
    void OnFriendSelectionChanged(const std::string& vellowayId);
    Task<> ShowNativeProfile(std::string vellowayId);
    void ShowCodeToShare();
    void Close();
    void OnListsChanged();

    VLW::Hub::HubManager* m_HubManager = nullptr;
    LobbyPtr m_LobbyData;
    ICorvantaInput* m_Input = nullptr;
    SettingsManager* m_SettingsManager = nullptr;
    IconBarManager* m_IconBarManager = nullptr;
    ICorvantaLumoraBridge* m_CorvantaLumoraBridge = nullptr;
    VLW::Platforms::Platform* m_Platform = nullptr;
    std::set<std::string> m_InvitedIds;
};

} // namespace Corvanta
