#pragma once

#include "core/async/Cancellation.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Corvanta::VLW::Hub {

/// The busy spinner over the whole hub. Screens show it after a short delay, so that a quick answer
/// shows no spinner at all.
class IFullscreenSpinner {
public:
    virtual ~IFullscreenSpinner() = default;

    virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    /// Nothing while it shows, or while an earlier delayed show still waits.
    virtual void ShowAfterDelay(double delayInSeconds) = 0;
    /// Also cancels a delayed show; that show still counts as waiting until its wait wakes.
    virtual void Hide() = 0;
};

class FullscreenSpinner : public Component, public IFullscreenSpinner {
public:
    bool IsVisible() const override { return m_IsVisible; }
    void Show() override;
    void ShowAfterDelay(double delayInSeconds) override;
    void Hide() override;

protected:
    void OnCreated() override { Object().SetActive(false); }

private:
    Task<> ShowAfterDelayAsync(double delayInSeconds);

    std::optional<CancellationSource> m_DelayCancellationSource;
    bool m_IsVisible = false;
};

} // namespace Corvanta::VLW::Hub
