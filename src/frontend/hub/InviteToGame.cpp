#include "frontend/hub/InviteToGame.h"

#include "app/settings/SettingsManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "frontend/hub/CorvantaLumoraBridge.h"
#include "frontend/hub/FrontEndInviteFriendsUI.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/LoadingPopup.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/HubManager.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/ui/HubClipboardManager.h"
#include "hub/social/friends/PublicProfileSummaryDataExtensions.h"
#include "multiplayer/records/LobbyData.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

using namespace VLW::Hub;
using VLW::Platforms::PlatformFriend;

namespace {

/// A fetch that fails gives what it would have given empty, so that the rest can still be listed.
template <typename T>
Task<T> OrEmpty(Task<T> fetch, std::string what) {
    try {
        co_return co_await fetch;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("InviteToGame: PopulateList: Could not get the " + what + ": " + error.what());
    }
    co_return T();
}

/// The native id of the profile's sign-in on this device's platform family; empty when it has none.
std::string NativeIdOnThisPlatform(const PublicProfileSummaryData& profile) {
    const DevicePlatform here = DeviceInfo::GetDevicePlatform();
    const auto login =
        std::ranges::find_if(profile.PlatformLoginInfo, [here](const DevicePlatformInfo& info) {
            return DevicePlatformExtensions::IsSamePlatform(info.DevicePlatform, here);
        });
    return login == profile.PlatformLoginInfo.end() ? "" : login->NativeId;
}

} // namespace

void InviteToGame::Construct(Named<UITools::BindingManager, kType> ui, HubManager& hubManager,
                             ICorvantaInput& input, SettingsManager& settingsManager,
                             IconBarManager& iconBarManager, ICorvantaLumoraBridge& corvantaLumoraBridge) {
    PanelViewState::Construct(ui);
    m_HubManager = &hubManager;
    m_Input = &input;
    m_SettingsManager = &settingsManager;
    m_IconBarManager = &iconBarManager;
    m_CorvantaLumoraBridge = &corvantaLumoraBridge;
}

FrontEndInviteFriendsUI& InviteToGame::View() const {
    return *UI().Object().GetComponent<FrontEndInviteFriendsUI>();
}

void InviteToGame::OnEnter() {
    PanelViewState::OnEnter();
    if (!m_Platform)
        m_Platform = VLW::Platforms::Platform::Get();
    FrontEndInviteFriendsUI& view = View();
    view.OnInviteFriendButtonPressed.Add(
        this, [this](const std::string& channel, const std::string&) { SendGameInvitation(channel); });
    view.OnInviteGroupButtonPressed.Add(this, &InviteToGame::SendGameInvitation);
    view.OnInvitePlatformFriendButtonPressed.Add(this, &InviteToGame::InvitePlatformFriend);
    view.OnShareFriendCodeButtonPressed.Add(this, [this] { m_HubManager->ShareFriendCode(); });
    view.OnCopyFriendCodeButtonPressed.Add(this, [this] {
        if (const std::string code = TableCode(); !code.empty())
            VLW::Hub::HubClipboardManager::CopyToClipboard(code);
        else
            m_HubManager->CopyFriendCodeToClipboard();
    });
    view.OnExitButtonPressed.Add(this, &InviteToGame::Close);
    view.OnFriendSelectionChanged.Add(this, &InviteToGame::OnFriendSelectionChanged);
    ShowCodeToShare();
    m_HubManager->OnFriendsListUpdate.Add(this, &InviteToGame::OnListsChanged);
    m_HubManager->OnGroupsListUpdate.Add(this, &InviteToGame::OnListsChanged);
    // A friend who accepted since the last look is listed once the hub answers.
    m_HubManager->RefreshFriends();
    if (ScriptingDefineChecker::IsVlwUseController()) {
        RegisterAction(QVTInputAction::InviteToGamePopup_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::InviteToGamePopup_Profile, [this] {
            if (!View().CurrentFriendId().empty())
                ShowNativeProfile(View().CurrentFriendId());
        });
    }
}

