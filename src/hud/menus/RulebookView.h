#pragma once

#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class CorvantaInputManager;
class ScrollList;
struct InputContext;

/// The rule book: a tab and a scrolling page for each map. It serves the pause menu and the main menus.
class RulebookView : public Component {
public:
    Event<> OnClose;
    Event<std::string> OnPlayTutorial; ///< With the id of the map.

    void Construct(CorvantaInputManager* input);

    static std::vector<std::string> VisiblePages();

    /// `page` is the id of any map; an empty one means the first page.
    void ShowRulebook(bool isTutorialButtonEnabled, std::string_view page);
    /// A variant's id shows its expansion's page, scrolled to the variant's section.
    void SwitchTab(std::string_view pageId);
    /// Scrolls the first page to its section on how the other maps differ.
    void SnapToDiffRules();
    /// Scrolls to the section that says when both tracks of a double route may be taken: on the page shown,
    /// or, for an expansion's page, which builds on the first map's, on that.
    void SnapToDoubleRoutes();
    bool IsPanelShown() const;

    /// Unlike `ClickClose`, it raises no event.
    void HideRulebook();
    void ClickClose();

    void RegisterControllerInput();
    void UnregisterControllerInput();

protected:
    void Start() override;
    void Update() override;

private:
    static std::string PageFor(std::string_view mapId);
    static bool IsVariant(std::string_view mapId);
    ScrollList* ScrollAreaOf(const std::string& page) const;
    void SnapTo(const std::string& page, std::string_view marker);
    void SelectTab(const std::string& page);
    void SetTabControllerNavigation();

    void HandleBackButton(const InputContext&) { ClickClose(); }
    void HandleSubmitButton(const InputContext&);
    void OnControllerScroll(const InputContext& context);
    void HandleScrollUp();
    void HandleScrollDown();
    void ScrollBy(float amount);

    static constexpr float m_ScrollDuration = 0.5f, m_ScrollAmount = 0.1f;

    Weak<BindingManager> m_RulebookUI;
    CorvantaInputManager* m_Input = nullptr;

    std::string m_CurrentPage, m_CurrentSelection;
    bool m_IsTutorialButtonEnabled = false, m_IsControllerInputRegistered = false;

    Weak<ScrollList> m_CurrentScrollRect;
    float m_ControllerInGameScrollInput = 0, m_CurrentScrollTime = m_ScrollDuration;
    float m_ScrollRectPos = 1; ///< Where the page is heading; 1 is its top.
};

} // namespace Corvanta
