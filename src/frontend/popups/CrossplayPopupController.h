#pragma once

#include "core/async/Task.h"

namespace Corvanta {

class FrontEndController;
class StorageManager;

/// Offers cross-play once, on the consoles that ask for it, and asks the platform to switch it on.
class CrossplayPopupController : public TaskOwner {
public:
    /// The stored answer to the offer: once it is there, the offer is never made again.
    static constexpr const char* kSeenCrossplayPopupKey = "SeenCrossplayPopup";

    void Construct(FrontEndController& frontEndController, StorageManager& storage);

    /// Opens the offer when it is due, and says whether it did.
    bool TryOpenCrossplayPopup();
    /// A new request stops the one before; `onResult` hears only the last.
    void TryEnableCrossplay(std::function<void(bool)> onResult);

private:
    FrontEndController* m_FrontEndController = nullptr;
    StorageManager* m_StorageManager = nullptr;
    Task<> m_PlatformRoutine;
};

} // namespace Corvanta
