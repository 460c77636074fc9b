#pragma once

#include "app/storage/StorageManager.h"
#include "hub/core/HubManagerSupplier.h"

namespace Corvanta {

/// Decides when to remind a player of the hub.
class ILumoraUpsellController {
public:
    virtual ~ILumoraUpsellController() = default;

    virtual void FrontEndSceneLoaded() = 0;
    virtual void GameCompleted() = 0;

    /// A yes counts as shown.
    virtual bool ShowUpsell() = 0;
};

/// After every third game of a player who is signed out, once for each visit to the menus.
class LumoraUpsellController : public ILumoraUpsellController {
public:
    LumoraUpsellController(HubManagerSupplier& hub, StorageManager& storage)
        : m_HubManagerSupplier(hub), m_StorageManager(storage) {}

    void FrontEndSceneLoaded() override { m_ShownThisFrontEndSceneLoad = false; }
    void GameCompleted() override { m_StorageManager.SetInt(kCountKey, CompletedGames() + 1); }

    bool ShowUpsell() override {
        const bool isDue = CompletedGames() > 0 && CompletedGames() % POPUP_UPSELL_INTERVAL == 0;
        return isDue && !m_HubManagerSupplier.IsAvailableAndLoggedIn() &&
               !std::exchange(m_ShownThisFrontEndSceneLoad, true);
    }

private:
    static constexpr int POPUP_UPSELL_INTERVAL = 3;
    static constexpr std::string_view kCountKey = "LUMORA_UPSELL_GAME_COMPLETED_COUNT";

    int CompletedGames() const { return m_StorageManager.GetInt(kCountKey, 0); }

    HubManagerSupplier& m_HubManagerSupplier;
    StorageManager& m_StorageManager;
    bool m_ShownThisFrontEndSceneLoad = false;
};

} // namespace Corvanta
