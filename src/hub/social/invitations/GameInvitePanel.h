#pragma once

#include "core/async/Task.h"
#include "engine/scene/Assets.h"
#include "hub/core/events/HubEvent.h"
#include "hub/social/chat/ChatMessagePanel.h"
#include "hub/social/invitations/BaseGameInvite.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

/// What both kinds of invitation row show and report.
class IGameInvitePanelBase {
public:
    using SfxAction = std::function<void(std::string_view)>;
    using SelectionChanged = std::function<void(IGameInvitePanelBase&, bool isGamepad)>;

    virtual ~IGameInvitePanelBase() = default;

    virtual void SetSfxAction(SfxAction playSfx) = 0;
    virtual Task<> SetPanelFields(std::string senderName, std::string messageText, std::string timestampText,
                                  std::optional<BaseGameInvite> invite,
                                  std::optional<Task<Sprite>> gameIcon) = 0;
    virtual void SetPlatformIconSprite(const Sprite& icon) = 0;
    virtual void SetButtonAction(std::function<void()> onPressed) = 0;
    virtual SceneObject GameInvitePanelButton() const = 0;
    virtual void SetOnSelectionChangedCallbackAction(SelectionChanged callback) = 0;
    virtual bool CanJoinGame() const = 0;
};

/// A row of this game's invitations: it also shows who is in the game already.
class IGameInvitePanel {
public:
    virtual ~IGameInvitePanel() = default;
    /// An active game shows its players and can be joined unless it is full; an ended one says so.
    virtual void SetGameDetails(bool isActive,
                                const std::optional<std::vector<std::string>>& playerNames) = 0;
};

/// A row of another game's invitation: the chat room subscribes its join action.
class IGenericGameInvitePanel {
public:
    virtual ~IGenericGameInvitePanel() = default;
    virtual Event<>& OnJoinButtonPressed() = 0;
};

/// The parts that both kinds of row share.
class InvitePanelCommon : public ChatRowBase, public IGameInvitePanelBase, public IAvatarHolder {
public:
    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    void SetSfxAction(SfxAction playSfx) override { m_PlaySfx = std::move(playSfx); }
    void SetPlatformIconSprite(const Sprite& icon) override;
    void SetButtonAction(std::function<void()> onPressed) override {
        m_OnButtonPressed = std::move(onPressed);
    }
    SceneObject GameInvitePanelButton() const override;
    void SetOnSelectionChangedCallbackAction(SelectionChanged callback) override {
        m_OnSelectionChangedCallback = std::move(callback);
    }
    bool CanJoinGame() const override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;

    /// The row became the selected one, or stopped being it.
    void OnSelect();
    void OnDeselect();

protected:
    void OnCreated() override;
    /// Waits for the game's icon and shows it; a failure only leaves the icon as it was.
    Task<> ShowIcon(std::optional<Task<Sprite>> gameIcon);
    void ClearCommon();
    void PlayPositive() const;

    std::function<void()> m_OnButtonPressed;
    SfxAction m_PlaySfx;

private:
    virtual void OnJoinPressed() = 0;

    SelectionChanged m_OnSelectionChangedCallback;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
};

/// An invitation to a game of this app. Its templates, "Hub_GameInviteSentPanel" and
/// "Hub_GameInviteReceivedPanel", bind "DateText", "JoinGameButton", "CompletedGameParent",
/// "GameInviteIcon", the localised "InviteMessage" (parameters "Player" and "Game"), "PlayersInfoParent",
/// "PlayerCounterSprite", "PlayersList", "GameFullLabel" and "GameInvitePanelButton"; they may bind
/// "SenderDisplayNameText", "AvatarImage", "PlatformIconImage" and "SelectionHighlight".
class GameInvitePanelBase : public InvitePanelCommon, public IGameInvitePanel {
public:
    /// The counter's picture for each number of players.
    static std::string PlayerCounterSpriteName(int playerCount) {
        return "Hub_PlayerCount_" + std::to_string(playerCount);
    }

    Task<> SetPanelFields(std::string senderName, std::string messageText, std::string timestampText,
                          std::optional<BaseGameInvite> invite,
                          std::optional<Task<Sprite>> gameIcon) override;
    void SetGameDetails(bool isActive, const std::optional<std::vector<std::string>>& playerNames) override;
    void ResetInstance() override;

protected:
    void OnCreated() override;

private:
    void OnJoinPressed() override;
};

/// The same row for Vossel's template.
class VosselGameInvitePanel : public GameInvitePanelBase {};

/// Orlane's row names each player on a label of its own, "PlayerName0" and on, beside "PlayerCountText".
class OrlaneGameInvitePanel : public GameInvitePanelBase {
public:
    void SetGameDetails(bool isActive, const std::optional<std::vector<std::string>>& playerNames) override;
};

/// An invitation to another of the hub's games. Its templates, "Hub_GenericGameInviteSentPanel" and
/// "Hub_GenericGameInviteReceivedPanel", bind "MessageTimestampText", "MessageText", "GameInviteIcon",
/// "JoinGameButton" and "GameInvitePanelButton"; they may bind "AvatarImage", "SenderDisplayNameText",
/// "PlatformIconImage" and "SelectionHighlight".
class GenericGameInvitePanel : public InvitePanelCommon, public IGenericGameInvitePanel {
public:
    Event<>& OnJoinButtonPressed() override { return m_OnJoinButtonPressed; }
    Task<> SetPanelFields(std::string senderName, std::string messageText, std::string timestampText,
                          std::optional<BaseGameInvite> invite,
                          std::optional<Task<Sprite>> gameIcon) override;
    void ResetInstance() override;
    void Dispose() override;

private:
    void OnJoinPressed() override;

    Event<> m_OnJoinButtonPressed{"GenericGameInvitePanel.OnJoinButtonPressed"};
};

} // namespace Corvanta::VLW::Hub
