#include "hub/core/push/InstallReferrer.h"

#include "core/Log.h"

namespace Corvanta::VLW::Hub::InstallReferrer {

NullInstallReferrerBridge::NullInstallReferrerBridge() {
    Log::Info("NullInstallReferrerBridge: Created");
}

Task<InstallReferrerData> NullInstallReferrerBridge::GetInstallReferrerData() {
    Log::Info("NullInstallReferrerBridge: GetInstallReferrerData");
    return CompletedTask(InstallReferrerData::Empty());
}

IInstallReferrerBridge& InstallReferrerProvider::NativeBridge() const {
    if (!m_NativeBridge) {
        // No platform this game ships on has a store that records how the app came to be installed, so
        // the bridge is the one that reports nothing and never a first start.
        m_NativeBridge = std::make_unique<NullInstallReferrerBridge>();
        Log::Info("InstallReferrerProvider: Native Bridge Initialised");
    }
    return *m_NativeBridge;
}

} // namespace Corvanta::VLW::Hub::InstallReferrer
