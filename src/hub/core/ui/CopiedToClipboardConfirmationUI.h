#pragma once

#include "hub/core/ui/LumoraUIBase.h"

namespace Corvanta::VLW::Hub {

/// Says for a moment that something was copied. A second request while it shows neither restarts nor
/// lengthens it.
///
/// Fields: `panel`, which starts hidden; `duration` (seconds, 1 unless given).
class CopiedToClipboardConfirmationUI : public LumoraPanelBase {
public:
    void ShowConfirmation() { ShowConfirmationWithDuration(m_Duration); }
    void ShowConfirmationWithDuration(int durationInSeconds);
    bool IsShowing() const { return m_CurrentRoutine.IsRunning(); }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    Task<> ShowFor(int durationInSeconds);

    SceneObject m_Panel;
    int m_Duration = 1;
    Task<> m_CurrentRoutine;
};

} // namespace Corvanta::VLW::Hub
