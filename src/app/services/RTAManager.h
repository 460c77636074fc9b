#pragma once

namespace Corvanta {

class StorageManager;

/// Decides when to ask for a rating: after the first, third and fifth win, until the player has answered.
class RTAManager {
public:
    explicit RTAManager(StorageManager& storage) : m_StorageManager(storage) {}

    void SetRTAGameWon();
    bool ShouldShowRateAppUI();
    void SetRTAPopupShown() { SetRateAppShowPending(false); }
    void SetRTAPopupAcknowledged() { DisableRateAppCheck(); }
    void ShowStorePage() const;

    void SetRateAppShowPending(bool show);
    bool IsRateAppShowPending() const;
    void DisableRateAppCheck();
    bool ShouldDisableRateApp() const;

    void DEBUG_ResetRTA();

private:
    StorageManager& m_StorageManager;
};

} // namespace Corvanta
