#pragma once

#include "core/async/Task.h"

namespace Corvanta {

/// The seam for a phone platform's own crash reports and analytics.
class IMobileBackendManager {
public:
    virtual ~IMobileBackendManager() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise(bool gdprAccepted, bool ageGatePassed,
                            std::function<void(bool)> onInitialised) = 0;
    virtual void SetAnalyticsCollection(bool enableAnalyticsCollection) = 0;

    Task<bool> InitialisedAsync(bool gdprAccepted, bool ageGatePassed) {
        const Promise<bool> outcome;
        Initialise(gdprAccepted, ageGatePassed,
                   [outcome](bool isInitialised) { outcome.SetResult(isInitialised); });
        return outcome.GetTask();
    }
    void EnableAnalyticsCollection() { SetAnalyticsCollection(true); }
    void DisableAnalyticsCollection() { SetAnalyticsCollection(false); }
};

class NullMobileBackendManager : public IMobileBackendManager {
public:
    bool IsInitialised() const override { return false; }
    void Initialise(bool, bool, std::function<void(bool)> onInitialised) override {
        Invoke(onInitialised, false);
    }
    void SetAnalyticsCollection(bool) override {}
};

/// No backend is linked, so even an edition that asks for one is told that it did not start.
using MobileBackendManager = NullMobileBackendManager;

} // namespace Corvanta
