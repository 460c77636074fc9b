#pragma once

#include "engine/scene/Component.h"
#include "frontend/stack/FrontEndViewStateType.h"
#include "frontend/stack/StateChangeType.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/actions/QVTInputAction.h"

namespace Corvanta {

class CorvantaInputManager;
class DataProvider;

/// The bar of button hints under a menu screen. It also switches the input to that screen's actions.
/// It sits beside the bar's binding manager, and does nothing by itself in the editions without a gamepad.
class IconBarManager : public Component {
public:
    void Construct(DataProvider& dataProvider, CorvantaInputManager* input);

    // For the screen stack's two notifications.
    void OnStateChanged_Pre(FrontEndViewStateType screen, StateChangeType change);
    void OnStateChanged_Post(FrontEndViewStateType screen, StateChangeType change);

    /// Builds the bar at once. A failure is logged.
    void SetUpNavBar(FrontEndViewStateType screen);
    Event<> OnBarSetUp;

    // These ignore an action that the bar does not list.
    void ShowAction(QVTInputAction action, bool show);
    void SetButtonLocText(QVTInputAction action, std::string_view term);

    void Rebuild() { Entries().Object().LayOutNow(); }
    void ShowIconBar(bool show) { IconBarUI().ShowSceneObject("Panel", show); }

private:
    BindingManager& IconBarUI() const { return *Object().GetComponent<BindingManager>(); }
    BindCollection& Entries() const { return IconBarUI().GetCollectionBinding("InputActions"); }
    void SetUpBar(FrontEndViewStateType screen);
    void AddEntry(const std::string& action, std::string_view term);

    DataProvider* m_DataProvider = nullptr;
    CorvantaInputManager* m_InputManager = nullptr;
};

} // namespace Corvanta
