#include "app/analytics/CorvantaAnalytics.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/IBoardHud.h"
#include "board/claims/SelectedRouteView.h"
#include "core/Log.h"
#include "hud/cards/CardSymbol.h"
#include "rules/state/GameState.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

bool UsesGamepad() {
    return ScriptingDefineChecker::IsVlwUseController();
}

} // namespace

void SelectedRouteView::ShowTouchButton(std::string_view id, bool isShown) {
    m_BindingManager->ShowSceneObject(id, isShown && !UsesGamepad());
}

void SelectedRouteView::ShowConfirmButton(bool isShown) {
    ShowTouchButton("ConfirmButton", isShown);
}

void SelectedRouteView::ShowAddCardsButton(bool isShown) {
    ShowTouchButton("AddCardsButton", isShown);
}

void SelectedRouteView::ShowAddCardsButtonAnimation(bool isPlaying) {
    if (isPlaying)
        m_BindingManager->PlayTween("AddButtonTween");
    else
        m_BindingManager->RewindTween("AddButtonTween");
}

void SelectedRouteView::SetAddCardsButtonColour(TrainColourType colour) {
    if (colour != TrainColourType::Uninitialised && colour != TrainColourType::Grey)
        m_BindingManager->SetSceneObjectChooserChoice("ExtraCardIconChooser", ToString(colour));
}

void SelectedRouteView::ShowButtons(bool isShown) {
    if (!isShown && m_IsWaitingForTunnelTaxConfirm)
        return;
    m_PanelRect.SetActive(isShown);
    if (UsesGamepad() && m_InputManager)
        ShowGamepadPrompts(isShown);
}

void SelectedRouteView::ShowGamepadPrompts(bool isShown) {
    m_BindingManager->ShowSceneObject("ConsoleIcons", isShown);
    m_BindingManager->ShowSceneObject("ConfirmTextOption", isShown && ShouldShowSecondTaxOption());
    m_BindingManager->RebuildLayout("ConsoleIconsLayout");

    const auto listen = [&](QVTInputAction action, bool isOn, Action answer) {
        m_InputManager->UnregisterActionCallback(action, this);
        if (isOn)
            m_InputManager->RegisterActionCallback(action, this, [this, answer](const InputContext&) {
                if (m_CanInput && !m_Hud->IsPauseMenuOpen())
                    answer();
            });
    };
    listen(QVTInputAction::Submit, isShown, [this] {
        Log::Info("SelectedRouteView: HandleGamepadSubmitInput");
        OnConfirmPressedConsole();
    });
    listen(QVTInputAction::Core_Cancel, isShown, [this] {
        ShowButtons(false);
        OnCancelPressedConsole();
    });
    listen(QVTInputAction::Core_ControllerWestButton, isShown && ShouldShowSecondTaxOption(),
           [this] { OnTaxPressedConsole(); });
}

void SelectedRouteView::OfferTaxOptions(bool showButtons) {
    m_IsWaitingForTunnelTaxConfirm = true;
    if (UsesGamepad())
        Selection::Set({});
    Present(showButtons);
    for (int number = 1; const TrainColourType option : {tunnelTaxOption1, tunnelTaxOption2}) {
        const bool isOffered = option != TrainColourType::Uninitialised;
        ShowTouchButton(number == 1 ? TUNNELTAX1_BTN : TUNNELTAX2_BTN, isOffered);
        m_BindingManager->SetSceneObjectChooserChoice(fmt::format("TunnelTax{0}ColorChooser", number),
                                                      ToString(option));
        if (isOffered)
            m_BindingManager->SetTextLocField(fmt::format("ConfirmTextOption{0}", number),
                                              "Console/Text/ConfirmWithSymbol",
                                              {{"Symbol", CardSymbolText(option)}});
        ++number;
    }
}

void SelectedRouteView::HideTaxButtons() {
    ShowTouchButton(TUNNELTAX1_BTN, false);
    ShowTouchButton(TUNNELTAX2_BTN, false);
}

bool SelectedRouteView::ShouldShowSecondTaxOption() const {
    return m_IsWaitingForTunnelTaxConfirm && tunnelTaxOption2 != TrainColourType::Uninitialised;
}

bool SelectedRouteView::IsGrisvald() const {
    return m_GameState->BaseMap == "Grisvald";
}

bool SelectedRouteView::IsTaxChosenByGamepad() const {
    return IsGrisvald() && UsesGamepad() && m_IsWaitingForTunnelTaxConfirm;
}

bool SelectedRouteView::TakesAnswers() const {
    return !m_Hud->IsPauseMenuOpen() && m_PanelRect.IsActive();
}

void SelectedRouteView::OnConfirmPressedConsole() {
    if (!TakesAnswers())
        return;
    // A listener may hide the panel, which forgets the question.
    const bool answersTax = IsTaxChosenByGamepad();
    m_Analytics->LogEvent(
        AnalyticsEvent("ClaimRouteMethod").AddParameter("Method", std::string("TapConfirm")));
    OnConfirm();
    if (UsesGamepad() && std::exchange(m_IsSelectingStationUI, false))
        return;
    if (answersTax)
        OnTunnelTaxConfirmed(tunnelTaxOption1);
    HideUI();
}

void SelectedRouteView::OnTaxPressedConsole() {
    if (!TakesAnswers())
        return;
    if (IsTaxChosenByGamepad())
        OnTunnelTaxConfirmed(tunnelTaxOption2);
    HideUI();
}

void SelectedRouteView::OnTunnelTaxConfirmed(TrainColourType colour) {
    OnTunnelChoiceConfirm(colour);
    m_Analytics->LogEvent(
        AnalyticsEvent("TunnelTaxConfirmed")
            .AddParameter("Selection", std::string(colour == TrainColourType::Rainbow ? "Loco" : "Color")));
    HideTaxButtons();
    m_IsWaitingForTunnelTaxConfirm = false;
}

void SelectedRouteView::OnCancelPressedConsole() {
    if (m_Hud->IsPauseMenuOpen() || !m_CanInput)
        return;
    ResetCardCombineInfo();
    m_Hud->CloseToast();
    m_Hud->ShowToast(LocKeys::InGame::TEXT_TOAST_PLAYER_TURN_YOU, IBoardHud::kUntilClosed);
    OnCancel();
}

} // namespace Corvanta
