#pragma once

#include "hud/BoundView.h"

#include <deque>
#include <optional>

namespace Corvanta {

/// Short messages at the top of the screen, one at a time, in the order in which they came.
class ToastManager : public BoundView {
public:
    bool IsEnabled = true, IsBusy = false;

    void ShowToast(std::string toastTextKey, TermParameters toastTextParams, Action onComplete,
                   float toastTime) {
        m_ToastQueue.push_back(
            {std::move(toastTextKey), std::move(toastTextParams), std::move(onComplete), toastTime});
    }

    /// Ends the toast on show, which still completes, and drops the others, which do not.
    void ForceClose();
    /// Where the toast on show stands on the screen, so that panels that pop up near the top can keep
    /// clear of it. None while no toast is shown.
    std::optional<Rect> GetShownRect() const;

protected:
    void Update() override;

private:
    struct Toast {
        std::string TextKey;
        TermParameters TextParams;
        Action OnComplete;
        float Time;
    };

    Task<> Show(Toast toast);

    std::deque<Toast> m_ToastQueue;
    bool m_IsForceClose = false;
};

} // namespace Corvanta
