#include "hud/menus/RulebookView.h"

#include "app/HelperMethods.h"
#include "app/logging/M.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "rules/content/DLCBlacklist.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/navigation/ConsoleSelectable.h"

namespace Corvanta {

namespace {

const std::vector<std::string> kAllPages{"Kettrim",   "Kettrim_Ostrivel", "Brennor_Pelgarin",
                                         "Brennor",   "Yarrowin",         "Dunmarrow",
                                         "Eskervale", "Rookhallow",       "Grisvald"};

/// Variants are explained on the page of the expansion that they come with.
constexpr std::pair<std::string_view, std::string_view> kSharedPages[] = {
    {"Kettrim_Tormuns", "Kettrim_Ostrivel"},
    {"Kettrim_Ulbrand", "Kettrim_Ostrivel"},
    {"Brennor_Tormuns", "Brennor_Pelgarin"},
    {"Brennor_Ulbrand", "Brennor_Pelgarin"}};

constexpr float kStickThreshold = 0.01f;

} // namespace

CORVANTA_COMPONENT(RulebookView)

void RulebookView::Construct(CorvantaInputManager* input) {
    m_Input = input;
    m_RulebookUI = Object().GetComponent<BindingManager>();
}

void RulebookView::Start() {
    m_RulebookUI->ShowSceneObject("CloseButton", !(m_Input && PlatformChecker::IsConsole()));
    for (const std::string& page : VisiblePages()) {
        auto* tab = m_RulebookUI->GetObject(page + "TabButton").GetComponent<ConsoleSelectable>();
        tab->OnSelectionStateChanged.Add(
            this, [this, page](bool isSelected) { m_CurrentSelection = isSelected ? page : ""; });
    }
}

std::vector<std::string> RulebookView::VisiblePages() {
    return Filter(kAllPages, std::not_fn(DLCBlacklist::IsHiddenRulesPage));
}

std::string RulebookView::PageFor(std::string_view mapId) {
    for (const auto& [variant, page] : kSharedPages)
        if (mapId == variant)
            mapId = page;
    const auto pages = VisiblePages();
    if (Contains(pages, mapId))
        return std::string(mapId);
    if (!mapId.empty())
        M::LogErrorF("RulebookView", "SwitchTab: pageId {0} not found in pages list", mapId);
    return pages.front();
}

void RulebookView::ShowRulebook(bool isTutorialButtonEnabled, std::string_view page) {
    Object().SetAsLastSibling();
    m_IsTutorialButtonEnabled = isTutorialButtonEnabled && !ScriptingDefineChecker::IsDisableFTUE();
    m_RulebookUI->ShowSceneObject("Panel", true);
    for (const char* id : {"CloseButton", "BackButton"})
        m_RulebookUI->SetButtonCallback(id, [this] { ClickClose(); });
    for (const std::string& id : kAllPages) {
        m_RulebookUI->ShowSceneObject(id + "TabButton", !DLCBlacklist::IsHiddenRulesPage(id));
        m_RulebookUI->SetButtonCallback(id + "TabButton", [this, id] { SwitchTab(id); });
    }
    SwitchTab(page);
    RegisterControllerInput();
}

void RulebookView::SwitchTab(std::string_view pageId) {
    const std::string page = PageFor(pageId);
    for (const std::string& id : VisiblePages()) {
        m_RulebookUI->ShowSceneObject(id + "Page", id == page);
        m_RulebookUI->ShowSceneObject(id + "SelectedState", id == page);
    }
    m_CurrentScrollRect = ScrollAreaOf(page);
    if (std::exchange(m_CurrentPage, page) != page) {
        m_CurrentScrollRect->SetNormalisedPosition({0, 1});
        m_CurrentScrollTime = m_ScrollDuration;
    }
    m_RulebookUI->ShowSceneObject("TutorialButtonContainer" + page, m_IsTutorialButtonEnabled);
    m_RulebookUI->SetButtonCallback("TutorialButton" + page, [this, page] { OnPlayTutorial(page); });
    // Whoever asks for a variant's rules wants its own section, not the top of a page headed by another map.
    if (IsVariant(pageId))
        SnapTo(page, std::string(pageId) + "Rules");
}

bool RulebookView::IsVariant(std::string_view mapId) {
    return std::ranges::any_of(kSharedPages, [&](const auto& shared) { return shared.first == mapId; });
}

ScrollList* RulebookView::ScrollAreaOf(const std::string& page) const {
    return m_RulebookUI->GetObject("ScrollRect_" + page).GetComponent<ScrollList>();
}

void RulebookView::SnapToDiffRules() {
    SnapTo("Kettrim", "DiffRules");
}

void RulebookView::SnapToDoubleRoutes() {
    if (!m_RulebookUI->HasBinding("DoubleRoutes" + m_CurrentPage))
        SwitchTab(kAllPages.front());
    SnapTo(m_CurrentPage, "DoubleRoutes" + m_CurrentPage);
}

void RulebookView::SnapTo(const std::string& page, std::string_view marker) {
    // Coming from the end, the shortest way that shows the marker leaves it at the top.
    ScrollList& list = *ScrollAreaOf(page);
    list.Object().LayOutNow();
    list.SetNormalisedPosition({0, 0});
    list.ScrollTo(m_RulebookUI->GetObject(marker));
}

bool RulebookView::IsPanelShown() const {
    return m_RulebookUI->GetObject("Panel").IsActiveInHierarchy();
}

void RulebookView::HideRulebook() {
    m_RulebookUI->ShowSceneObject("Panel", false);
    m_CurrentPage.clear();
}

void RulebookView::ClickClose() {
    UnregisterControllerInput();
    HideRulebook();
    OnClose();
}

void RulebookView::RegisterControllerInput() {
    if (!m_Input || std::exchange(m_IsControllerInputRegistered, true))
        return;
    using enum QVTInputAction;
    m_Input->RegisterActionCallback(RulebookPopup_Back, this, &RulebookView::HandleBackButton);
    m_Input->RegisterActionCallback(Core_Cancel, this, &RulebookView::HandleBackButton);
    m_Input->RegisterActionCallback(Submit, this, &RulebookView::HandleSubmitButton);
    m_Input->RegisterActionCallback(Core_PanCamera, this, &RulebookView::OnControllerScroll);
    m_Input->RegisterActionCallback(RulebookPopup_ScrollUp, this, [this](const auto&) { HandleScrollUp(); });
    m_Input->RegisterActionCallback(RulebookPopup_ScrollDown, this,
                                    [this](const auto&) { HandleScrollDown(); });
    m_RulebookUI->ShowSceneObject("BackButton", false);
    SetTabControllerNavigation();
    SelectTab(PageFor(m_CurrentPage));
}

void RulebookView::UnregisterControllerInput() {
    if (!std::exchange(m_IsControllerInputRegistered, false))
        return;
    using enum QVTInputAction;
    for (const auto action : {RulebookPopup_Back, Core_Cancel, Submit, Core_PanCamera, RulebookPopup_ScrollUp,
                              RulebookPopup_ScrollDown})
        m_Input->UnregisterActionCallback(action, this);
    m_ControllerInGameScrollInput = 0;
}

void RulebookView::SelectTab(const std::string& page) {
    Selection::Set(m_RulebookUI->GetObject(page + "TabButton"));
    m_CurrentSelection = page;
}

void RulebookView::SetTabControllerNavigation() {
    const auto tabs = m_RulebookUI->GetObject("TabsParent").GetComponentsInChildren<Button>();
    const size_t count = tabs.size();
    for (size_t i = 0; count > 1 && i < count; ++i)
        HelperMethods::SetButtonNavigation(*tabs[i], tabs[(i + count - 1) % count], tabs[(i + 1) % count]);
}

void RulebookView::HandleSubmitButton(const InputContext&) {
    if (!m_CurrentSelection.empty())
        SwitchTab(m_CurrentSelection);
}

void RulebookView::OnControllerScroll(const InputContext& context) {
    m_ControllerInGameScrollInput = context.Value.y;
}

void RulebookView::HandleScrollUp() {
    Log::Info("[Rulebook View] HandleScrollUp called");
    ScrollBy(m_ScrollAmount);
}

void RulebookView::HandleScrollDown() {
    Log::Info("[Rulebook View] HandleScrollDown called");
    ScrollBy(-m_ScrollAmount);
}

void RulebookView::ScrollBy(float amount) {
    // The wheel or a jump may have moved the page since the last step.
    if (m_CurrentScrollRect && m_CurrentScrollTime >= m_ScrollDuration)
        m_ScrollRectPos = m_CurrentScrollRect->NormalisedPosition().y;
    m_ScrollRectPos = std::clamp(m_ScrollRectPos + amount, 0.f, 1.f);
    m_CurrentScrollTime = 0;
}

void RulebookView::Update() {
    if (!m_CurrentScrollRect)
        return;
    if (m_CurrentScrollTime < m_ScrollDuration) {
        const float position = m_CurrentScrollRect->NormalisedPosition().y;
        m_CurrentScrollRect->SetNormalisedPosition(
            {0, std::lerp(position, m_ScrollRectPos, m_CurrentScrollTime / m_ScrollDuration)});
        m_CurrentScrollTime += Time::DeltaTime();
    } else if (std::abs(m_ControllerInGameScrollInput) > kStickThreshold) {
        m_ControllerInGameScrollInput > 0 ? HandleScrollUp() : HandleScrollDown();
    }
}

} // namespace Corvanta
