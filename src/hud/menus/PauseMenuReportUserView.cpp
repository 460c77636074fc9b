#include "hud/menus/PauseMenuReportUserView.h"

#include "app/HelperMethods.h"
#include "core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "ui/navigation/SelectedUIHighlighter.h"

namespace Corvanta {

namespace {

constexpr std::string_view kLocalPlayer = "LOCAL_PLAYER";
constexpr std::array kRows{"PlayerOne", "PlayerTwo", "PlayerThree", "PlayerFour", "PlayerFive"};
const Colour kReportedTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kReportedTextAlpha = 0.5f;

std::string GetUserBindingFromIndex(int index) {
    if (index < 0 || index >= Count(kRows)) {
        Log::Error(fmt::format("GetUserBindingFromIndexUser index was not found {0}", index));
        return "UnknownPlayer";
    }
    return kRows[size_t(index)];
}

} // namespace

CORVANTA_COMPONENT(PauseMenuReportUserView)

void PauseMenuReportUserView::Construct(GameState& gameState, DataProvider& dataProvider,
                                        LocalPlayerManager& localPlayer) {
    m_GameState = &gameState;
    m_DataProvider = &dataProvider;
    m_LocalPlayerManager = &localPlayer;
    m_BindingManager = Object().GetComponent<BindingManager>();
}

void PauseMenuReportUserView::Show() {
    m_PreviousSelection = Selection::Current();
    Object().SetActive(true);
    for (auto* highlighter : Scenes::DefaultParent().GetComponentsInChildren<SelectedUIHighlighter>())
        highlighter->StandBackFor(Object());
    ShowUserReportedPanel(false);
    for (const char* id : {"BackButton", "UserReportedBackButton"})
        m_BindingManager->SetButtonCallback(id, [this] { OnBackButton(); });
    GetReportUserBackButton().Select();

    HideAllPlayers();
    const auto others = GetOtherUserDataList();
    const int count = std::min(Count(others), Count(kRows));
    for (int index = 0; index < count; ++index)
        ShowPlayer(index, *others[size_t(index)]);
    SetNavigation(count);
}

void PauseMenuReportUserView::ShowUserReportedPanel(bool isShown) {
    m_BindingManager->ShowSceneObject("UserReportedPanel", isShown);
    // The panel brings its own back button; two side by side would only ask which one to press.
    GetReportUserBackButton().Object().SetActive(!isShown);
}

Button& PauseMenuReportUserView::GetButton(std::string_view id) {
    return *m_BindingManager->GetObject(id).GetComponent<Button>();
}

std::vector<const LobbyUserData*> PauseMenuReportUserView::GetOtherUserDataList() const {
    std::vector<const LobbyUserData*> others;
    for (const auto& [id, user] : m_GameState->LobbyData->UserData)
        if (id != kLocalPlayer && !m_LocalPlayerManager->IsLocalPlayer(user.PlayerIdType))
            others.push_back(&user);
    return others;
}

Colour PauseMenuReportUserView::GetUserColour(const LobbyUserData& user) const {
    const auto* row = m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(user.ColourId);
    return row ? row->UITintColour : kReportedTint;
}

void PauseMenuReportUserView::ShowPlayer(int index, const LobbyUserData& user) {
    const std::string row = GetUserBindingFromIndex(index);
    m_BindingManager->ShowSceneObject(row, true);
    m_BindingManager->SetTextField(row + "Text", user.DisplayName);
    Colour colour = GetUserColour(user);
    colour.A = 1;
    m_BindingManager->SetTextColor(row + "Text", colour);
    m_BindingManager->SetButtonCallback(row + "Button", [=, this] { OnReportPlayerButton(index); });
    if (!Contains(m_ReportedPlayers, index))
        return;
    m_BindingManager->SetButtonInteractable(row + "Button", false);
    m_BindingManager->GetObject(row).GetComponent<Image>()->SetTint(kReportedTint);
    m_BindingManager->GetObject(row + "Text").SetAlpha(kReportedTextAlpha);
}

void PauseMenuReportUserView::HideAllPlayers() {
    for (const char* row : kRows)
        m_BindingManager->ShowSceneObject(row, false);
}

void PauseMenuReportUserView::SetNavigation(int playerCount) {
    std::vector<Button*> column;
    for (int index = 0; index < playerCount; ++index)
        if (!Contains(m_ReportedPlayers, index))
            column.push_back(&GetButton(GetUserBindingFromIndex(index) + "Button"));
    column.push_back(&GetReportUserBackButton());
    for (size_t i = 0; i < column.size(); ++i)
        HelperMethods::SetButtonNavigation(*column[i], nullptr, nullptr, i > 0 ? column[i - 1] : nullptr,
                                           i + 1 < column.size() ? column[i + 1] : nullptr);
}

void PauseMenuReportUserView::OnReportPlayerButton(int index) {
    HideAllPlayers();
    ShowUserReportedPanel(true);
    GetUserReportedBackButton().Select();
    m_ReportedPlayers.push_back(index);
}

void PauseMenuReportUserView::OnBackButton() {
    Hide();
    Selection::Set(m_PreviousSelection);
}

} // namespace Corvanta
