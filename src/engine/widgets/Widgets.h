#pragma once

// To be split into one header for each widget. The kit's controls carry these components.

#include "core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// Shows a text exactly as given: nothing in it is markup.
class Text : public Component {
public:
    std::string Value() const;
    void SetValue(std::string_view text);
    Colour TextColour() const;
    void SetTextColour(Colour colour);
    Vector2 PreferredSize() const;
};

/// Fills its object's `Text` from a term, which alone may hold links and icons.
class LocalisedText : public Component {
public:
    const std::string& Term() const;
    void SetTerm(std::string_view term);
    void SetParameter(std::string_view name, std::string_view value);

    Event<> OnLocalised;
    Event<std::string> OnLinkClicked;
};

/// A picture or a plain shape, tinted.
class Image : public Component {
public:
    Sprite CurrentSprite() const;
    void SetSprite(Sprite sprite);
    Colour Tint() const;
    void SetTint(Colour colour);

    /// How much of it shows, from 0 to 1; the template says in which direction.
    float Fill() const;
    void SetFill(float amount);

    /// Shifts a tiled picture, in picture widths and heights.
    Vector2 TileOffset() const;
    void SetTileOffset(Vector2 offset);
};

class Selectable;

/// Where the selection goes from a control.
struct Navigation {
    enum class ModeType { None, Horizontal, Vertical, Automatic, Explicit };

    ModeType Mode = ModeType::Automatic;
    bool WrapAround = false;
    Weak<Selectable> Up, Down, Left, Right;
};

/// Base of the controls: it can be hovered, pressed, disabled, and selected by a gamepad.
class Selectable : public Component, public IPointerHandler, public ISelectionHandler {
public:
    Navigation Links;

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable);
    void Select();
};

class Button : public Selectable {
public:
    Event<> OnClick;
    Event<> OnDisabledClick;
};

class Toggle : public Selectable {
public:
    bool IsOn() const;
    void SetOn(bool isOn, bool notify = true);

    Event<bool> OnValueChanged;
};

class Slider : public Selectable {
public:
    float Value() const;
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);

    Event<float> OnValueChanged;
};

/// A slider from 0 to 1 whose handle shows how much of the content is in view.
class Scrollbar : public Slider {
public:
    void SetHandleSize(float fraction);
};

class InputField : public Selectable {
public:
    std::string Value() const;
    void SetValue(std::string_view text, bool notify = true);
    int CharacterLimit() const;
    void SetCharacterLimit(int utf16Units);
    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    Event<std::string> OnValueChanged, OnEndEdit, OnSubmitted, OnSelected, OnDeselected;
};

class Dropdown : public Selectable {
public:
    void SetOptions(std::vector<std::string> options);
    int Value() const;
    void SetValue(int index, bool notify = true);

    Event<int> OnValueChanged;
};

/// Content that moves under the wheel, a drag or the selection. Rows are templates instantiated under
/// `Content`, and `SetSiblingIndex` moves them.
class ScrollList : public Component, public IPointerHandler {
public:
    SceneObject Content() const;

    /// From 0 to 1 on each axis; y is 1 at the top.
    Vector2 NormalisedPosition() const;
    void SetNormalisedPosition(Vector2 position);
    void ScrollTo(SceneObject row);

    Event<Vector2> OnScrolled;
};

} // namespace Corvanta
