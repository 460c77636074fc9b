#pragma once

#include "hub/core/bus/MessageBus.h"
#include "hub/core/bus/Messages.h"

namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta::Lumora::Infrastructure {

class ILumoraPersistentStorageSaveHelper {
public:
    virtual ~ILumoraPersistentStorageSaveHelper() = default;

    virtual void Init(VLW::Hub::HubManager& hubManager) = 0;
    virtual void ResetSaveCheckTimer() = 0;
};

/// Commits the hub's stored values every two seconds of focused time, and once more at quit while a
/// signed-in player has the hub open. A forced save elsewhere starts the two seconds again.
class LumoraPersistentStorageSaveHelper : public ILumoraPersistentStorageSaveHelper {
public:
    static constexpr float CHECK_FREQUENCY_SECONDS = 2.0f;

    explicit LumoraPersistentStorageSaveHelper(IMessageBus& messageBus) : m_MessageBus(messageBus) {}
    ~LumoraPersistentStorageSaveHelper() override { Dispose(); }

    void Init(VLW::Hub::HubManager& hubManager) override;
    void ResetSaveCheckTimer() override { m_CurrentCheckTime = 0; }
    void Dispose();

private:
    void OnUpdate(const Core::Message::UpdateMessage& message);
    void OnQuit(const Core::Message::OnApplicationQuitMessage&);
    void OnFocusLost(const Core::Message::ApplicationLostFocusMessage&) { m_HasFocus = false; }
    void OnFocusGained(const Core::Message::ApplicationGainedFocusMessage&) { m_HasFocus = true; }

    IMessageBus& m_MessageBus;
    VLW::Hub::HubManager* m_HubManager = nullptr;
    float m_CurrentCheckTime = 0;
    bool m_HasFocus = true;
};

} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta {
using Lumora::Infrastructure::ILumoraPersistentStorageSaveHelper;
using Lumora::Infrastructure::LumoraPersistentStorageSaveHelper;
} // namespace Corvanta
