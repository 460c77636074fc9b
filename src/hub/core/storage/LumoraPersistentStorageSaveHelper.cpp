#include "hub/core/storage/LumoraPersistentStorageSaveHelper.h"

#include "hub/core/HubManager.h"
#include "hub/core/utils/PersistentDataManager.h"

namespace Corvanta::Lumora::Infrastructure {

using namespace Core::Message;
using Self = LumoraPersistentStorageSaveHelper;

void LumoraPersistentStorageSaveHelper::Init(VLW::Hub::HubManager& hubManager) {
    m_HubManager = &hubManager;
    m_MessageBus.SubscribeToMessage<UpdateMessage>(this, &Self::OnUpdate);
    m_MessageBus.SubscribeToMessage<OnApplicationQuitMessage>(this, &Self::OnQuit);
    m_MessageBus.SubscribeToMessage<ApplicationLostFocusMessage>(this, &Self::OnFocusLost);
    m_MessageBus.SubscribeToMessage<ApplicationGainedFocusMessage>(this, &Self::OnFocusGained);
    PersistentDataManager::OnForceSave.Add(this, &Self::ResetSaveCheckTimer);
}

void LumoraPersistentStorageSaveHelper::Dispose() {
    if (!m_HubManager)
        return;
    m_MessageBus.UnsubscribeFromMessage<UpdateMessage>(this, &Self::OnUpdate);
    m_MessageBus.UnsubscribeFromMessage<OnApplicationQuitMessage>(this, &Self::OnQuit);
    m_MessageBus.UnsubscribeFromMessage<ApplicationLostFocusMessage>(this, &Self::OnFocusLost);
    m_MessageBus.UnsubscribeFromMessage<ApplicationGainedFocusMessage>(this, &Self::OnFocusGained);
    PersistentDataManager::OnForceSave.Remove(this, &Self::ResetSaveCheckTimer);
    m_HubManager = nullptr;
}

// Time beyond the two seconds is dropped: a long frame leads to one check, not several.
void LumoraPersistentStorageSaveHelper::OnUpdate(const UpdateMessage& message) {
    if (!m_HasFocus)
        return;
    if (m_CurrentCheckTime < CHECK_FREQUENCY_SECONDS) {
        m_CurrentCheckTime += message.DeltaTime;
        return;
    }
    PersistentDataManager::Save();
    m_CurrentCheckTime = 0;
}

void LumoraPersistentStorageSaveHelper::OnQuit(const OnApplicationQuitMessage&) {
    if (m_HubManager->IsHubOpen() && m_HubManager->IsHubLoggedIn())
        PersistentDataManager::Save();
}

} // namespace Corvanta::Lumora::Infrastructure
