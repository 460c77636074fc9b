#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LocalisedText.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "ui/bindings/IBinder.h"

#include <map>

// The binders that wrap one thing on their own object.

namespace Corvanta::UITools {

void ReportMissingWidget(const IBinder& binder);

template <typename Kind>
class WidgetBinder : public IBinder {
public:
    Kind& Widget() const { return *m_Widget; }

protected:
    void ReadFields(const Fields& fields) override {
        IBinder::ReadFields(fields);
        m_Widget = Object().template GetComponent<Kind>();
        if (!m_Widget)
            ReportMissingWidget(*this);
    }

private:
    Weak<Kind> m_Widget;
};

class BindText : public WidgetBinder<Text> {};
class BindButton : public WidgetBinder<Button> {};
class BindToggle : public WidgetBinder<Toggle> {};
class BindSlider : public WidgetBinder<Slider> {};
class BindSprite : public WidgetBinder<Image> {};
class BindImageFill : public WidgetBinder<Image> {};
class BindImageColour : public WidgetBinder<Image> {};
class BindRawImage : public WidgetBinder<Image> {};
class BindInputField : public WidgetBinder<InputField> {};
class BindDropdown : public WidgetBinder<Dropdown> {};

class BindSceneObject : public IBinder {};

class BindScrollbar : public WidgetBinder<Scrollbar> {
public:
    void SetValue(float value) const { Widget().SetValue(value); }
    void SetSize(float size) const { Widget().SetHandleSize(size); }
};

class BindLocalisedText : public WidgetBinder<LocalisedText> {
public:
    /// An empty term changes nothing.
    void SetKey(std::string_view term) const;
    void SetParameter(std::string_view name, std::string_view value) const {
        Widget().SetParameter(name, value);
    }
};

class BindDragTarget : public IBinder, public IDropHandler {
public:
    std::function<void(const PointerEvent&)> OnDropped;

    void SetDropCallback(std::function<void(const PointerEvent&)> action) { OnDropped = std::move(action); }
    void OnDrop(const PointerEvent& event) override { Invoke(OnDropped, event); }
};

/// Lays its object out once, after the frame's updates, however often it was asked.
class BindLayoutRebuilder : public IBinder {
public:
    void Rebuild() { m_dirty = true; }

protected:
    void LateUpdate() override;

private:
    bool m_dirty = false;
};

/// Shows one of its children that have a `BindSceneObject`, by id. It starts with "NONE".
class BindSceneObjectChooser : public IBinder {
public:
    void Initialise();

    /// Null if no child has that id; then all are hidden.
    BindSceneObject* SetChosenSceneObject(std::string_view name);

protected:
    void OnCreated() override;

private:
    std::vector<Weak<BindSceneObject>> m_Children;
    bool m_IsInitialised = false;
};

/// Named actions, which the timed events of an `Animator` on the same object call.
class BindCallback : public IBinder {
public:
    /// Unless `delay` is 0, the action is also called after that many seconds.
    void SetCallback(Action action, const std::string& name, float delay);
    void OnCallback(const std::string& name);

protected:
    void OnCreated() override;

private:
    Task<> AutoCallbackRoutine(std::string name, float delay);

    std::map<std::string, Action> m_Callbacks;
};

class UIOverrideSprite : public WidgetBinder<Image> {
public:
    Sprite OverrideSprite;

    void ApplyOverrideSprite() const { Widget().SetSprite(OverrideSprite); }

protected:
    void ReadFields(const Fields& fields) override;
};

} // namespace Corvanta::UITools
