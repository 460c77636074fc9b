#pragma once

#include "app/config/PromotionalPopupData.h"

namespace Corvanta {

class FrontEndController;
class StorageManager;

/// The promotions of the remote configuration. The main menu asks it, after its other greetings, whether one
/// is due; each opens once, within its dates, for an application recent enough to have what it announces.
class PromotionalPopupsManager {
public:
    /// The debug tools switch the log of the decision on for one call.
    static bool DebugPromotionalPopups;

    void Construct(StorageManager& storage, FrontEndController& controller);

    bool TryOpenPromotionalPopup();
    void ClearAllSeenFlags();

    /// Takes the list that the remote configuration brought, or none when it brought none. That
    /// configuration downloads its files when the application starts, so the list is read from there and
    /// not fetched again while the main menu waits; it is edited where it is served, never written here.
    void ImportRemoteList();
    const std::vector<PromotionalPopupData>& ActivePromotionalPopups() const {
        return m_ActivePromotionalPopups;
    }

private:
    bool IsDue(const PromotionalPopupData& popup) const;
    static void TryPrintDebugString(std::string_view opening, std::string_view popupId,
                                    std::string_view extra);

    std::vector<PromotionalPopupData> m_ActivePromotionalPopups;
    StorageManager* m_StorageManager = nullptr;
    FrontEndController* m_FrontEndController = nullptr;
};

} // namespace Corvanta