void InviteToGame::OnExit() {
    PanelViewState::OnExit();
    FrontEndInviteFriendsUI& view = View();
    for (auto* event : {&view.OnShareFriendCodeButtonPressed, &view.OnCopyFriendCodeButtonPressed,
                        &view.OnExitButtonPressed})
        event->RemoveAll(this);
    view.OnInviteFriendButtonPressed.RemoveAll(this);
    view.OnInviteGroupButtonPressed.RemoveAll(this);
    view.OnInvitePlatformFriendButtonPressed.RemoveAll(this);
    view.OnFriendSelectionChanged.RemoveAll(this);
    m_HubManager->OnFriendsListUpdate.Remove(this, &InviteToGame::OnListsChanged);
    m_HubManager->OnGroupsListUpdate.Remove(this, &InviteToGame::OnListsChanged);
    if (ScriptingDefineChecker::IsVlwUseController()) {
        UnregisterAction(QVTInputAction::InviteToGamePopup_Back);
        UnregisterAction(QVTInputAction::InviteToGamePopup_Profile);
    }
    view.ShowUI(false);
}

void InviteToGame::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void InviteToGame::Close() {
    View().ShowUI(false);
    PanelViewState::Close();
}

void InviteToGame::OnUpdate() {
    IFrontEndViewState* below = Controller().PeekPreviousState();
    if (below && below->m_StateType() == FrontEndViewStateType::GameLobbyUIMenu)
        below->OnUpdate();
}

void InviteToGame::OnListsChanged() {
    PopulateList();
}

void InviteToGame::SetLobby(LobbyPtr lobby) {
    if (!m_LobbyData || !lobby || m_LobbyData->GameId != lobby->GameId)
        m_InvitedIds.clear();
    m_LobbyData = std::move(lobby);
    ShowCodeToShare();
    PopulateList();
}

std::string InviteToGame::TableCode() const {
    return m_LobbyData ? m_LobbyData->LobbyRoomCode : "";
}

// An invitation reaches nobody without a chat service, so friends come to the table by its six-digit code,
// which is what the panel offers to copy; the friend code, for a table without one.
void InviteToGame::ShowCodeToShare() {
    const std::string code = TableCode();
    if (code.empty())
        View().SetPlayerFriendCode(m_HubManager->GetMyFriendCode());
    else
        View().SetTableCode(code);
}

// Each filling pushes one loading popup and pops one, so two fillings at once leave none behind.
Task<> InviteToGame::PopulateList() {
    Controller().PushState<LoadingPopup>().SetLoadingText(LocKeys::PopUps::TEXT_LOADING);
    auto chatsTask = OrEmpty(m_HubManager->GetChatSummariesOrderedNewestToOldestAsync(), "chats");
    auto profilesTask = OrEmpty(m_HubManager->GetFriendProfilesAsync(), "friends");
    auto platformTask = OrEmpty(GetPlatformFriendsAsync(), "platform friends");
    const std::vector<ChatSummary> chats = co_await chatsTask;
    Listing listing{co_await profilesTask, co_await platformTask, {}, {}};

    const auto countOf = [&](LumoraChatType type) {
        return std::ranges::count(chats, type, &ChatSummary::LumoraChatType);
    };
    Log::Info(fmt::format("InviteToGame: ChatCount: Friends: [{0}]", countOf(LumoraChatType::Friend)));
    Log::Info(fmt::format("InviteToGame: ChatCount: Group: [{0}]", countOf(LumoraChatType::Group)));
    Log::Info(fmt::format("InviteToGame: ChatCount: Total: [{0}]", chats.size()));
    Log::Info(fmt::format("InviteToGame: FriendCount: [{0}]", listing.Profiles.size()));
    Log::Info(fmt::format("InviteToGame: PlatformFriendCount: [{0}]", listing.Platform.size()));

    Fill(listing, chats);
    Controller().PopState(FrontEndViewStateType::LoadingPopup);
    View().ShowUI(true);
    View().SetupNavigation();
}

