/*
 * Fills the row of button hints from the data listed for a screen's type when that screen enters
 * or resumes, the start scene excepted. The Pre handler switches the input and builds the bar
 * before the screen's own hook runs; the Post handler raises the bar afterwards, because OnEnter
 * may just have moved the screen above it. Entries are stored under their action's name, which is
 * how later calls find them to hide or relabel. Without an input manager both handlers return at
 * once.
 */
#include "frontend/stack/IconBarManager.h"

#include "core/Log.h"
#include "rules/content/DataProvider.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/prompts/CorvantaInputIndicator.h"
#include "ui/navigation/CorvantaInputUtils.h"

namespace Corvanta {
namespace {

// When one screen is pushed over another, the covered one's OnSuspend gives false and the new
// one's OnEnter gives true, so the bar is built once.
bool ComesToFront(FrontEndViewStateType screen, StateChangeType change) {
    return (change == StateChangeType::OnEnter || change == StateChangeType::OnResume) &&
           screen != FrontEndViewStateType::StartScene;
}

} // namespace

CORVANTA_COMPONENT(IconBarManager)

void IconBarManager::Construct(DataProvider& dataProvider, CorvantaInputManager* input) {
    m_DataProvider = &dataProvider;
    m_InputManager = input;
}

void IconBarManager::OnStateChanged_Pre(FrontEndViewStateType screen, StateChangeType change) {
    if (!m_InputManager)
        return;
    // Lumora takes this path on every change, its exit included. SetUpBar then just hides the
    // panel, and the action maps are left alone.
    if (screen == FrontEndViewStateType::Lumora)
        return SetUpNavBar(screen);
    Log::Info(fmt::format("[IconBarManager] OnStateChanged_Pre {0}", screen));
    if (ComesToFront(screen, change)) {
        // This comes before SetUpNavBar, so that the screen's own map, enabled there, is the later
        // change.
        m_InputManager->ApplyFrontendInputActionMaps();
        SetUpNavBar(screen);
    }
}

void IconBarManager::OnStateChanged_Post(FrontEndViewStateType screen, StateChangeType change) {
    if (!m_InputManager)
        return;
    Log::Info(fmt::format("[IconBarManager] OnStateChanged_Post {0}", screen));
    if (screen == FrontEndViewStateType::Lumora || ComesToFront(screen, change))
        Object().SetAsLastSibling();
}

void IconBarManager::SetUpNavBar(FrontEndViewStateType screen) {
    // The stack raises its Pre event before the screen's hook, so an exception let out of here
    // would keep that hook from running.
    if (m_InputManager)
        Log::Catching([&] { SetUpBar(screen); });
}

void IconBarManager::SetUpBar(FrontEndViewStateType screen) {
    const auto rows = m_DataProvider->m_ControllerIconData.GetControllerIconData(screen);
    // The hub draws a bar of its own.
    if (screen == FrontEndViewStateType::Lumora || rows.empty()) {
        Log::Info(fmt::format("[IconBarManager] No input action data for this view state: {0}", screen));
        return ShowIconBar(false);
    }

    Log::Info(fmt::format("[IconBarManager] SetUpBar {0}", screen));
    ShowIconBar(true);
    // The map's name is built from the screen's: MainMenu gives "UI_MainMenu". A screen that is
    // given rows therefore needs a QVTInputActionMap entry of that name.
    m_InputManager->EnableActionMap(
        CorvantaInputUtils::GetEnumValue<QVTInputActionMap>("UI_" + ToString(screen)));
    Log::Info(fmt::format("[IconBarManager] Activating Action Map for {0}", screen));

    if (!IconBarUI().HasBinding("InputActions"))
        return Log::Error("IconBarManager : collection is null, early exit");
    Entries().RemoveAllChildren();
    // A row without a LocKey gets no hint, though it still counts as a row above and so keeps the
    // bar shown.
    for (const auto& row : rows)
        if (!row->LocKey.empty())
            AddEntry(row->QVTInputAction, row->LocKey);
    // Listeners run once the entries exist but before the layout is rebuilt, so what they hide or
    // relabel is taken into account by it.
    OnBarSetUp();
    if (!IconBarUI().HasBinding("TextsGridLayout"))
        return Log::Error("IconBarManager : m_layoutRebuilder is null, early exit");
    IconBarUI().RebuildLayout("TextsGridLayout");
}

void IconBarManager::AddEntry(const std::string& action, std::string_view term) {
    // The child's key is the text from the data, while ShowAction and SetButtonLocText search by
    // ToString of the enum value, so the two spellings must match.
    BindingManager& entry = Entries().AddChild(action);
    entry.SetTextLocKey("InputActionText", term);
    entry.Object().GetComponentInChildren<CorvantaInputIndicator>(true)->SetInputAction(
        CorvantaInputUtils::GetEnumValue<QVTInputAction>(action));
}

void IconBarManager::ShowAction(QVTInputAction action, bool show) {
    if (Entries().IsChildExists(ToString(action)))
        Entries().GetChild(ToString(action)).Object().SetActive(show);
}

void IconBarManager::SetButtonLocText(QVTInputAction action, std::string_view term) {
    if (Entries().IsChildExists(ToString(action)))
        Entries().GetChild(ToString(action)).SetTextLocKey("InputActionText", term);
}

} // namespace Corvanta
