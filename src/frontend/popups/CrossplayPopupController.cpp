#include "frontend/popups/CrossplayPopupController.h"

#include "app/storage/StorageManager.h"
#include "app/switches/PlatformChecker.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/stack/FrontEndController.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

void CrossplayPopupController::Construct(FrontEndController& frontEndController, StorageManager& storage) {
    m_FrontEndController = &frontEndController;
    m_StorageManager = &storage;
}

bool CrossplayPopupController::TryOpenCrossplayPopup() {
    Platform* platform = Platform::Get();
    if ((platform && platform->CrossplayEnabled()) ||
        m_StorageManager->GetBool(kSeenCrossplayPopupKey, false) || !PlatformChecker::IsPsOrGameCore())
        return false;
    m_FrontEndController->PushState<CrossplayPopup>().ShowEnableCrossplayPopup();
    return true;
}

void CrossplayPopupController::TryEnableCrossplay(std::function<void(bool)> onResult) {
    m_PlatformRoutine.Stop();
    Platform* platform = Platform::Get();
    if (!platform) {
        onResult(false);
        return;
    }
    m_PlatformRoutine = platform->TryEnableCrossPlay(
        [onResult = std::move(onResult)](bool isEnabled) { onResult(isEnabled); });
}

} // namespace Corvanta