// Online platform friends, then the chats newest first, then the friends without a chat, then the
// platform friends who are offline. The lobby's owner is never offered.
void InviteToGame::Fill(Listing& listing, const std::vector<ChatSummary>& chats) {
    View().ClearEntries();
    if (m_LobbyData && listing.Profiles.contains(m_LobbyData->LobbyOwnerId)) {
        Log::Info("InviteToGame: PopulateList: Leaving out the lobby's owner [" + m_LobbyData->LobbyOwnerId +
                  "]");
        listing.Profiles.erase(m_LobbyData->LobbyOwnerId);
    }
    for (const PlatformFriend& platformFriend : listing.Platform)
        if (platformFriend.IsOnline)
            AddPlatformFriend(listing, platformFriend);
    for (const ChatSummary& chat : chats) {
        if (chat.LumoraChatType == LumoraChatType::Friend)
            AddLumoraFriend(listing, chat.Id, chat.ChatChannelId);
        else if (chat.LumoraChatType == LumoraChatType::Group)
            View().AddGroupEntry(*m_HubManager, chat.AvatarId, chat.ChatName, chat.ChatChannelId,
                                 m_InvitedIds.contains(chat.ChatChannelId));
        else
            Log::Warning(
                fmt::format("InviteToGame: PopulateList: Not sure what type of chat [{0}]", chat.ToString()));
    }
    for (const std::string& vellowayId : listing.Profiles.Keys())
        AddLumoraFriend(listing, vellowayId,
                        m_HubManager->GetChatChannelFromFriendId(vellowayId).value_or(""));
    for (const PlatformFriend& platformFriend : listing.Platform)
        if (!platformFriend.IsOnline && !Contains(listing.ShownPlatformIds, platformFriend.Id))
            AddPlatformFriend(listing, platformFriend);
}

void InviteToGame::AddPlatformFriend(Listing& listing, const PlatformFriend& platformFriend) {
    const auto lumoraFriend = std::ranges::find_if(listing.Profiles, [&](const auto& entry) {
        return PublicProfileSummaryDataExtensions::ContainsPlatformId(&entry.second, platformFriend.Id);
    });
    const bool isLumoraFriend = lumoraFriend != listing.Profiles.end();
    const std::string vellowayId = isLumoraFriend ? lumoraFriend->first : "";
    const std::string channel = isLumoraFriend
                                    ? m_HubManager->GetChatChannelFromFriendId(vellowayId).value_or("")
                                    : platformFriend.Id;
    View().AddPlatformFriendEntry(platformFriend.Avatar, platformFriend.DisplayName, vellowayId,
                                  platformFriend.Id, m_InvitedIds.contains(channel), isLumoraFriend, channel);
    if (isLumoraFriend) {
        Log::Info("InviteToGame: AddPlatformFriend: [" + platformFriend.Id + "] is the hub friend [" +
                  vellowayId + "]");
        listing.ShownIds.push_back(vellowayId);
        listing.Profiles.erase(vellowayId);
    }
    listing.ShownPlatformIds.push_back(platformFriend.Id);
}

