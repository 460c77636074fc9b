#pragma once

#include "core/async/Task.h"
#include "engine/input/Pointer.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/TemplatePool.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Profiles.h"

#include <functional>
#include <string>

namespace Corvanta {
class ILumoraControllerInputSupport;
class Selectable;
} // namespace Corvanta
namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

/// One person in a controller list of a chat's members: the row, and the button by which the gamepad
/// reaches it.
class IChatMemberPanel {
public:
    virtual ~IChatMemberPanel() = default;

    virtual SceneObject RowSceneObject() const = 0;
    virtual Selectable* MemberPanelNavButton() const = 0;
    virtual const std::string& GetVellowayId() const = 0;
    /// The badge shows only with a picture.
    virtual void SetPlatformIconSprite(const Sprite& sprite) = 0;
};

/// What the member rows share: the person, their face and platform's mark, and the selection, which they
/// report with whether the gamepad moved it. The row's template binds "PlayerNameText", "AvatarImage" and
/// "MemberPanelNavButton" (the row's own button, on the row's root); it may bind "PlatformIconImage" and
/// "SelectionHighlight".
class ChatMemberPanelBase : public LumoraPanelBase,
                            public virtual IChatMemberPanel,
                            public IAvatarHolder,
                            public ISelectionHandler,
                            public ITemplateInstance {
public:
    void Construct(HubManager* hubManager, ILumoraControllerInputSupport* controllerInputSupport) {
        m_HubManager = hubManager;
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    SceneObject RowSceneObject() const override { return Object(); }
    Selectable* MemberPanelNavButton() const override;
    void SetPlatformIconSprite(const Sprite& sprite) override;
    void SetAvatar(const std::string& avatarId, const Sprite& texture) override;
    /// Asks for `profile`'s avatar, which shows unless the row holds someone else by the time it comes.
    void RequestAvatar(HubManager* hubManager, const PublicProfileSummaryData& profile);
    void OnSelect() override { ReportSelection(true); }
    void OnDeselect() override { ReportSelection(false); }
    void Dispose() override { LumoraPanelBase::Dispose(); }

    const PublicProfileSummaryData& Profile() const { return m_Profile; }
    const std::string& GetVellowayId() const override { return m_Profile.VellowayId; }

protected:
    UITools::BindingManager& UI() const;
    /// The name as the profanity filter passes it.
    Task<> ShowName(std::string displayName);
    void ClearPerson();
    virtual void ReportSelection(bool isSelected) = 0;
    bool IsGamepad() const;

    HubManager* m_HubManager = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    PublicProfileSummaryData m_Profile;
};

class IEditChatMemberPanel;
/// The row, whether it now holds the selection, and whether the gamepad moved it.
using EditChatMemberSelectionChanged = std::function<void(IEditChatMemberPanel&, bool, bool)>;

/// A member of a group, or of one being made: with the remove mark on everyone but the player.
class IEditChatMemberPanel : public virtual IChatMemberPanel {
public:
    virtual Task<> Init(PublicProfileSummaryData profile, EditChatMemberSelectionChanged callback) = 0;
};

/// Its template, "Hub_EditChatMemberPanel", binds besides "RemoveFriendImage".
class EditChatMemberPanel : public ChatMemberPanelBase, public IEditChatMemberPanel {
public:
    Task<> Init(PublicProfileSummaryData profile, EditChatMemberSelectionChanged callback) override;
    void ResetInstance() override;

protected:
    void ReportSelection(bool isSelected) override;
    void OnDestroyed() override;

private:
    EditChatMemberSelectionChanged m_OnSelectionChangedCallback;
};

class ICreateChatMemberPanel;
using CreateChatMemberSelectionChanged = std::function<void(ICreateChatMemberPanel&, bool, bool)>;

/// A friend to pick for a chat, with the tick that says whether they are in it.
class ICreateChatMemberPanel : public virtual IChatMemberPanel {
public:
    virtual Event<const PublicProfileSummaryData&>& OnAddFriend() = 0;
    /// The friend's account and whether they are now ticked.
    virtual Event<const std::string&, bool>& OnPlayerIncludedInChatToggled() = 0;
    virtual bool IsPlayerIncludedInChat() const = 0;
    virtual Task<> Init(PublicProfileSummaryData profile, bool isMemberAlreadyInChat,
                        CreateChatMemberSelectionChanged callback) = 0;
    virtual void SetPlayerIncludedInChat(bool isIncluded) = 0;
};

/// Its template, "Hub_CreateChatMemberPanel", binds besides "PlayerIncludedToggle".
class CreateChatMemberPanel : public ChatMemberPanelBase, public ICreateChatMemberPanel {
public:
    Event<const PublicProfileSummaryData&>& OnAddFriend() override { return *m_OnAddFriend; }
    Event<const std::string&, bool>& OnPlayerIncludedInChatToggled() override {
        return *m_OnPlayerIncludedInChatToggled;
    }
    bool IsPlayerIncludedInChat() const override;
    Task<> Init(PublicProfileSummaryData profile, bool isMemberAlreadyInChat,
                CreateChatMemberSelectionChanged callback) override;
    void SetPlayerIncludedInChat(bool isIncluded) override;
    void ResetInstance() override;
    void Dispose() override;

    /// What the template's tick does.
    void OnPlayerIncludedInChatCB(bool isIncluded) {
        m_OnPlayerIncludedInChatToggled->Invoke(m_Profile.VellowayId, isIncluded);
    }

protected:
    void OnCreated() override;
    void ReportSelection(bool isSelected) override;

private:
    void RenewEvents();
    /// Without telling anyone.
    void SetTick(bool isIncluded);

    CreateChatMemberSelectionChanged m_OnSelectionChanged;
    std::unique_ptr<Event<const PublicProfileSummaryData&>> m_OnAddFriend;
    std::unique_ptr<Event<const std::string&, bool>> m_OnPlayerIncludedInChatToggled;
};

} // namespace Corvanta::VLW::Hub
