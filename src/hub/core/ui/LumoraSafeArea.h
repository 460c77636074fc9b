#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Corvanta::VLW {

/// Fits its object to the part of the screen that no notch or system bar covers, and fits it again
/// whenever that part changes. The object takes the same share of its parent as the safe area takes of the
/// screen, keeping the margins that the template gave it against its parent.
///
/// Fields: `ignoreBottomBar`, to reach the bottom of the parent whatever lies along the screen's bottom.
class LumoraSafeArea : public Component {
public:
    SceneObject Panel() const { return m_Panel; }
    /// In screen pixels from the bottom left; empty until the first refresh.
    const Rect& LastSafeArea() const { return m_LastSafeArea; }

    /// Where the safe area is read from: the screen's unless told otherwise. Refreshes at once.
    void SetSafeAreaSource(std::function<Rect()> source);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override { Refresh(); }

private:
    void Refresh();
    void Fit();

    bool m_IgnoreBottomBar = false;
    SceneObject m_Panel;
    Rect m_LastSafeArea;
    std::function<Rect()> m_SafeAreaSource;
    Vector2 m_OffsetMin{}, m_OffsetMax{}; ///< The template's margins against the parent.
    Vector2 m_FittedParentSize{};
};

} // namespace Corvanta::VLW

namespace Corvanta {
using VLW::LumoraSafeArea;
}
