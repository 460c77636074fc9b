#pragma once

#include "core/time/DateTime.h"
#include "engine/input/Pointer.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/ui/UIAvatarManager.h"

#include <functional>
#include <string>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::Lumora::Infrastructure {
class IProfanityFilter;
}
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

class IChatListPanelConsolesUI;

/// One chat in the console social screen's list: its name and picture and the latest invitation to a game.
/// Rows come from a pool; selecting one with the controller tells its owner.
class IChatListPanelConsolesUI {
public:
    /// The row, and whether the gamepad moved the selection there.
    using SelectionChanged = std::function<void(IChatListPanelConsolesUI&, bool isGamepad)>;

    virtual ~IChatListPanelConsolesUI() = default;

    virtual const std::string& ChatChannelId() const = 0;
    /// Of the latest invitation to this game; the zero date-time without one.
    virtual DateTime LastMessageTimestamp() const = 0;
    virtual SceneObject ChatPanelButton() const = 0;
    /// The name as the profanity filter shows it; an empty name keeps the one shown.
    virtual Task<> Init(std::string chatId, std::string chatName, SelectionChanged onSelectionChanged) = 0;
    virtual void SetSiblingIndex(int index) = 0;
    virtual int SiblingIndex() const = 0;
    virtual void UpdateLastMessageTimestamp(DateTime lastMessageTimestamp) = 0;
    /// The badge shows only with a picture.
    virtual void SetPlatformIconSprite(const Sprite& icon) = 0;
    virtual void ShowInviteMessage(bool isShow) = 0;
    /// A received invitation names its game; the player's own does not.
    virtual void SetInviteMessage(bool weSent, const std::string& gameName) = 0;
};

/// Its template, "Hub_ChatListPanelConsolesUI", is the row's button ("ChatPanelButton") and binds "Panel",
/// "ChatNameText", "ChatAvatarImage", "InviteMessageObject" with its localised "InviteMessageText", and
/// "SelectionHighlight", which shows while the row is selected; it may bind "PlatformIconImage".
class ChatListPanelConsolesUI : public LumoraPanelBase,
                                public IChatListPanelConsolesUI,
                                public IAvatarHolder,
                                public ISelectionHandler,
                                public ITemplateInstance {
public:
    static constexpr std::string_view kTemplate = "Hub_ChatListPanelConsolesUI";

    void Construct(Lumora::Infrastructure::IProfanityFilter* profanityFilter,
                   ILumoraControllerInputSupport* controllerInputSupport) {
        m_ProfanityFilter = profanityFilter;
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    const std::string& ChatChannelId() const override { return m_ChatChannelId; }
    DateTime LastMessageTimestamp() const override { return m_LastMessageTimestamp; }
    SceneObject ChatPanelButton() const override { return Object(); }
    Task<> Init(std::string chatId, std::string chatName, SelectionChanged onSelectionChanged) override;
    void SetSiblingIndex(int index) override { Object().SetSiblingIndex(index); }
    int SiblingIndex() const override { return Object().SiblingIndex(); }
    void UpdateLastMessageTimestamp(DateTime lastMessageTimestamp) override {
        m_LastMessageTimestamp = lastMessageTimestamp;
    }
    void SetPlatformIconSprite(const Sprite& icon) override;
    void ShowInviteMessage(bool isShow) override;
    void SetInviteMessage(bool weSent, const std::string& gameName) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    void OnSelect() override;
    void OnDeselect() override;
    void ResetInstance() override;
    void Dispose() override { LumoraPanelBase::Dispose(); }

private:
    UITools::BindingManager& UI() const;
    bool IsGamepad() const;

    Lumora::Infrastructure::IProfanityFilter* m_ProfanityFilter = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    std::string m_ChatChannelId;
    DateTime m_LastMessageTimestamp;
    SelectionChanged m_OnSelectionChangedCallback;
};

} // namespace Corvanta::VLW::Hub
