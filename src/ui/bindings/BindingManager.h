#pragma once

#include "engine/text/Localisation.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/Binders.h"

#include <map>

namespace Corvanta::UITools {

/// How code reaches the widgets of a screen: by id, never by reference.
///
/// It knows the binders in and below its object, down to and including the roots of nested managers.
/// A setter acts on every binder of its kind under the id, and a getter on the first. A callback
/// replaces the one set before. An unknown id has no effect, but is recorded as a mistake unless the
/// template declares that it lacks it on purpose: `BindingManager { absent: ["ChatButton"] }`.
class BindingManager : public Component, public ITarget {
public:
    using Id = std::string_view;
    using TextCallback = std::function<void(std::string)>;

    std::string ID;
    std::string RowId; ///< Set by the collection that made it; it tells the rows' controls apart as targets.

    void DescribeTarget(TargetDescription& target) const override { target.Scope = RowId; }

    /// Builds the table afresh. Call it after adding binders in code.
    void Initialise();

    bool HasBinding(Id id);

    /// Null if there is none.
    template <typename Binder>
    Binder* GetBinding(Id id) {
        const auto binders = BindersOf<Binder>(id);
        return binders.empty() ? nullptr : binders.front();
    }
    std::vector<IBinder*> GetBindings(Id id) { return BindersOf<IBinder>(id); }

    /// Throws if there is none.
    BindCollection& GetCollectionBinding(Id id);

    /// The object that carries the id, whatever its binder; empty if there is none.
    SceneObject GetObject(Id id);

    // Visibility and layout.
    void ShowSceneObject(Id id, bool show);
    void ShowAllSceneObjects(bool show);
    void SetSceneObjectChooserChoice(Id id, std::string_view choice);
    void RebuildLayout(Id id);

    // Texts.
    void SetTextField(Id id, std::string_view text);
    void SetTextField(Id id, const std::same_as<std::optional<std::string>> auto& text) {
        SetOptionalText(id, text);
    }
    void SetTextColor(Id id, Colour colour);
    void SetTextLocKey(Id id, std::string_view term);
    void SetTextLocParameter(Id id, std::string_view name, std::string_view value);
    void SetTextLocField(Id id, std::string_view term, const TermParameters& parameters = {});

    // Pictures.
    void SetSprite(Id id, const Sprite& sprite);
    void SetImageColourField(Id id, Colour colour);
    void SetImageFillValue(Id id, float amount);
    void SetTexture(Id id, const Sprite& texture);
    void SetRenderTexture(Id id, const Sprite& texture) { SetTexture(id, texture); }

    // Controls.
    void SetButtonCallback(Id id, Action action);
    void SetButtonInteractable(Id id, bool isInteractable);
    bool GetToggleValue(Id id);
    void SetToggleValue(Id id, bool isOn);
    void SetToggleCallback(Id id, std::function<void(bool)> action);
    void SetToggleInteractable(Id id, bool isInteractable);
    void SetSliderValue(Id id, float value);
    void SetSliderCallback(Id id, std::function<void(float)> action);
    void SetScrollbarValue(Id id, float value);
    void SetScrollbarSize(Id id, float size);
    void SetDropdownCallback(Id id, std::function<void(int)> action);
    void SetDragTargetCallback(Id id, std::function<void(const PointerEvent&)> action);

    // Text fields.
    std::optional<std::string> GetInputField(Id id);
    void SetInputField(Id id, std::string_view text);
    void SelectInputField(Id id);
    void SetInputFieldOnValueChangedCallback(Id id, TextCallback action);
    void SetInputFieldOnEndEditCallback(Id id, TextCallback action);
    void SetInputFieldOnSelectCallback(Id id, TextCallback action);
    void SetInputFieldOnDeselectCallback(Id id, TextCallback action);

    // Animation. With no tween id, the binding id is taken.
    void SetCallback(Id id, const std::string& name, Action action, float autoCallbackDelay = 0);
    void PlayTween(Id id, std::optional<Id> tweenId = {}, Action onComplete = {});
    void RestartTween(Id id, std::optional<Id> tweenId = {}, Action onComplete = {});
    void RewindTween(Id id, std::optional<Id> tweenId = {});
    void CompleteTween(Id id, std::optional<Id> tweenId = {});

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { EnsureInitialised(); }

private:
    /// The living binders of that kind under the id.
    template <typename Binder>
    std::vector<Binder*> BindersOf(Id id) {
        std::vector<Binder*> matches;
        const auto* binders = Find(id);
        for (size_t i = 0; binders && i < binders->size(); ++i)
            if (auto* match = dynamic_cast<Binder*>((*binders)[i].Get()))
                matches.push_back(match);
        if (matches.empty())
            ReportUnknown(id, typeid(Binder));
        return matches;
    }

    template <typename Binder, typename Widget, typename... Args>
    void ReplaceCallback(Id id, Event<Args...> Widget::* event, const std::function<void(Args...)>& action);

    const std::vector<Weak<IBinder>>* Find(Id id);
    void ReportUnknown(Id id, const std::type_info& kind);
    void WarnIfUnknown(std::string_view operation, Id id);
    void SetOptionalText(Id id, const std::optional<std::string>& text);
    void EnsureInitialised();
    void BindComponents(SceneObject object);
    void SearchTransform(SceneObject object);

    std::map<std::string, std::vector<Weak<IBinder>>, std::less<>> m_BoundFields;
    std::vector<std::string> m_Absent;
    bool m_IsInitialised = false;
};

} // namespace Corvanta::UITools
