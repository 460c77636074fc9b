#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Profiles.h"
#include "hub/core/values/Social.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class HubErrorException;
class ICreateChatMemberPanel;
class SelectFriendsForChatUI;

/// Who is to be in a chat, picked from every friend by a controller.
class ISelectFriendsForChat {
public:
    virtual ~ISelectFriendsForChat() = default;

    /// For a group being made (`isCreateChat`) or for the existing group `existingChatId`; the people in
    /// it already, or picked already, start ticked.
    virtual Task<> Init(bool isCreateChat,
                        std::optional<std::vector<PublicProfileSummaryData>> profilesAlreadyInChat,
                        std::string existingChatId) = 0;
};

/// The controller builds' friend picker. One friend confirmed opens the chat with them; more make a group
/// or join the group the picker was opened for. Unticking someone who is in the group already does not
/// take them out.
class SelectFriendsForChat : public HubViewState, public ISelectFriendsForChat {
public:
    static constexpr HubViewStateType kType = HubViewStateType::SelectFriendsForChat;

    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnDestroy() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    Task<> Init(bool isCreateChat, std::optional<std::vector<PublicProfileSummaryData>> profilesAlreadyInChat,
                std::string existingChatId) override;

    SelectFriendsForChatUI* View() const { return m_SelectFriendsForChatUI; }
    Task<> OnFriendsSelectedButtonPressed();
    void HandleBackButtonPressed();

private:
    void Subscribe(bool isSubscribing);
    std::string PlayerId() const;
    Task<> Confirm();
    Task<> OpenChatWith(std::string friendId);
    void ExitToChatInfo(const std::optional<std::vector<PublicProfileSummaryData>>& profiles);
    Task<> OnChatMemberPanelSelectionChanged(ICreateChatMemberPanel* row);
    void SetProfileActionOffered(bool isOffered);
    void HandleSelectButtonPressed();
    void OnProfileButtonPressed();
    Task<> UpdatePlatformIcon(std::string vellowayId);
    void OnHubError(const HubErrorException& error);

    // The events carry references or nothing; the handlers above take copies.
    void Confirmed() { OnFriendsSelectedButtonPressed(); }
    void SelectionChanged(ICreateChatMemberPanel* row) { OnChatMemberPanelSelectionChanged(row); }
    void IncludedChanged(const std::string&, bool) {}
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus&) {
        UpdatePlatformIcon(vellowayId);
    }

    SelectFriendsForChatUI* m_SelectFriendsForChatUI = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    ICreateChatMemberPanel* m_CurrentChatMemberPanel = nullptr;
    bool m_IsCreateChat = false;
    std::string m_ExistingChatId;
    std::optional<std::vector<PublicProfileSummaryData>> m_ProfilesAlreadyInChat;
    bool m_IsProfileActionRegistered = false;
    /// A confirmation still being carried out; a second press meanwhile is not one.
    bool m_IsConfirming = false;
};

} // namespace Corvanta::VLW::Hub
