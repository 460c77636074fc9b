#pragma once

#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class Button;
class DataProvider;
class GameState;
class LocalPlayerManager;
struct LobbyUserData;

/// The page of the pause menu on which another player is reported. The report goes to no service: the
/// page only remembers it until the game ends.
class PauseMenuReportUserView : public Component {
public:
    void Construct(GameState& gameState, DataProvider& dataProvider, LocalPlayerManager& localPlayer);

    void Show();
    void Hide() { Object().SetActive(false); }
    bool IsHidden() const { return !Object().IsActive(); }
    void ShowUserReportedPanel(bool isShown);

    Button& GetReportUserBackButton() { return GetButton("BackButton"); }
    Button& GetUserReportedBackButton() { return GetButton("UserReportedBackButton"); }

private:
    Button& GetButton(std::string_view id);
    std::vector<const LobbyUserData*> GetOtherUserDataList() const;
    Colour GetUserColour(const LobbyUserData& user) const;
    void ShowPlayer(int index, const LobbyUserData& user);
    void HideAllPlayers();
    void SetNavigation(int playerCount);
    void OnReportPlayerButton(int index);
    void OnBackButton();

    Weak<BindingManager> m_BindingManager;
    GameState* m_GameState = nullptr;
    DataProvider* m_DataProvider = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;

    std::vector<int> m_ReportedPlayers; ///< Positions in the list of other players.
    SceneObject m_PreviousSelection;
};

} // namespace Corvanta
