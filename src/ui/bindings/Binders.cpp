/*
 * Holds the parts of the simple binders that need more than a forwarded call. A binder gets its id
 * from the template's fields, and a widget binder then looks up its widget on the same object. The
 * chooser, the layout rebuilder and the callback binder also keep state between calls: the known
 * children, a pending request and the named actions.
 */
#include "ui/bindings/Binders.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace Corvanta::UITools {

CORVANTA_COMPONENT(BindText)
CORVANTA_COMPONENT(BindButton)
CORVANTA_COMPONENT(BindToggle)
CORVANTA_COMPONENT(BindSlider)
CORVANTA_COMPONENT(BindSprite)
CORVANTA_COMPONENT(BindImageFill)
CORVANTA_COMPONENT(BindImageColour)
CORVANTA_COMPONENT(BindRawImage)
CORVANTA_COMPONENT(BindInputField)
CORVANTA_COMPONENT(BindDropdown)
CORVANTA_COMPONENT(BindSceneObject)
CORVANTA_COMPONENT(BindScrollbar)
CORVANTA_COMPONENT(BindLocalisedText)
CORVANTA_COMPONENT(BindDragTarget)
CORVANTA_COMPONENT(BindLayoutRebuilder)
CORVANTA_COMPONENT(BindSceneObjectChooser)
CORVANTA_COMPONENT(BindCallback)
CORVANTA_COMPONENT(UIOverrideSprite)

void IBinder::ReadFields(const Fields& fields) {
    fields.Require("name", m_DataName);
}

void IBinder::DescribeTarget(TargetDescription& target) const {
    // An id that is already set is kept; the binder's name only fills a gap.
    if (target.Id.empty())
        target.Id = m_DataName;
}

void ReportMissingWidget(const IBinder& binder) {
    // This only logs, so loading goes on. The binder still exists and is found by its id, but its
    // `Widget()` has nothing to refer to.
    Log::Mistake(
        fmt::format("The binder \"{0}\" sits on an item without its kind of widget", binder.m_DataName));
}

void BindLocalisedText::SetKey(std::string_view term) const {
    if (!term.empty())
        Widget().SetTerm(term);
}

void BindLayoutRebuilder::LateUpdate() {
    // The flag is cleared before the layout runs, so a request made during it is kept for the next
    // `LateUpdate`.
    if (std::exchange(m_dirty, false))
        Object().LayOutNow();
}

void BindSceneObjectChooser::OnCreated() {
    // A choice made before creation has already initialised the chooser; doing it again would put
    // it back to "NONE".
    if (!m_IsInitialised)
        Initialise();
}

void BindSceneObjectChooser::Initialise() {
    m_Children.clear();
    // Direct children only: a `BindSceneObject` deeper down is not switched by this chooser.
    for (const SceneObject& child : Object().Children())
        if (auto* binder = child.GetComponent<BindSceneObject>())
            m_Children.emplace_back(binder);
    // Must be set before the choice below, which calls `Initialise` again while the flag is false
    // and would never end.
    m_IsInitialised = true;
    SetChosenSceneObject("NONE");
}

BindSceneObject* BindSceneObjectChooser::SetChosenSceneObject(std::string_view name) {
    if (!m_IsInitialised)
        Initialise();
    BindSceneObject* chosen = nullptr;
    for (const auto& child : m_Children) {
        if (!child)
            continue;
        // Children that share the name are shown together, and the last of them is returned.
        child->Object().SetActive(child->m_DataName == name);
        if (child->m_DataName == name)
            chosen = child.Get();
    }
    return chosen;
}

void BindCallback::OnCreated() {
    if (auto* animator = Object().GetComponent<Animator>())
        animator->OnEvent.Add(this, &BindCallback::OnCallback);
}

void BindCallback::SetCallback(Action action, const std::string& name, float delay) {
    // A name holds one action, so a later call replaces the earlier one. A delayed call looks the
    // name up when its time comes, and so runs the action set by then.
    m_Callbacks[name] = std::move(action);
    if (delay != 0)
        StartRoutine(AutoCallbackRoutine(name, delay));
}

void BindCallback::OnCallback(const std::string& name) {
    // Events whose name has no action are ignored.
    if (const auto callback = m_Callbacks.find(name); callback != m_Callbacks.end())
        Invoke(callback->second);
}

Task<> BindCallback::AutoCallbackRoutine(std::string name, float delay) {
    co_await WaitForSeconds(delay);
    OnCallback(name);
}

void UIOverrideSprite::ReadFields(const Fields& fields) {
    WidgetBinder::ReadFields(fields);
    fields.Read("sprite", OverrideSprite);
}

} // namespace Corvanta::UITools
