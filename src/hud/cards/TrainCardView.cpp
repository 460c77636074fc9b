#include "hud/cards/TrainCardView.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/scene/Fields.h"
#include "hud/cards/themes/Theme.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainCardView)

using enum TrainColourType;

void CardMaterials::ReadFields(const Fields& fields) {
    fields.Require("colour", Colour);
    fields.Require("material", Material);
    fields.Require("uiColour", UIColour);
}

TrainCardView& TrainCardView::Create(const Template& cardTemplate, SceneObject parent) {
    return *cardTemplate.Instantiate(parent).GetComponent<TrainCardView>();
}

void TrainCardView::ReadFields(const Fields& fields) {
    fields.Require("popupCardRenderer", m_PopupCardRenderer);
    fields.Read("materials", m_Materials);
    fields.Read("maxTiltAngle", m_MaxTiltAngle);
    fields.Read("claimPopupAmount", m_ClaimPopupAmount);
    m_InteractionHandler = Object().GetComponent<HandInteractionHandler>();
    m_TrainCardUI = Object().GetComponent<BindingManager>();
}

void TrainCardView::OnCreated() {
    m_TrainCardUI->SetButtonCallback("DisabledCardButton",
                                     WhileAlive(this, [this] { OnDisabledCardClicked(m_CardColour); }));
}

void TrainCardView::SetName(const std::string& name) {
    Object().SetName(name);
    m_TrainCardUI->RowId = name;
}

void TrainCardView::SetTheme(const GameState& gameState, Action onComplete) {
    if (!gameState.Theme || gameState.Theme->Id.empty())
        return;
    m_Theme = gameState.Theme;
    if (!LoadMaterials(gameState))
        return;
    if (m_CardColour != Uninitialised && m_CardColour != Grey)
        SetCardColour(m_CardColour);
    Invoke(onComplete);
}

bool TrainCardView::LoadMaterials(const GameState& gameState) {
    const std::string& prefix = m_Theme->RawData->CardMaterialsPrefix;
    if (std::ranges::all_of(m_Materials, [&](const auto& entry) { return entry.Theme == prefix; }))
        return true;

    const auto colours = gameState.DataProvider->m_Maps.GetColoursSupportedByMap(gameState.GameMap);
    std::erase_if(m_Materials, [&](const auto& entry) { return !Contains(colours, entry.Colour); });
    const auto addressOf = [&](const auto& entry) { return prefix + "_M_Card_" + ToString(entry.Colour); };
    if (!std::ranges::all_of(m_Materials, Assets::HasSprite, addressOf)) {
        Log::Error("Failed to load card materials");
        return false;
    }
    for (CardMaterials& entry : m_Materials) {
        entry.Theme = prefix;
        entry.Material = Assets::LoadSprite(addressOf(entry));
    }
    return true;
}

const CardMaterials& TrainCardView::GetCardMaterials(TrainColourType colour) const {
    if (const auto* entry = FindIf(m_Materials, [&](const auto& each) { return each.Colour == colour; }))
        return *entry;
    const auto problem =
        "TrainCardView.GetCardMaterials() - No material found for colour " + ToString(colour);
    Log::Error(problem);
    throw std::out_of_range(problem);
}

void TrainCardView::SetCardColour(TrainColourType colour) {
    if (!m_Theme)
        return;
    m_CardColour = colour;
    const CardMaterials& entry = GetCardMaterials(colour);
    for (const SceneObject& renderer : {CardModel(), m_PopupCardRenderer}) {
        renderer.SetProperty("face", entry.Material.Name());
        if (m_Theme->CardBackTexture)
            renderer.SetProperty("backTexture", m_Theme->CardBackTexture.Name());
    }
    m_TrainCardUI->SetImageColourField("CardCountOutlineColour", entry.UIColour);
    m_TrainCardUI->SetImageColourField("PopupCardCountOutlineColour", entry.UIColour);
    Show("LocoCardCountBackground", colour == Rainbow);
}

Rect TrainCardView::DrawnRect() const {
    Rect drawn = Object().ScreenRect();
    for (const char* id : {"CardCountParent", "CardsNeededCountParent", "TrainCountParent",
                           "ExtraTrainCountParent", "ExtraCardsNeededCountParent"})
        if (const SceneObject badge = m_TrainCardUI->GetObject(id); badge.IsActiveInHierarchy()) {
            const Rect rect = badge.ScreenRect();
            drawn = {glm::min(drawn.Min, rect.Min), glm::max(drawn.Max, rect.Max)};
        }
    return drawn;
}

void TrainCardView::ShowCount(int count) {
    ShowCardCount(count > 1);
    m_TrainCardUI->SetTextField("CardCountText", std::to_string(count));
}

void TrainCardView::SetCardCount(int count) {
    CardCount = count;
    ShowCount(count);
    Show("Panel", count > 0);
}

void TrainCardView::SetDragCount(int count) {
    m_DragCount = count;
    ShowCount(count);
}

