/*
 * Turns a geometry file into scene objects once, when the component is created. It sets the
 * backdrop and camera first, then instantiates a template for each track, city and labelled name
 * under the parent that BoardView or the name manager provides. BoardView later finds the tracks
 * and cities by searching those parents, so the pieces have to go there.
 */
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScaleText.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

/// Lays a board's tracks, cities and names out from its geometry file, and puts the camera over them.
/// Its object has a `backdrop` colour and a `pictureSize`.
class BoardBuilder : public Component {
public:
    void Construct(BoardView& board, PositionBoardCamera& camera) {
        m_BoardView = &board;
        m_PositionBoardCamera = &camera;
    }

protected:
    void ReadFields(const Fields& fields) override {
        fields.Require("baseMapId", m_BaseMapId);
        fields.Require("trackTemplate", m_TrackTemplate);
        fields.Require("cityTemplate", m_CityTemplate);
        fields.Require("nameTemplate", m_NameTemplate);
        fields.Require("names", m_Names);
    }

    void OnCreated() override {
        const BoardGeometry geometry = BoardGeometry::Load(m_BaseMapId);
        Object().SetProperty("backdrop", geometry.Backdrop);
        m_PositionBoardCamera->Configure(geometry.Camera);
        // The names get the same start height as the camera, so both work from one value of the
        // geometry.
        m_Names->SetZoomedOutHeight(geometry.Camera.StartHeight);

        // The slot size is shared by the whole board, so it comes from the geometry and not from
        // the track.
        for (const BoardTrack& track : geometry.Tracks)
            Make<RouteView>(m_TrackTemplate, m_BoardView->RoutesParent()).LayTrack(track, geometry.SlotSize);
        // BoardView::Cities() keeps its result once it has found a city, so all of them should be
        // laid before it is first asked.
        for (const BoardCity& city : geometry.Cities) {
            Make<CityNodeView>(m_CityTemplate, m_BoardView->CityNodesParent())
                .Found(city, geometry.CityRadius);
            // A city without a label still gets its node, but no name.
            if (city.Label)
                Make<ScaleText>(m_NameTemplate, m_Names->Object()).Write(city, geometry);
        }
    }

private:
    template <typename View>
    static View& Make(const Template& source, SceneObject parent) {
        // The result of GetComponent is dereferenced unchecked, so each template must carry the
        // view type it is used with.
        return *source.Instantiate(parent).GetComponent<View>();
    }

    BoardView* m_BoardView = nullptr;
    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    std::string m_BaseMapId;
    Template m_TrackTemplate, m_CityTemplate, m_NameTemplate;
    Weak<ScaleTextManager> m_Names;
};
CORVANTA_COMPONENT(BoardBuilder)

} // namespace Corvanta
