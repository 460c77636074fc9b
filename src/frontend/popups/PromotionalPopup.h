#pragma once

#include "app/config/PromotionalPopupData.h"
#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class ICorvantaInput;
class PlayerAssetManager;
class SFXController;
class StorageManager;

/// An announcement from the remote configuration. It is marked seen when it closes, however it closes.
class PromotionalPopup : public PanelViewState<FrontEndViewStateType::PromotionalPopup, true> {
public:
    static constexpr const char* TITLE_BINDING = "Title";
    static constexpr const char* BODY_IMAGE_BINDING = "BodyImage";
    static constexpr const char* BODY_TEXT_BINDING = "BodyText";
    static constexpr const char* CONFIRM_BUTTON_BINDING = "ConfirmButton";
    static constexpr const char* CONFIRM_BUTTONTEXT_BINDING = "ConfirmButtonText";
    static constexpr const char* FIREWORKS_BINDING = "Fireworks";
    static constexpr TimeSpan kFireworksDelay = TimeSpan::FromMilliseconds(1000);

    void Construct(Named<UITools::BindingManager, kType> ui, SFXController& sfx, ICorvantaInput& input,
                   StorageManager& storage, PlayerAssetManager& assets);

    void SetData(PromotionalPopupData data);
    void HandleConfirmButton();

    void OnEnter() override;
    void OnExit() override;

private:
    Task<> PlayFireworksLater();

    SFXController* m_SfxController = nullptr;
    ICorvantaInput* m_Input = nullptr;
    StorageManager* m_StorageManager = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    PromotionalPopupData m_Data;
};

} // namespace Corvanta
