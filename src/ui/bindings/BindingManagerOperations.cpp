/*
 * Carries out the by-id operations on widgets. Each setter collects the living binders of one kind
 * under the id and applies the value to them in turn; a getter reads the first. When nothing
 * matches, the loop has nothing to do and the lookup has already dealt with the report. Callbacks
 * go through one shared template, which swaps the handler owned by the binder on a chosen event of
 * the widget.
 */
#include "core/Log.h"
#include "ui/bindings/BindTween.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta::UITools {

void BindingManager::ShowSceneObject(Id id, bool show) {
    // Any kind of binder will do here, since only its object matters. Two binders on one object
    // under the same id just set the same state twice.
    for (auto* binder : GetBindings(id))
        binder->Object().SetActive(show);
}

void BindingManager::ShowAllSceneObjects(bool show) {
    EnsureInitialised();
    // The loop runs over a copy, so it stays valid if showing an object leads to `Initialise`,
    // which clears the table. The id equal to this object's name is left out, so a binder of that
    // name on the root does not switch off the object that holds the others.
    for (const auto& [id, binders] : std::map(m_BoundFields))
        if (id != Object().Name())
            ShowSceneObject(id, show);
}

void BindingManager::SetOptionalText(Id id, const std::optional<std::string>& text) {
    // The warning is for a known id only; an unknown one is left to the lookup in `SetTextField`.
    if (!text && HasBinding(id))
        Log::Info(fmt::format("WARNING - Passing null fieldValue to SetTextField({0})", id));
    // No text clears the field instead of leaving the old one. The temporary string lives until
    // the call returns, so the view passed on stays valid.
    SetTextField(id, text.value_or(""));
}

void BindingManager::SetTextLocField(Id id, std::string_view term, const TermParameters& parameters) {
    for (auto* binder : BindersOf<BindLocalisedText>(id)) {
        // An empty term keeps the current one, but the parameters below are still applied to it.
        binder->SetKey(term);
        for (const auto& [name, value] : parameters)
            binder->SetParameter(name, value);
    }
}

bool BindingManager::GetToggleValue(Id id) {
    const auto* binder = GetBinding<BindToggle>(id);
    // A missing toggle reads as off, so the result alone does not tell the two apart.
    return binder && binder->Widget().IsOn();
}

std::optional<std::string> BindingManager::GetInputField(Id id) {
    const auto* binder = GetBinding<BindInputField>(id);
    // Unlike the toggle, a missing field can be told from an empty one: it gives no value, while
    // an empty field gives "".
    return binder ? std::optional(binder->Widget().Value()) : std::nullopt;
}

void BindingManager::SetSceneObjectChooserChoice(Id id, std::string_view choice) {
    for (auto* binder : BindersOf<BindSceneObjectChooser>(id))
        binder->SetChosenSceneObject(choice);
}

void BindingManager::RebuildLayout(Id id) {
    // This only marks the rebuilder. The new layout is not there until its `LateUpdate`, so sizes
    // read straight after this call are still the old ones.
    for (auto* binder : BindersOf<BindLayoutRebuilder>(id))
        binder->Rebuild();
}

void BindingManager::SetTextField(Id id, std::string_view text) {
    // Reaches `BindText` only; a text bound with `BindLocalisedText` is changed through the
    // `SetTextLoc` methods.
    for (auto* binder : BindersOf<BindText>(id))
        binder->Widget().SetValue(text);
}

void BindingManager::SetTextColor(Id id, Colour colour) {
    for (auto* binder : BindersOf<BindText>(id))
        binder->Widget().SetTextColour(colour);
}

void BindingManager::SetTextLocKey(Id id, std::string_view term) {
    for (auto* binder : BindersOf<BindLocalisedText>(id))
        binder->SetKey(term);
}

void BindingManager::SetTextLocParameter(Id id, std::string_view name, std::string_view value) {
    for (auto* binder : BindersOf<BindLocalisedText>(id))
        binder->SetParameter(name, value);
}

void BindingManager::SetSprite(Id id, const Sprite& sprite) {
    // Four binder kinds wrap an `Image`, and each setter looks for its own. An image bound only
    // with `BindImageColour` can be tinted by id, but gets no sprite here.
    for (auto* binder : BindersOf<BindSprite>(id))
        binder->Widget().SetSprite(sprite);
}

void BindingManager::SetImageColourField(Id id, Colour colour) {
    for (auto* binder : BindersOf<BindImageColour>(id))
        binder->Widget().SetTint(colour);
}

void BindingManager::SetImageFillValue(Id id, float amount) {
    // Runs before the lookup, so an unknown id is noted here even if the template declares it
    // absent.
    WarnIfUnknown("SetImageFillValue", id);
    for (auto* binder : BindersOf<BindImageFill>(id))
        binder->Widget().SetFill(amount);
}

void BindingManager::SetTexture(Id id, const Sprite& texture) {
    for (auto* binder : BindersOf<BindRawImage>(id))
        binder->Widget().SetSprite(texture);
}

void BindingManager::SetButtonInteractable(Id id, bool isInteractable) {
    for (auto* binder : BindersOf<BindButton>(id))
        binder->Widget().SetInteractable(isInteractable);
}

void BindingManager::SetToggleValue(Id id, bool isOn) {
    for (auto* binder : BindersOf<BindToggle>(id))
        binder->Widget().SetOn(isOn);
}

