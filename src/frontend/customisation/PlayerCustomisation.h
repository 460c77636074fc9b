#pragma once

#include "frontend/customisation/CustomisationReceivers.h"
#include "frontend/stack/PanelViewState.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/players/CosmeticData.h"

namespace Corvanta {

class DataProvider;
class ICorvantaInput;
class IPlayerCustomisationStorage;
class IPlayerNetworkIdManager;
class NotificationManager;
class PlayerAssetManager;
class SFXController;
class ScrollList;

/// Where a player chooses their colour, character, locomotive and carriage, and perhaps their name. The
/// caller pushes it and hands it the record at once with `SetUserData`; confirming stores the record as
/// the device's own when it is the device's player, pops the screen and hands the record to the screen
/// below. Going back discards the edits.
class PlayerCustomisation : public PanelViewState<FrontEndViewStateType::PlayerCustomisation> {
public:
    /// Colours that other players hold stay selectable; for the developer tools.
    static inline bool m_AllowSelectionOfTakenColours = false;

    void Construct(Named<UITools::BindingManager, kType> ui, DataProvider& data,
                   NotificationManager& notifications, PlayerAssetManager& assets, SFXController& sfx,
                   IPlayerCustomisationStorage& storage, ICorvantaInput& input,
                   IPlayerNetworkIdManager& networkIds);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    /// The device's own look, from the player-count selection.
    void SetUserData(CustomisationData data, bool isAi, bool canEditName);
    /// One seat of a lobby, from the lobby screen.
    void SetUserData(LobbyPtr lobby, const std::string& userId, int playerSlotIndex, bool canEditName);

    const CustomisationData& Record() const { return m_CustomisationData; }
    CosmeticType CurrentTab() const { return m_currentTab; }

private:
    void BindButtons();
    void SwitchTab(CosmeticType tab);
    void FillItem(UITools::BindingManager& item, const CosmeticRawData& cosmetic,
                  const std::vector<std::string>& newIds);
    void OnHighlightChanged(SceneObject highlighted);
    void FillColourItem(UITools::BindingManager& item, const std::string& colourId);
    void SetCosmeticDataSprite(UITools::BindingManager& item, const CosmeticRawData& cosmetic);
    void SetCharacterSprites(UITools::BindingManager& ui, const std::string& characterId, const char* base,
                             const char* overlay);
    std::optional<LobbyUserData> TakenBy(const std::string& colourId) const;
    Rows<CosmeticRawData> GetSortedCosmeticDataForTab(CosmeticType tab) const;
    void UpdateTabNotifications();
    void OnCosmeticItemPressed(const CosmeticRawData& cosmetic);
    void UpdatePreview();
    void OnEditDisplayName(const std::string& text);
    void OnConfirmPressed();
    bool IsDevicesOwnRecord() const;
    void HandleTabButtonLeft();
    void HandleTabButtonRight();
    void StepTab(int step);
    void SetUpNavigation(int selectedIndex);
    int EquippedIndex() const;

    DataProvider* m_DataProvider = nullptr;
    NotificationManager* m_NotificationManager = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    SFXController* m_SfxController = nullptr;
    IPlayerCustomisationStorage* m_PlayerCustomisationStorage = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;

    std::string m_UserId;
    LobbyPtr m_LobbyData;
    bool m_IsAI = false;
    CustomisationData m_CustomisationData;
    /// False while a lobby's seat could not be found: then nothing is stored or handed back.
    bool m_HasRecord = false;
    bool m_CanEditName = false;
    CosmeticType m_currentTab = CosmeticType::Colour;
    int m_PlayerSlotIndex = 0;
    int m_CurrentTabIndex = 0;
    ScrollList* m_CurrentScrollRect = nullptr;
    float m_ScrollLerpDuration = 0.5f;
    float m_ScrollLerpCurrentTime = 0.5f;
    float m_ScrollRectTargetHorizontalPosNormalized = 0;
};

} // namespace Corvanta
