#pragma once

#include "core/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvanta::VLW::Hub::InstallReferrer {

/// What the store recorded about how the app was installed, passed on unread.
struct InstallReferrerData {
    std::optional<std::string> Json;

    bool ContainsData() const { return Json && !Json->empty(); }
    std::string ToString() const { return Json.value_or(""); }
    static InstallReferrerData Empty() { return {}; }
};

class IInstallReferrerBridge {
public:
    virtual ~IInstallReferrerBridge() = default;
    virtual bool IsFirstAppOpen() const = 0;
    virtual Task<InstallReferrerData> GetInstallReferrerData() = 0;
};

using IInstallReferrerProvider = IInstallReferrerBridge;

/// A platform whose store tells nothing: never a first start, and never any data.
class NullInstallReferrerBridge : public IInstallReferrerBridge {
public:
    NullInstallReferrerBridge();
    bool IsFirstAppOpen() const override { return false; }
    Task<InstallReferrerData> GetInstallReferrerData() override;
};

/// The service offered to the game; it makes its platform's bridge on first use.
class InstallReferrerProvider : public IInstallReferrerProvider {
public:
    bool IsFirstAppOpen() const override { return NativeBridge().IsFirstAppOpen(); }
    Task<InstallReferrerData> GetInstallReferrerData() override {
        return NativeBridge().GetInstallReferrerData();
    }

private:
    IInstallReferrerBridge& NativeBridge() const;

    mutable std::unique_ptr<IInstallReferrerBridge> m_NativeBridge;
};

} // namespace Corvanta::VLW::Hub::InstallReferrer