void InviteToGame::AddLumoraFriend(Listing& listing, const std::string& vellowayId,
                                   const std::string& chatChannelId) {
    if (Contains(listing.ShownIds, vellowayId))
        return;
    if (!listing.Profiles.contains(vellowayId)) {
        Log::Warning("InviteToGame: AddLumoraFriend: No profile for [" + vellowayId + "]; skipped");
        return;
    }
    const PublicProfileSummaryData profile = listing.Profiles.at(vellowayId);
    const std::string nativeId = NativeIdOnThisPlatform(profile);
    if (!nativeId.empty() && Contains(listing.ShownPlatformIds, nativeId))
        return;
    const bool isPlatformFriend =
        !nativeId.empty() && std::ranges::any_of(listing.Platform, [&](const PlatformFriend& platformFriend) {
            return platformFriend.Id == nativeId;
        });
    View().AddLumoraFriendEntry(*m_HubManager, profile.Avatar, profile.DisplayName, vellowayId, chatChannelId,
                                isPlatformFriend, m_InvitedIds.contains(chatChannelId));
    listing.ShownIds.push_back(vellowayId);
    listing.Profiles.erase(vellowayId);
    Log::Info("InviteToGame: AddLumoraFriend: [" + vellowayId + "]");
    if (!nativeId.empty()) {
        Log::Info("InviteToGame: AddLumoraFriend: native id [" + nativeId + "]");
        listing.ShownPlatformIds.push_back(nativeId);
    }
}

void InviteToGame::SendGameInvitation(const std::string& chatChannelId) {
    m_InvitedIds.insert(chatChannelId);
    if (m_LobbyData)
        m_CorvantaLumoraBridge->SendGameInvitation(chatChannelId, m_LobbyData->GameId,
                                                   m_SettingsManager->IsCrossPlayOn());
}

void InviteToGame::InvitePlatformFriend(const std::string& platformFriendId) {
    m_InvitedIds.insert(platformFriendId);
    if (m_Platform && m_LobbyData)
        m_Platform->InviteFriendImmediately(platformFriendId, "+lobby " + m_LobbyData->GameId);
}

// Online friends first, each part in the platform's order.
Task<InviteToGame::PlatformFriends> InviteToGame::GetPlatformFriendsAsync() {
    if (!PlatformChecker::IsConsole() || !m_Platform)
        co_return {};
    try {
        Promise<PlatformFriends> answer;
        m_Platform->GetPlatformFriends(
            [answer](PlatformFriends friends) { answer.SetResult(std::move(friends)); },
            [answer] { answer.SetResult({}); });
        PlatformFriends friends = co_await answer.GetTask();
        if (friends.empty())
            Log::Warning("InviteToGame: GetPlatformFriendsAsync: 0 Platform friends returned");
        PlatformFriends ordered = Filter(friends, &PlatformFriend::IsOnline);
        for (const PlatformFriend& platformFriend : friends)
            if (!platformFriend.IsOnline)
                ordered.push_back(platformFriend);
        co_return ordered;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("InviteToGame: GetPlatformFriendsAsync: Caught exception. Returning null");
        Log::Warning(error.what());
        Log::Warning("(no stack trace)");
    }
    co_return {};
}

void InviteToGame::OnFriendSelectionChanged(const std::string& vellowayId) {
    if (vellowayId.empty()) {
        m_IconBarManager->ShowAction(QVTInputAction::InviteToGamePopup_Profile, false);
        return;
    }
    const FriendOnlineStatus status = m_HubManager->GetFriendOnlineStatus(vellowayId);
    if (status.OnlineState == FriendOnlineState::Offline && status.VellowayId.empty())
        return;
    const bool isHere = status.Platform == DeviceInfo::GetDevicePlatform();
    m_IconBarManager->ShowAction(QVTInputAction::InviteToGamePopup_Profile, isHere);
    // A friend playing elsewhere has no profile on this platform to show.
    if (!isHere)
        View().ClearCurrentFriendId();
}

Task<> InviteToGame::ShowNativeProfile(std::string vellowayId) {
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform() || Strings::IsBlank(vellowayId))
        co_return;
    const auto profile = co_await m_HubManager->GetPublicProfileAsync(vellowayId);
    if (profile && !profile->VellowayId.empty() && m_Platform)
        m_Platform->DisplayPlatformUserProfile(
            PublicProfileSummaryDataExtensions::ToUserPlatformIdentifier(*profile), {});
}

} // namespace Corvanta
