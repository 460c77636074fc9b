#pragma once

#include "board/extras/SouvenirPlacingView.h"

namespace Corvanta {

class BoardDimmer;
class GameState;
class ICorvantaInput;

/// The tray from which the local player places a pile of souvenirs, by dragging it to a city or by tapping
/// it and then the city. It only reports the gestures; the view state judges the city.
class SouvenirTrayView : public Component {
public:
    Event<SouvenirType> OnSouvenirClicked, OnDragStart;
    /// With the reticule's screen point.
    Event<SouvenirType, Vector2> OnDragUpdate;
    /// With the reticule's screen point, and the icon's place in the UI's world space.
    Event<SouvenirType, Vector2, Vector2> OnDragEnd;

    void Construct(BoardDimmer& dimmer, ICorvantaInput& input);

    void ShowSouvenirOptions(const GameState& state);
    void SetPlacingUIActive(bool isActive) { m_Panel.SetActive(isActive); }

    // What the view state has decided.
    void OnSouvenirPlaceSuccess(SouvenirType type);
    void OnSouvenirPlacementDragCancelled(SouvenirType type);
    void OnSouvenirPlacementEnd();
    void OnConsoleCancelNodeSelect();

    // These ignore a kind that is not in the tray.
    void SetFollowOnSouvenir(SouvenirType type, bool follows);
    void SetPlacementVisualsOnCurrentSouvenir(SouvenirType type, bool isShown);
    void SetHoverStateForSouvenir(SouvenirType type, bool isHovered);

    // Of the souvenir that is being placed, in the UI's world space; zero or empty if none is.
    Vector2 GetReticuleForCurrentSouvenir() const;
    Vector2 GetCurrentSouvenirIconPos() const;
    SceneObject GetRectForCurrentSouvenir() const;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;

private:
    struct Slot {
        SouvenirPlacingView* View;
        TrainCardLocator* Locator;

        void Show(bool isShown) const;
    };

    BindingManager& Bindings() const { return *Object().GetComponent<BindingManager>(); }
    SouvenirPlacingView* ViewOf(SouvenirType type) const;
    void Listen(SouvenirPlacingView& view);
    void BeginPlacing(SouvenirType type);
    void OnTapped(SouvenirPlacingView& view);
    void RefreshNavigation();
    void MarkSelected(const SouvenirPlacingView* view);

    BoardDimmer* m_BoardDimmer = nullptr;
    ICorvantaInput* m_Input = nullptr;

    SceneObject m_Panel;
    std::vector<Slot> m_Slots;
    SouvenirType m_SouvenirBeingPlaced = SouvenirType::None;
    Vector2 m_GripOffset{}; ///< From the pointer to the souvenir that it drags.
    bool m_IsTrayInitialised = false;
};

} // namespace Corvanta