void TrainCardView::SetExtraTrainCounts(int count, TrainColourType colour) {
    m_ExtraTrainsCount = count;
    ShowExtraCardCount(count != 0 && colour != Uninitialised);
    m_TrainCardUI->SetTextField("ExtraTrainCountText", count == 0 ? "" : fmt::format("{0:+}", count));
    Show("ExtraLocoCardCountBackground", colour == Rainbow);
    // Grey is never a card and has no material. The locomotive's outline takes its own tint as well, or it
    // would keep that of the colour shown before.
    if (colour == Uninitialised || colour == Grey)
        return;
    m_TrainCardUI->SetSprite("ExtraCardIcon", Assets::LoadSprite("CardSymbol_" + ToString(colour)));
    m_TrainCardUI->SetImageColourField("ExtraTrainCardCountOutlineColour", GetCardMaterials(colour).UIColour);
}

void TrainCardView::SetCardsNeededCount(int count) {
    m_TrainCardUI->SetTextField("CardsNeededCountText", std::to_string(count));
    if (count < 1) {
        ShowCardsNeededCount(false);
        ShowExtraCardsNeededCount(false);
    }
}

void TrainCardView::RemoveCountTextFormatting() {
    m_TrainCardUI->SetTextField("CardCountText", std::to_string(m_DragCount));
    m_TrainCardUI->SetTextField("ExtraTrainCountText", std::to_string(m_ExtraTrainsCount));
}

void TrainCardView::ShowClaimHighlight(bool show, int count) {
    m_ClaimTrainsCount = count;
    m_IsClaimHighlight = show;

    const int leftInStack = show ? CardCount - count : CardCount;
    ShowCount(IsDragging() || m_IsClaimingRoute ? m_DragCount : leftInStack);
    // One of the two claim badges at a time: the raised card carries the count, or else the stack does.
    Show("PopupCardCountParent", show && count > 0);
    Show("TrainCountParent", !show && count > 0);
    m_TrainCardUI->SetTextField(show ? "PopupCount" : "TrainCountText", fmt::format("+{0}", count));
    if (show) {
        Show("PopupLocoCardCountBackground", m_CardColour == Rainbow);
        ShowCardRenderer(CardCount > count);
    }
}

void TrainCardView::ShowTunnelTaxHighlight(bool show, bool isTax) {
    Show("Shadow", !show);
    Show("RedShadow", show && isTax);
}

void TrainCardView::SetTiltState(bool isTilted) {
    m_IsTilted = isTilted;
    ShowTilt(isTilted);
}

void TrainCardView::ShowTilt(bool isTilted) {
    Object().SetProperty("tilt", isTilted ? m_MaxTiltAngle : 0);
    Panel().SetLocalRotation(isTilted ? -Object().LocalRotation() : 0);
}

void TrainCardView::SetFrozen(bool isFrozen) {
    SetEnabled(!isFrozen);
    m_InteractionHandler->SetEnabled(!isFrozen);
    Object().SetInteractable(!isFrozen);
    if (!isFrozen)
        return;
    // Nothing will move them back from now on.
    Panel().SetLocalPosition({});
    Panel().SetLocalScale({1, 1});
    CardModel().SetProperty("brightness", 1.0f);
}

void TrainCardView::ToggleButtonComponents(bool isEnabled) {
    for (const auto* id : {"CardButton", "DisabledCardButton"})
        m_TrainCardUI->GetBinding<BindButton>(id)->Widget().SetEnabled(isEnabled);
}

void TrainCardView::Update() {
    // A card without a place keeps the tilt it was given: the claim cards are posed by their panels.
    if (!Locator())
        return;
    ShowTilt(m_IsTilted || (IsDragging() && !IsInCombineHand));
    UpdateClaimPopup();
    UpdateCountsPlace();
}

void TrainCardView::UpdateCountsPlace() {
    // Where the stacks lie close, as on a phone held upright, the next one covers all but a strip of this
    // one, and the counts move onto the strip.
    const float whole = Object().PropertyAs<float>("width");
    const float scale = Object().WorldScale().x;
    const float inSight = scale > 0 ? std::min(Locator()->WidthInSight / scale, whole) : whole;
    if (std::abs(inSight - m_WidthInSight) < 0.5f)
        return;
    m_WidthInSight = inSight;
    Object().SetProperty("widthInSight", inSight);
}

void TrainCardView::UpdateClaimPopup() {
    constexpr float kBarelyRisen = 0.05f;

    const float step = m_InteractionHandler->PopRate() * Time::DeltaTime();
    m_PopupPercent = MoveTowards(m_PopupPercent, m_IsClaimHighlight ? 1 : 0, step);
    const SceneObject popup = m_TrainCardUI->GetObject("PopupCardParent");
    popup.SetActive(m_PopupPercent > 0);
    popup.SetLocalPosition({0, m_PopupPercent * m_ClaimPopupAmount});
    ShowCardRenderer(CardCount > m_ClaimTrainsCount || m_PopupPercent < kBarelyRisen);
}

void TrainCardView::HandleDragStart(const PointerEvent& event) {
    ShowReticule(true);
    OnCardDragStart(m_CardColour, event);
}

void TrainCardView::HandleDragUpdate(const PointerEvent& event) {
    OnCardDrag(m_CardColour, event, GetReticulePosition());
}

void TrainCardView::HandleDragEnd() {
    ShowReticule(false);
    if (!m_InteractionHandler->IsDragEnabled)
        return;
    SetExtraTrainCounts(0, Uninitialised);
    OnCardDragEnd(m_CardColour, GetReticulePosition());
}

} // namespace Corvanta