void BindingManager::SetToggleInteractable(Id id, bool isInteractable) {
    for (auto* binder : BindersOf<BindToggle>(id))
        binder->Widget().SetInteractable(isInteractable);
}

void BindingManager::SetSliderValue(Id id, float value) {
    for (auto* binder : BindersOf<BindSlider>(id))
        binder->Widget().SetValue(value);
}

void BindingManager::SetScrollbarValue(Id id, float value) {
    for (auto* binder : BindersOf<BindScrollbar>(id))
        binder->SetValue(value);
}

void BindingManager::SetScrollbarSize(Id id, float size) {
    for (auto* binder : BindersOf<BindScrollbar>(id))
        binder->SetSize(size);
}

void BindingManager::SetDragTargetCallback(Id id, std::function<void(const PointerEvent&)> action) {
    // The action is copied to each binder; moving it would leave the second one with nothing to
    // call.
    for (auto* binder : BindersOf<BindDragTarget>(id))
        binder->SetDropCallback(action);
}

void BindingManager::SetInputField(Id id, std::string_view text) {
    for (auto* binder : BindersOf<BindInputField>(id))
        binder->Widget().SetValue(text);
}

void BindingManager::SelectInputField(Id id) {
    for (auto* binder : BindersOf<BindInputField>(id))
        binder->Widget().Select();
}

void BindingManager::SetCallback(Id id, const std::string& name, Action action, float autoCallbackDelay) {
    // Each binder keeps its own copy under `name`, and with a delay other than 0 each starts its
    // own timer.
    for (auto* binder : BindersOf<BindCallback>(id))
        binder->SetCallback(action, name, autoCallbackDelay);
}

void BindingManager::PlayTween(Id id, std::optional<Id> tweenId, Action onComplete) {
    // `PlayTween("Panel")` plays the tween "Panel", which includes animations without an id, as
    // they take the binder's name. With several binders under the id, `onComplete` runs for each
    // one that has a matching animation, when its own longest ends.
    for (auto* binder : BindersOf<BindTween>(id))
        binder->Play(tweenId.value_or(id), onComplete);
}

void BindingManager::RestartTween(Id id, std::optional<Id> tweenId, Action onComplete) {
    for (auto* binder : BindersOf<BindTween>(id))
        binder->Restart(tweenId.value_or(id), onComplete);
}

void BindingManager::RewindTween(Id id, std::optional<Id> tweenId) {
    // No completion action is passed here; one still pending from an earlier play stays attached
    // to its animation.
    for (auto* binder : BindersOf<BindTween>(id))
        binder->Rewind(tweenId.value_or(id));
}

void BindingManager::CompleteTween(Id id, std::optional<Id> tweenId) {
    for (auto* binder : BindersOf<BindTween>(id))
        binder->Complete(tweenId.value_or(id));
}

// The handler's target is the binder, so only a callback set this way is replaced: the widget's other
// listeners, such as its click sound, stay.
template <typename Binder, typename Widget, typename... Args>
void BindingManager::ReplaceCallback(Id id, Event<Args...> Widget::* event,
                                     const std::function<void(Args...)>& action) {
    // `event` picks the member of the widget to work on, and its argument types settle the
    // signature of the action. The old handler goes first, so setting a callback twice leaves one
    // handler, not two.
    for (auto* binder : BindersOf<Binder>(id)) {
        (binder->Widget().*event).RemoveAll(binder);
        // An empty action only removes the old one, which is how a caller detaches a callback.
        if (action)
            (binder->Widget().*event).Add(binder, action);
    }
}

void BindingManager::SetButtonCallback(Id id, Action action) {
    // This warning comes on top of the lookup's own report, and also for ids declared absent.
    WarnIfUnknown("SetButtonCallback", id);
    ReplaceCallback<BindButton>(id, &Button::OnClick, action);
}

void BindingManager::SetToggleCallback(Id id, std::function<void(bool)> action) {
    ReplaceCallback<BindToggle>(id, &Toggle::OnValueChanged, action);
}

void BindingManager::SetSliderCallback(Id id, std::function<void(float)> action) {
    ReplaceCallback<BindSlider>(id, &Slider::OnValueChanged, action);
}

void BindingManager::SetDropdownCallback(Id id, std::function<void(int)> action) {
    ReplaceCallback<BindDropdown>(id, &Dropdown::OnValueChanged, action);
}

void BindingManager::SetInputFieldOnValueChangedCallback(Id id, TextCallback action) {
    // The four events of a text field are replaced separately: a new value-changed callback leaves
    // the end-edit, select and deselect ones in place.
    ReplaceCallback<BindInputField>(id, &InputField::OnValueChanged, action);
}

void BindingManager::SetInputFieldOnEndEditCallback(Id id, TextCallback action) {
    ReplaceCallback<BindInputField>(id, &InputField::OnEndEdit, action);
}

void BindingManager::SetInputFieldOnSelectCallback(Id id, TextCallback action) {
    ReplaceCallback<BindInputField>(id, &InputField::OnSelected, action);
}

void BindingManager::SetInputFieldOnDeselectCallback(Id id, TextCallback action) {
    ReplaceCallback<BindInputField>(id, &InputField::OnDeselected, action);
}

} // namespace Corvanta::UITools
