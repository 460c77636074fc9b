#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace Corvanta::VLW::Hub {

class ILumoraLanguageSelector;

/// Shows one of its options at a time, with arrows either side that step through them and wrap round.
///
/// Fields: `options`, the option objects; `leftButton` and `rightButton`, either of which may be missing.
class ScrollRectChooser : public Component {
public:
    /// With `forceSet` the current option is shown and reported at once.
    void Init(int currentValue, std::function<void(int)> btnDelegate, bool forceSet);
    /// Shows option `idx` alone, and reports it when `invokeAction`.
    void SetValue(int idx, bool invokeAction);
    void SetPrev();
    void SetNext();
    void DisableAllBtn();
    /// Only the host may change the choice.
    void SetButtonsEnabled(bool isHost);
    int CurrentSelected() const { return m_CurrentSelected; }

protected:
    void ReadFields(const Fields& fields) override;
    void OnDestroyed() override;

private:
    int OptionCount() const { return static_cast<int>(m_Options.size()); }

    std::vector<SceneObject> m_Options;
    SceneObject m_LeftButton, m_RightButton;
    int m_CurrentSelected = 0;
    std::function<void(int)> m_SelectedDelegate;
};

/// The language picker: a chooser over the enabled languages that switches the texts as it turns.
///
/// Fields: `chooser`, its `ScrollRectChooser`.
class LanguageScrollRect : public Component {
public:
    void Construct(ILumoraLanguageSelector& languageSelector) {
        m_LumoraLanguageSelector = &languageSelector;
    }
    void OnLanguageSelected(int index);

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

private:
    ScrollRectChooser* m_ScrollRectChooser = nullptr;
    ILumoraLanguageSelector* m_LumoraLanguageSelector = nullptr;
};

} // namespace Corvanta::VLW::Hub
